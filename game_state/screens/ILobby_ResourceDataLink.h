#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the lobby's Lobby_ResourceDataLink, which exists only while the lobby scene
// is loaded.
class ILobby_ResourceDataLink {
public:
    // Lobby_ResourceDataLink.Instance: filled by the lobby while it exists.
    static inline ScreenSlot<ILobby_ResourceDataLink> slot;

    virtual ~ILobby_ResourceDataLink() = default;

    // Redraws the lobby's feature buttons from MgrTutorial's switches.
    virtual void SetLobbyButton() = 0;
    // The feature buttons as SetLobbyButton, and the top resource items in the variant that the store
    // button's switch picks.
    virtual void SetData() = 0;

    // The tutorial's placements, each named for the step whose pointing hand (or popup) it shows. The
    // first shows the bottom bar by the tutorial's switches and clears the tutorial's step at once.
    virtual void Action_Step01() = 0;
    virtual void Action_Step02() = 0;
    virtual void Action_Step03() = 0;
    virtual void Action_Step04() = 0;
    virtual void Action_Step05() = 0;
    virtual void Action_Step07() = 0;
    virtual void Action_Step08() = 0;
    virtual void Action_Step09() = 0;
    virtual void Action_Step10() = 0;
    virtual void Action_Step12() = 0;
    virtual void Action_Step13() = 0;
    virtual void Action_Step14() = 0;
    virtual void Action_Step15() = 0;
    virtual void Action_Step17() = 0;
    virtual void Action_Step18() = 0;
    virtual void Action_Step19() = 0;
    virtual void Action_Step20() = 0;
    virtual void Action_Step22() = 0;
    virtual void Action_Step23() = 0;
    virtual void Action_Step24() = 0;
    virtual void Action_Step25() = 0;
    virtual void Action_Step26() = 0;
    virtual void Action_Step27() = 0;
    // The key-point guide popup.
    virtual void Action_Step28() = 0;
    // The unlocks of the bottom bar, each with its hand.
    virtual void Action_Step29() = 0;
    virtual void Action_Step30() = 0;
    virtual void Action_Step32() = 0;
    virtual void Action_Step36() = 0;
    // The survivor-upgrade part's hands.
    virtual void Action_Upgrade_Step01() = 0;
    virtual void Action_Upgrade_Step02() = 0;
    virtual void Action_Upgrade_Step03() = 0;
    virtual void Action_Upgrade_Step04() = 0;
    virtual void Action_Upgrade_Step05() = 0;
};
