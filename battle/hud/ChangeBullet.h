#pragma once

#include "platform/scene/Behaviour.h"

// The HUD's switch between the normal-bullet and the special-bullet button. Here only the mode it shows;
// its animation fills in the rest.
class ChangeBullet : public platform::Behaviour {
public:
    // Shows the mode in force: special bullets when true. Told the mode rather than flipped, so the
    // switch can never show the other mode than the one the survivor fires.
    void Change(bool special) { isValue = special; }

    // Special bullets are selected.
    bool isValue = false;
};
