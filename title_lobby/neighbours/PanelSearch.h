#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The survivor-search panel, shown when the lobby map reaches the search view. On close it slides the
// lobby's menus in, refreshes the survival and resource panels and pans the map back.
class PanelSearch : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/PanelSearch";

    ~PanelSearch() override = 0;
};

inline PanelSearch::~PanelSearch() = default;
