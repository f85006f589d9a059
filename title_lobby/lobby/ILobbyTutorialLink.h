#pragma once

#include "game_state/screens/ScreenSlot.h"
#include "platform/scene/GameObject.h"

// What the lobby's controller and back key call on the lobby's tutorial link (Lobby_ResourceDataLink),
// which places the pointing hand. The link fills the slot while it exists; an empty slot skips the call.
class ILobbyTutorialLink {
public:
    static inline ScreenSlot<ILobbyTutorialLink> slot;

    virtual ~ILobbyTutorialLink() = default;

    // Shows or hides the tutorial-gated buttons.
    virtual void SetLobbyButton() = 0;
    // The buttons as SetLobbyButton, and the top resource items.
    virtual void SetData() = 0;
    // Hides the blockers and the hand and closes the tutorial toast.
    virtual void ClearAction() = 0;
    // The link's screen canvas, above which the hand stays; null when it has none.
    virtual platform::GameObject* objCanvas() = 0;
    // The pointing hand is shown.
    virtual bool IsHandShown() const = 0;

    virtual void Action_Step07() = 0;
    virtual void Action_Step17() = 0;
    virtual void Action_Step29() = 0;
    virtual void Action_Step30() = 0;
    virtual void Action_Step31() = 0;
    virtual void Action_Step32() = 0;
    virtual void Action_Step33() = 0;
    virtual void Action_Step34() = 0;
    virtual void Action_Step35() = 0;
    virtual void Action_Step36() = 0;
};
