#pragma once

#include "game_state/screens/ScreenSlot.h"
#include "platform/scene/GameObject.h"

// What the game state reaches of the title screen, CtrTitle, which exists only while the title scene is
// loaded.
class ICtrTitle {
public:
    // CtrTitle.Instance: filled by the title while it exists.
    static inline ScreenSlot<ICtrTitle> slot;

    virtual ~ICtrTitle() = default;

    // The update-required notice; null when the title has none.
    virtual platform::GameObject* objUpdateCheck() = 0;
};
