#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"
#include "title_lobby/tutorial/TutotialHand.h"

namespace campz::test {

// The lobby with its tutorial link, the step machine loaded as a new game's (or at a given index).
class TutorialLobbyFixture : public LobbyFixture {
protected:
    static constexpr int kHandFrames = 120;

    MgrTutorial& tutorial() { return *MgrTutorial::Instance(); }
    Lobby_ResourceDataLink& link() { return *Lobby_ResourceDataLink::Instance(); }
    TutotialHand& hand() { return *link().tutotialHand; }
    CtrMapPanel& map() { return *CtrMapPanel::Instance(); }

    // A new game's tutorial, then the lobby; index moves it on before the lobby opens.
    void OpenTutorialLobby(int32_t index = 0) {
        tutorial().bStart = true;
        tutorial().LoadData_Tutorial();
        tutorial().indexTutorial = index;
        OpenLobby();
    }

    bool RunUntilHand() {
        return driver().RunUntil([this] { return hand().IsShown(); }, kHandFrames);
    }

    // The player's tap on the hand, honouring what lies in front of it.
    bool TapHand() {
        platform::Button* button = hand().gameObject().GetComponent<platform::Button>();
        return button != nullptr && button->Press();
    }

    static platform::Vector2 ScreenPlace(const platform::GameObject& object) {
        return platform::PointerInput::Current().RectOf(object).center();
    }

    void ExpectHandAt(const platform::GameObject& anchor) {
        const platform::Vector2 at = ScreenPlace(hand().gameObject());
        const platform::Vector2 expected = ScreenPlace(anchor);
        EXPECT_NEAR(at.x, expected.x, 0.01f) << anchor.name();
        EXPECT_NEAR(at.y, expected.y, 0.01f) << anchor.name();
    }
};

}  // namespace campz::test
