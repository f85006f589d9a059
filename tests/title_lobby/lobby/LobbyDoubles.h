/*
 * These doubles take the place of lobby neighbours and do nothing but note the calls they get, so
 * a test can check what was asked of them. The logs are lists of method names, which keep order
 * and repeats, while the gift box and roulette doubles only count. The tutorial link, badges and
 * gift box doubles fill their interface's shared slot in Awake, so adding the component is enough
 * to connect them. The swipe map and roulette doubles fill no slot, and a test has to set them on
 * the lobby itself.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/lobby/IGiftBoxOpener.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/ILobbySwipeMap.h"
#include "title_lobby/lobby/ILobbyTutorialLink.h"
#include "title_lobby/lobby/IPanelSpin.h"

namespace campz::test {

// The lobby's tutorial link, recording each call; its canvas and hand are the test's.
class RecordingTutorialLink : public platform::Behaviour, public ILobbyTutorialLink {
public:
    void SetLobbyButton() override { calls.push_back("SetLobbyButton"); }
    void SetData() override { calls.push_back("SetData"); }
    void ClearAction() override { calls.push_back("ClearAction"); }
    // Hands out whatever the test stored in canvas; the double creates none of its own.
    platform::GameObject* objCanvas() override { return canvas.get(); }
    bool IsHandShown() const override { return handShown; }
    void Action_Step07() override { calls.push_back("Action_Step07"); }
    void Action_Step17() override { calls.push_back("Action_Step17"); }
    void Action_Step29() override { calls.push_back("Action_Step29"); }
    void Action_Step30() override { calls.push_back("Action_Step30"); }
    void Action_Step31() override { calls.push_back("Action_Step31"); }
    void Action_Step32() override { calls.push_back("Action_Step32"); }
    void Action_Step33() override { calls.push_back("Action_Step33"); }
    void Action_Step34() override { calls.push_back("Action_Step34"); }
    void Action_Step35() override { calls.push_back("Action_Step35"); }
    void Action_Step36() override { calls.push_back("Action_Step36"); }

    std::vector<std::string> calls;
    platform::Ref<platform::GameObject> canvas;
    bool handShown = false;

protected:
    // Runs as the component wakes, so a test that only adds the double has already put it where
    // callers of the interface look.
    void Awake() override { ILobbyTutorialLink::slot.Fill(*this); }
};

class RecordingBadges : public platform::Behaviour, public ILobbyBadges {
public:
    void Check_UpgradePlayer() override { calls.push_back("Check_UpgradePlayer"); }
    void Check_UpgradeBuilding() override { calls.push_back("Check_UpgradeBuilding"); }
    void Check_Dispatch() override { calls.push_back("Check_Dispatch"); }
    void Check_HiddenMenu() override { calls.push_back("Check_HiddenMenu"); }

    std::vector<std::string> calls;

protected:
    void Awake() override { ILobbyBadges::slot.Fill(*this); }
};

// Without an Awake this double stays unknown to the lobby until a test passes it to
// ctrMoveMap.Set.
class RecordingSwipeMap : public platform::Behaviour, public ILobbySwipeMap {
public:
    void MoveRight() override { calls.push_back("MoveRight"); }
    void MoveLeft() override { calls.push_back("MoveLeft"); }
    void HidePanelSearch() override { calls.push_back("HidePanelSearch"); }

    std::vector<std::string> calls;
};

class RecordingGiftBoxOpener : public platform::Behaviour, public IGiftBoxOpener {
public:
    void OpenGiftBox() override { ++opens; }

    int opens = 0;

protected:
    void Awake() override { IGiftBoxOpener::slot.Fill(*this); }
};

// A test may hold two of these at once, one for each roulette, and tells them apart by their own
// counters.
class RecordingSpin : public platform::Behaviour, public IPanelSpin {
public:
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void StartSpinDelayed() override { ++delayedSpins; }

    int shows = 0;
    int hides = 0;
    int delayedSpins = 0;
};

}  // namespace campz::test
