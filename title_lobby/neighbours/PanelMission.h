#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The missions panel.
class PanelMission : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/PanelMission";

    // Shows the panel and fills it.
    virtual void OpenMissionPanel() = 0;
};
