#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The camp panel with its four tabs (base camp, survivors, book, dispatch), as the lobby opens it. The
// camp builds it; the lobby places it from the template under kTemplate.
class CtrCampManages : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/CtrCampManages";

    // Selects tab 0-3; the tab already selected again does nothing.
    virtual void SeletTap(int32_t index) = 0;
};
