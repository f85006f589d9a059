/*
 * Ties a popup type to its template key, without calls of its own.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The group-rename popup beside the survivor-group panel.
class PanelChangeGroupName : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/PanelChangeGroupName";

    ~PanelChangeGroupName() override = 0;
};

// A derived destructor calls this one, so the pure virtual still needs a body.
inline PanelChangeGroupName::~PanelChangeGroupName() = default;
