#pragma once

#include <vector>
#include "game_state/screens/ScreenSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// What the game state reaches of the back-key list of open popups, MgrPopupObject.
class IMgrPopupObject {
public:
    // MgrPopupObject.Instance: filled while the popup list exists.
    static inline ScreenSlot<IMgrPopupObject> slot;

    virtual ~IMgrPopupObject() = default;

    // The open popups in back-key order; appending makes an object the top entry.
    virtual std::vector<platform::Ref<platform::GameObject>>& objPopups() = 0;
};
