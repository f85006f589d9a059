#pragma once

#include "platform/scene/Behaviour.h"

// A lobby panel with a close button only; nothing opens it yet.
class PanelSurvivor : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "Camp/PanelSurvivor";

    void ClosePanel();
};
