/*
 * Declares the component that the lobby's tutorial steps are run through. Callers reach it by
 * Instance() or by the two interfaces it implements, and each Action_ override passes its own id
 * to Run, so the steps differ in data and not in code. LobbyTutorialLayout::Build fills the public
 * references, and the .cpp and the rows pick among them by member pointer, so renaming a field
 * touches those tables too. SetData and SetLobbyButton apply the tutorial's flags, while
 * ClearAction takes away the hand, the blockers and the toast.
 */
#pragma once

#include <string>

#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/lobby/ILobbyTutorialLink.h"
#include "title_lobby/neighbours/CampManageSurvivor.h"
#include "title_lobby/neighbours/CampMgr_SurvivorUpgrade.h"
#include "title_lobby/neighbours/CtrCampTopbar.h"
#include "title_lobby/neighbours/CtrPlayerDetail_LevelUp.h"
#include "title_lobby/tutorial/LobbyTutorialAction.h"
#include "title_lobby/tutorial/TutotialHand.h"

// The lobby's tutorial link: the anchors of the pointing hand on the lobby, the world map and the camp
// panels, the two blockers with their canvases, the hand, and the bottom-bar buttons and top resource
// items that the tutorial's unlocks show. Each step's action is a row of LobbyTutorialAction. It fills
// the game state's and the lobby's slots while it lives.
class Lobby_ResourceDataLink : public platform::Behaviour,
                               public ILobby_ResourceDataLink,
                               public ILobbyTutorialLink {
public:
    // RegisterTemplates registers the popups under these two constants, and the template fields
    // below start from them, so both sides agree on the key.
    static constexpr const char* kKeyPointGuide = "Tutorial/Popup_KeyPointGuide";
    static constexpr const char* kReview = "Tutorial/Popup_Review";

    // The lobby's link, or null.
    static Lobby_ResourceDataLink* Instance() { return instance_.get(); }

    // The five bottom fields refer to the lobby's own buttons, found by name under its bottom
    // menu. They are null when that menu isn't there.
    platform::Ref<platform::GameObject> objBottom_Survivor;
    platform::Ref<platform::GameObject> objBottom_Store;
    platform::Ref<platform::GameObject> objBottom_Arcade;
    platform::Ref<platform::GameObject> objBottom_BookList;
    platform::Ref<platform::GameObject> objBottom_Dispatch;
    // Each 01 and 02 pair is a choice of one: with the store button enabled 01 shows, otherwise
    // 02. The layout creates all twelve under the resource info, or none if that is absent.
    platform::Ref<platform::GameObject> objTop_Bullet01;
    platform::Ref<platform::GameObject> objTop_Bullet02;
    platform::Ref<platform::GameObject> objTop_Cap01;
    platform::Ref<platform::GameObject> objTop_Cap02;
    platform::Ref<platform::GameObject> objTop_Wood01;
    platform::Ref<platform::GameObject> objTop_Wood02;
    platform::Ref<platform::GameObject> objTop_Fence01;
    platform::Ref<platform::GameObject> objTop_Fence02;
    platform::Ref<platform::GameObject> objTop_Water01;
    platform::Ref<platform::GameObject> objTop_Water02;
    platform::Ref<platform::GameObject> objTop_Food01;
    platform::Ref<platform::GameObject> objTop_Food02;

    // Anchor under the map button of the bottom bar, as for steps 07, 12 and 17. An anchor whose
    // intended parent is missing is created under the screen canvas instead.
    platform::Ref<platform::GameObject> posHand_Step02;
    // Under the stage at index 1 of the map panel, which step 13's anchor shares.
    platform::Ref<platform::GameObject> posHand_Step03;
    // Directly under the map panel, like steps 09, 14 and 19.
    platform::Ref<platform::GameObject> posHand_Step04;
    // Under the map's detail panel, like steps 10, 15 and 20.
    platform::Ref<platform::GameObject> posHand_Step05;
    platform::Ref<platform::GameObject> posHand_Step07;
    // Under the stage at index 2 of the map panel.
    platform::Ref<platform::GameObject> posHand_Step08;
    platform::Ref<platform::GameObject> posHand_Step09;
    platform::Ref<platform::GameObject> posHand_Step10;
    platform::Ref<platform::GameObject> posHand_Step12;
    // Placed with the others; the rescue step points at the stream's anchor instead.
    platform::Ref<platform::GameObject> posHand_Step13;
    platform::Ref<platform::GameObject> posHand_Step14;
    platform::Ref<platform::GameObject> posHand_Step15;
    platform::Ref<platform::GameObject> posHand_Step17;
    // Under the stage at index 3 of the map panel.
    platform::Ref<platform::GameObject> posHand_Step18;
    platform::Ref<platform::GameObject> posHand_Step19;
    platform::Ref<platform::GameObject> posHand_Step20;
    // Steps 22, 24 and 26 are anchored on the survival panel's water tank, food and wall buttons.
    platform::Ref<platform::GameObject> posHand_Step22;
    // Steps 23, 25 and 27 are anchored on the popups that belong to the buttons of the steps
    // before them.
    platform::Ref<platform::GameObject> posHand_Step23;
    platform::Ref<platform::GameObject> posHand_Step24;
    platform::Ref<platform::GameObject> posHand_Step25;
    platform::Ref<platform::GameObject> posHand_Step26;
    platform::Ref<platform::GameObject> posHand_Step27;
    // The five camp anchors take their parents from the four camp components stored further down,
    // so those have to be set first.
    platform::Ref<platform::GameObject> posHand_Survival_LevelUp;
    platform::Ref<platform::GameObject> posHand_Survival_Upgrade;
    platform::Ref<platform::GameObject> posHand_Survival_Close;
    platform::Ref<platform::GameObject> posHand_Upgrade_Upgrade;
    // Sits under ctrPlayerUpgrade, not under ctrUpgadeDetail as the anchor above does.
    platform::Ref<platform::GameObject> posHand_Upgrade_Close;
    // Under the survivor button; the four that follow sit under the store, arcade, book and
    // dispatch buttons.
    platform::Ref<platform::GameObject> posHand_Step_Survival;
    platform::Ref<platform::GameObject> posHand_Step_Store;
    // Placed with the others; no step points at the arcade.
    platform::Ref<platform::GameObject> posHand_Step_Arcade;
    platform::Ref<platform::GameObject> posHand_Step_BookList;
    platform::Ref<platform::GameObject> posHand_Step_Dispatch;

    // Blocker on the screen canvas, used by rows with Blocker::Screen.
    platform::Ref<platform::GameObject> objBlock;
    // Blocker on the camera canvas, used by rows with Blocker::Camera. Each blocker goes with its
    // own canvas, and Run picks the two together.
    platform::Ref<platform::GameObject> objBlock_Cam;
    // The screen canvas. The trailing underscore keeps the field apart from the objCanvas()
    // override, since a class can't have a field and a method of the same name.
    platform::Ref<platform::GameObject> objCanvas_;
    platform::Ref<platform::GameObject> objCanvas_Camera;
    // The one hand for both canvases. If it is empty, Run skips the placement and IsHandShown
    // answers false.
    platform::Ref<TutotialHand> tutotialHand;
    // Key that ShowKeyPointGuide instantiates from, not the popup itself.
    std::string template_KeyPointGuide = kKeyPointGuide;
    // No code shows it; a scene or template that does gets its buttons' behaviour from Popup_Tutorial.
    std::string template_Review = kReview;

    // These four are copied from the lobby's camp while the link is built and serve as parents for
    // the camp anchors. Without a camp they stay empty.
    platform::Ref<CtrPlayerDetail_LevelUp> ctrPlayerLevelUp;
    platform::Ref<CampManageSurvivor> ctrPlayerUpgrade;
    platform::Ref<CampMgr_SurvivorUpgrade> ctrUpgadeDetail;
    platform::Ref<CtrCampTopbar> ctrCampTopbar;

    // Housekeeping.
    void SetData() override;
    // Applies the shown flags to the bottom bar only; SetData does this and the top items as well.
    void SetLobbyButton() override;
    // Changes only what is on screen; the tutorial's step and flags stay as they are.
    void ClearAction() override;
    // Gives the screen canvas, not the camera's, and null when there is none.
    platform::GameObject* objCanvas() override { return objCanvas_.get(); }
    bool IsHandShown() const override;

    // The step actions, each its row of LobbyTutorialAction.
    void Action_Step01() override { Run(LobbyTutorialAction::Step01); }
    void Action_Step02() override { Run(LobbyTutorialAction::Step02); }
    void Action_Step03() override { Run(LobbyTutorialAction::Step03); }
    void Action_Step04() override { Run(LobbyTutorialAction::Step04); }
    void Action_Step05() override { Run(LobbyTutorialAction::Step05); }
    // Numbers 06, 11, 16 and 21 are absent here just as they are in LobbyTutorialAction::Id.
    void Action_Step07() override { Run(LobbyTutorialAction::Step07); }
    void Action_Step08() override { Run(LobbyTutorialAction::Step08); }
    void Action_Step09() override { Run(LobbyTutorialAction::Step09); }
    void Action_Step10() override { Run(LobbyTutorialAction::Step10); }
    void Action_Step12() override { Run(LobbyTutorialAction::Step12); }
    void Action_Step13() override { Run(LobbyTutorialAction::Step13); }
    void Action_Step14() override { Run(LobbyTutorialAction::Step14); }
    void Action_Step15() override { Run(LobbyTutorialAction::Step15); }
    void Action_Step17() override { Run(LobbyTutorialAction::Step17); }
    void Action_Step18() override { Run(LobbyTutorialAction::Step18); }
    void Action_Step19() override { Run(LobbyTutorialAction::Step19); }
    void Action_Step20() override { Run(LobbyTutorialAction::Step20); }
    void Action_Step22() override { Run(LobbyTutorialAction::Step22); }
    void Action_Step23() override { Run(LobbyTutorialAction::Step23); }
    void Action_Step24() override { Run(LobbyTutorialAction::Step24); }
    void Action_Step25() override { Run(LobbyTutorialAction::Step25); }
    void Action_Step26() override { Run(LobbyTutorialAction::Step26); }
    void Action_Step27() override { Run(LobbyTutorialAction::Step27); }
    void Action_Step28() override { Run(LobbyTutorialAction::Step28); }
    void Action_Step29() override { Run(LobbyTutorialAction::Step29); }
    void Action_Step30() override { Run(LobbyTutorialAction::Step30); }
    void Action_Step31() override { Run(LobbyTutorialAction::Step31); }
    void Action_Step32() override { Run(LobbyTutorialAction::Step32); }
    void Action_Step33() override { Run(LobbyTutorialAction::Step33); }
    void Action_Step34() override { Run(LobbyTutorialAction::Step34); }
    void Action_Step35() override { Run(LobbyTutorialAction::Step35); }
    void Action_Step36() override { Run(LobbyTutorialAction::Step36); }
    // The upgrade steps have ids of their own after Step36. The row count is derived from
    // Upgrade_Step05, so a new id has to go before that one in the enum.
    void Action_Upgrade_Step01() override { Run(LobbyTutorialAction::Upgrade_Step01); }
    void Action_Upgrade_Step02() override { Run(LobbyTutorialAction::Upgrade_Step02); }
    void Action_Upgrade_Step03() override { Run(LobbyTutorialAction::Upgrade_Step03); }
    void Action_Upgrade_Step04() override { Run(LobbyTutorialAction::Upgrade_Step04); }
    void Action_Upgrade_Step05() override { Run(LobbyTutorialAction::Upgrade_Step05); }

    // Runs the row: placement, unlocks, toast, its own effect, save.
    void Run(LobbyTutorialAction::Id id);

protected:
    // Publishes the link; until it has run for a link, Instance() finds nothing.
    void Awake() override;

private:
    // Takes a mask of LobbyTutorialAction::Button bits and never hides a button.
    void Unlock(unsigned buttons);
    void ShowKeyPointGuide();

    // Shared by all links, so the one that woke last is the one Instance() returns.
    static inline platform::Ref<Lobby_ResourceDataLink> instance_;
};
