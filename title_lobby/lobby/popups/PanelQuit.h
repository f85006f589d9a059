#pragma once

#include "platform/scene/Behaviour.h"

// The quit confirmation the back key toggles when nothing else is open.
class PanelQuit : public platform::Behaviour {
public:
    void ClickQuit();
    void ClickCancel();
};
