#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// The arcade guide shown at the start of the first arcade battles: it goes after 4 s of game time or
// when its close button is pressed.
class PopupWarningArcade : public platform::Behaviour {
public:
    static constexpr float kShowSeconds = 4.f;

    void ClickClose();

protected:
    void Start() override;

private:
    platform::Routine CoClose();
};
