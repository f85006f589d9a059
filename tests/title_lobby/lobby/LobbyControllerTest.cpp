/*
 * Runs the lobby controller and checks what it does on entry, when panels open and close, at
 * tutorial steps and when the network is gone. Recording doubles take the place of the neighbours
 * and list the calls they get, while the world, the preferences and the managers supply the state
 * the controller decides on. Tests that depend on the entry restart the engine for each row, set
 * that state and only then open the lobby; the others share one lobby across their steps. Timed
 * effects are sampled shortly before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "tests/support/LobbyFixture.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"

namespace campz::test {
namespace {

// Parts of a second are written with the multiplication first, as the arithmetic is in integers:
// 60 * 15 / 100 is 9 frames, while 15 / 100 alone would be 0.
constexpr int kFramesPerSecond = 60;

class LobbyControllerTest : public LobbyFixture {
protected:
    // No test passes the link to the controller, yet calls and panels arrive at it, so it only has
    // to exist before InitData or CheckTutorialIndex runs. Its canvas is a fresh, empty object, so
    // children counted there were put there by the controller.
    RecordingTutorialLink& Link() {
        platform::GameObject& object = platform::GameObject::Create("Lobby_ResourceDataLink");
        RecordingTutorialLink& link = object.AddComponent<RecordingTutorialLink>();
        link.canvas = platform::GameObject::Create("link canvas");
        return link;
    }
    // Replaces the lobby's banner with a bare object, which keeps the real banner's timing and
    // sounds out of the test. It starts inactive, so finding it active means that the controller
    // switched it on.
    platform::GameObject& Banner() {
        platform::GameObject& banner = platform::GameObject::Create("panelLobbyWarring");
        banner.SetActive(false);
        lobby().panelLobbyWarring = banner;
        return banner;
    }
    // The view counts as shown while its first Canvas is enabled; whether its game object is
    // active isn't looked at.
    bool LobbyViewOn() { return lobby().canvasViewLobby_->Canvas.front()->enabled(); }
    std::vector<std::string> StoreCalls() { return CallsOf(&lobby().panelStore->gameObject()); }
    // Checks that the list has a single entry and returns it, so that callers can compare
    // addresses and not just sizes.
    platform::GameObject& Only(const std::vector<platform::Ref<platform::GameObject>>& list) {
        EXPECT_EQ(list.size(), 1u);
        return *list.front();
    }
};

TEST_F(LobbyControllerTest, TheEntryRunsHalfASecondInAndChoosesByDaysVisitRouletteAndCrossPromotion) {
    enum class Choice { InitData, Roulette, CrossPromotion };
    // spinUsed is written to the SpinFree preference, where true therefore means that the free
    // spin is gone.
    struct Row {
        int32_t days;
        int32_t stateStartLobby;
        bool spinUsed;
        bool crossProm;
        Choice expected;
    };
    // Five days or fewer, or a start state other than 0, lead straight to the data. From six days
    // on the unused free spin comes first, even though cross promotion is on in that row too;
    // cross promotion gets its turn once the spin is used.
    const Row rows[] = {
        {5, 0, false, true, Choice::InitData},
        {6, 1, false, true, Choice::InitData},
        {6, 0, false, true, Choice::Roulette},
        {9, 0, true, true, Choice::CrossPromotion},
        // None of the three applies: the data is set up all the same.
        {6, 0, true, false, Choice::InitData},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "days " << row.days << " start " << row.stateStartLobby << " spin "
                                        << row.spinUsed << " cross " << row.crossProm);
        Restart();
        // The state goes in before the lobby opens. The doubles below need the opened lobby, but
        // are still in place before the choice is made.
        world().groupInfo.totalCount_Day = row.days;
        MgrData::Instance()->stateStartLobby = row.stateStartLobby;
        Prefs2::SetBool("SpinFree", row.spinUsed);
        MgrNetwork::Instance()->serviceInfo.bCrossProm = row.crossProm;
        OpenLobby();
        RecordingSpin& spin = platform::GameObject::Create("objSpinFree").AddComponent<RecordingSpin>();
        lobby().objSpinFree.Set(spin);
        platform::GameObject& cross = platform::GameObject::Create("objCross");
        cross.SetActive(false);
        lobby().objCross = cross;

        // 24 frames, or 0.4 s: nothing has been decided and the start state is untouched.
        driver().Run(kFramesPerSecond * 4 / 10);
        EXPECT_FALSE(lobby()._bInit);
        EXPECT_EQ(MgrData::Instance()->stateStartLobby, row.stateStartLobby);

        // Nine more frames make 33, or 0.55 s, just past the half second at which the choice
        // falls.
        driver().Run(kFramesPerSecond * 15 / 100);
        EXPECT_EQ(lobby()._bInit, row.expected == Choice::InitData);
        EXPECT_EQ(spin.shows, row.expected == Choice::Roulette ? 1 : 0);
        EXPECT_EQ(lobby().BAutoPopupSpin, row.expected == Choice::Roulette);
        EXPECT_EQ(cross.activeSelf(), row.expected == Choice::CrossPromotion);
        // The start state becomes 1 whichever way the choice went, and by the second row a start
        // state of 1 leads straight to the data.
        EXPECT_EQ(MgrData::Instance()->stateStartLobby, 1);
        // The day check ran: the day is marked and the day's roulette is free again.
        EXPECT_EQ(driver().engine().preferences().GetInt("CheckDaily", -1),
                  platform::Time::Now().DayOfYear());
        // This holds in the rows that began with the spin used as well. Those rows didn't get the
        // roulette, so the choice was made on the old value and the reset came after it.
        EXPECT_FALSE(Prefs2::GetBool("SpinFree"));
    }
}

// Each row sets several flags at once, so the table shows both what a flag leads to and which one
// wins.
TEST_F(LobbyControllerTest, InitDataTurnsTheFirstMatchingFlagIntoItsPanelOncePerScene) {
    struct Row {
        const char* name;
        bool defeat, levelUp, fromArcade, storeBullet, searchVictory;
        std::string_view panel;  // the template made, or none
        bool store, banner;
        bool storeBulletAfter, searchVictoryAfter;
    };
    // The order is defeat, level-up, bullet store, won search. A flag is used up only if its turn
    // comes: the level-up row keeps storeBullet, while the bullet store row clears it. Coming back
    // from the arcade suppresses the banner even with searchVictory set. The row with nothing set
    // turns searchVictory from false to true, whereas the last row, from the arcade, leaves it
    // false.
    const Row rows[] = {
        {"defeat over level-up", true, true, false, false, true, "Panels/Panel_defeat", false, false, false,
         true},
        {"level-up", false, true, false, true, true, "Panels/Panel_levelup_group", false, false, true, true},
        {"bullet store", false, false, false, true, true, "", true, false, false, true},
        {"won search", false, false, false, false, true, "", false, true, false, true},
        {"nothing", false, false, false, false, false, "", false, false, false, true},
        {"back from arcade", false, false, true, false, true, "", false, false, false, true},
        {"bullet store from arcade", false, false, true, true, false, "", true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        World& w = world();
        w.bDefeat = row.defeat;
        w.bLevelUp = row.levelUp;
        w.bFromArcade = row.fromArcade;
        w.bStoreBullet = row.storeBullet;
        w.bSearchVictory = row.searchVictory;
        // Set in every row, so that the check for false further down proves that InitData clears
        // it.
        w.bFromSearch = true;
        OpenLobby();
        RecordingTutorialLink& link = Link();
        platform::GameObject& banner = Banner();
        // Drops the sounds of opening the lobby, so the level-up clip counted below belongs to
        // InitData.
        SoundsSince();

        lobby().InitData();
        EXPECT_EQ(CountChildren(*link.canvas, LobbyController::kDefeatPanel),
                  row.panel == LobbyController::kDefeatPanel ? 1 : 0);
        EXPECT_EQ(CountChildren(*link.canvas, LobbyController::kLevelUpPanel),
                  row.panel == LobbyController::kLevelUpPanel ? 1 : 0);
        // Compares the whole call list, so a second opening or a different tab would fail too.
        EXPECT_EQ(StoreCalls(),
                  row.store ? std::vector<std::string>{"OpenStore 3"} : std::vector<std::string>{});
        EXPECT_EQ(banner.activeSelf(), row.banner);
        EXPECT_EQ(w.bStoreBullet, row.storeBulletAfter);
        EXPECT_EQ(w.bSearchVictory, row.searchVictoryAfter);
        // Unlike the store flag, the defeat and level-up flags are left as they were, even when
        // their panel has been made.
        EXPECT_EQ(w.bDefeat, row.defeat);
        EXPECT_EQ(w.bLevelUp, row.levelUp);
        EXPECT_FALSE(w.bFromArcade);
        EXPECT_FALSE(w.bFromSearch);
        const std::vector<std::string> sounds = SoundsSince();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "lobby_bgsfx_group_levelup"),
                  row.panel == LobbyController::kLevelUpPanel ? 1 : 0);

        // The entry's own call, and any later one, change nothing.
        w.bDefeat = true;
        // bDefeat is now set in every row, so a second pass would show up as an extra defeat
        // panel. The second that runs here takes in the entry's own call at half a second, and the
        // direct call after it covers later ones.
        driver().Run(kFramesPerSecond);
        lobby().InitData();
        EXPECT_EQ(CountChildren(*link.canvas, LobbyController::kDefeatPanel),
                  row.panel == LobbyController::kDefeatPanel ? 1 : 0);
    }
}

TEST_F(LobbyControllerTest, InitDataRefreshesTheHudAndChecksTheSideMenuASecondLater) {
    OpenLobby();
    RecordingBadges& badges = platform::GameObject::Create("MgrNewItems").AddComponent<RecordingBadges>();
    // An amount that is easy to tell apart, set before InitData so that the text can only match if
    // the HUD is refreshed from the world.
    world().CountBullet(1234);
    lobby().InitData();
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountBullet->text(), "1234");
    EXPECT_EQ(CallsOf(&lobby().ctrExpBuff_->gameObject()), std::vector<std::string>{"SetData"});
    EXPECT_EQ(CallsOf(&lobby().ctrBulletBuff->gameObject()), std::vector<std::string>{"SetData"});
    // Samples at 54 and then at 66 frames, 0.9 s and 1.1 s after the call. The single entry at the
    // end also shows that the entry's own InitData in between adds no second check.
    driver().Run(kFramesPerSecond * 9 / 10);
    EXPECT_TRUE(badges.calls.empty());
    driver().Run(kFramesPerSecond * 2 / 10);
    EXPECT_EQ(badges.calls, std::vector<std::string>{"Check_HiddenMenu"});
}

TEST_F(LobbyControllerTest, TemplatePanelsGoUnderTheTutorialCanvasUntilTheTutorialIsOver) {
    OpenLobby();
    // The link is present here as well, so it is the state of the tutorial that sends the panel to
    // the lobby's canvas, not the lack of a link.
    RecordingTutorialLink& link = Link();
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    // A save whose last index reads past 36: the tutorial is over all the same.
    tutorial.indexTutorialEnd = 40;
    tutorial.indexTutorial = MgrTutorial::kTutorialOver;
    // The defeat panel serves as the example of a template panel; the table test above finds the
    // same one under the link's canvas.
    world().bDefeat = true;
    lobby().InitData();
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kDefeatPanel), 1);
    EXPECT_EQ(CountChildren(*link.canvas, LobbyController::kDefeatPanel), 0);
}

TEST_F(LobbyControllerTest, TheTutorialCheckActsOnlyOnItsIndexWhenItsConditionHolds) {
    struct Row {
        int32_t index;
        int32_t level;
        int32_t days;
        int32_t store;
        std::vector<std::string> calls;
    };
    // Each index leads to the step one higher: 6 to Action_Step07, 28 to Action_Step29. Gated
    // indexes come in pairs. The first row is one short of the limit with the other values high,
    // the second is on the limit with the others low, which shows that just one value counts:
    // level 4 for 28, a store state of 1 for 31, and 6, 7, 8, 9 and 9 days for 30, 32, 33, 34 and
    // 35. Index 7 stands for those without a step. Steps 07, 17 and 31 come without SetData.
    const std::vector<Row> rows = {
        {6, 1, 1, 0, {"Action_Step07"}},
        {16, 1, 1, 0, {"Action_Step17"}},
        {28, 3, 9, 1, {}},
        {28, 4, 1, 0, {"Action_Step29", "SetData"}},
        {29, 1, 1, 0, {"Action_Step30", "SetData"}},
        {30, 9, 5, 1, {}},
        {30, 1, 6, 0, {"Action_Step31"}},
        {31, 9, 9, 0, {}},
        {31, 1, 1, 1, {"Action_Step32", "SetData"}},
        {32, 9, 6, 1, {}},
        {32, 1, 7, 0, {"Action_Step33", "SetData"}},
        {33, 9, 7, 1, {}},
        {33, 1, 8, 0, {"Action_Step34", "SetData"}},
        {34, 9, 8, 1, {}},
        {34, 1, 9, 0, {"Action_Step35", "SetData"}},
        {35, 9, 8, 1, {}},
        {35, 1, 9, 0, {"Action_Step36", "SetData"}},
        {7, 9, 9, 1, {}},
    };
    OpenLobby();
    RecordingTutorialLink& link = Link();
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "index " << row.index << " level " << row.level << " days "
                                        << row.days << " store " << row.store);
        tutorial.indexTutorial = row.index;
        tutorial.stateButton_Store = row.store;
        world().groupInfo.Level(row.level);
        world().groupInfo.totalCount_Day = row.days;
        // One lobby and one link serve all rows, so the record is emptied before each check.
        link.calls.clear();
        lobby().CheckTutorialIndex();
        EXPECT_EQ(link.calls, row.calls);
    }
    // Index 6 also raises a toast. It is run once more here because toasts are read from the
    // driver's log after a frame.
    tutorial.indexTutorial = 6;
    lobby().CheckTutorialIndex();
    driver().Step();
    EXPECT_FALSE(driver().Lines("toast middle 튜토리얼_STEP 10").empty());
}

TEST_F(LobbyControllerTest, TheOpenersShowTheirPanelHideTheLobbyViewAndLeaveItTheOnlyBackKeyEntry) {
    OpenLobby();
    platform::GameObject& stale = platform::GameObject::Create("stale popup");
    // A leftover entry, planted to show that an opener replaces the back key's list and doesn't
    // just append to it.
    popups().objPopups().emplace_back(stale);
    SoundsSince();

    lobby().OpenSurvivor();
    platform::GameObject& camp = lobby().ctrCampManages->gameObject();
    EXPECT_TRUE(camp.activeSelf());
    EXPECT_EQ(CallsOf(&camp), std::vector<std::string>{"SeletTap 1"});
    EXPECT_FALSE(LobbyViewOn());
    EXPECT_EQ(&Only(popups().objPopups()), &camp);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});

    // The map opener hides nothing from the back key's list: the camp stays its one entry.
    lobby().OpenMap();
    EXPECT_TRUE(lobby().maps->activeSelf());
    EXPECT_EQ(&Only(popups().objPopups()), &camp);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"lobby_btn_start"});

    // Switched on only so that the store opener has something to hide; the map is still open from
    // the step before.
    lobby().panelSurvivorGroup->SetActive(true);
    lobby().OpenStore(2, false);
    // Opened with these arguments the store counts as the search store, which ClosePanel later
    // takes into account.
    EXPECT_TRUE(lobby().isSearch);
    EXPECT_EQ(lobby().indexStoreTab, 2);
    EXPECT_FALSE(lobby().maps->activeSelf());
    EXPECT_FALSE(lobby().panelSurvivorGroup->activeSelf());
    EXPECT_EQ(&Only(popups().objPopups()), &lobby().panelStore->gameObject());

    // The plain opener opens the remembered tab.
    lobby().OpenStore();
    // The record isn't drained by reading, so both openings are in it, and the second carries the
    // tab remembered from the first.
    EXPECT_EQ(StoreCalls(), (std::vector<std::string>{"OpenStore 2", "OpenStore 2"}));

    // Unlike OpenSurvivor, this opener leaves the back key's list alone, so the store remains the
    // entry.
    lobby().OpenSurvivorClickHomeIcon();
    EXPECT_EQ(&Only(popups().objPopups()), &lobby().panelStore->gameObject());
    EXPECT_EQ(CallsOf(&camp).back(), "SeletTap 1");
}

TEST_F(LobbyControllerTest, TheArcadeButtonRemembersTheSurvivorAndLoadsTheArcadeLobby) {
    OpenLobby();
    // A survivor other than the first, so that the saved index can't be mistaken for a default;
    // reading the preference falls back to -1 if nothing was stored.
    world().indexPlayer = 3;
    lobby().ClickArcadeMode();
    EXPECT_TRUE(world().bFromArcade);
    EXPECT_EQ(driver().engine().preferences().GetInt("indexPlayerSave", -1), 3);
    // Waits for the scene itself, as loading takes effect in later frames. The bFromArcade flag
    // set above is what InitData consumes when the lobby is entered again.
    EXPECT_TRUE(driver().RunUntilScene(LobbyController::kArcadeScene));
}

TEST_F(LobbyControllerTest,
       ClosingAPanelRefreshesChecksBadgesAndSlidesTheMenusInUnlessTheSearchStoreWasOpen) {
    OpenLobby();
    RecordingBadges& badges = platform::GameObject::Create("MgrNewItems").AddComponent<RecordingBadges>();
    lobby().MenuOut(LobbyController::kMenuSeconds);
    // bMenuOut goes true only at the end of the slide: it is still false after 9 frames and true
    // after 15.
    driver().Run(kFramesPerSecond * 15 / 100);
    EXPECT_FALSE(lobby().bMenuOut);
    driver().Run(kFramesPerSecond / 10);
    EXPECT_TRUE(lobby().bMenuOut);
    EXPECT_FLOAT_EQ(lobby().menuTop->transform().anchoredPosition().y, LobbyController::kTopOut);
    EXPECT_FLOAT_EQ(lobby().menuBottom->transform().anchoredPosition().y, LobbyController::kBottomOut);
    EXPECT_FALSE(lobby().menuCenter->gameObject().activeSelf());

    lobby().OpenStore(3, false);
    // Changed after the store was opened, and no frame runs before the check, so the new number
    // can only come from the refresh in ClosePanel.
    world().CountFood(77);
    SoundsSince();
    lobby().ClosePanel(&lobby().panelStore->gameObject());
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountFood->text(), "77");
    EXPECT_TRUE(LobbyViewOn());
    EXPECT_FALSE(lobby().panelStore->gameObject().activeSelf());
    // The three checks come in this order, and the hidden menu check of InitData isn't among them.
    EXPECT_EQ(badges.calls,
              (std::vector<std::string>{"Check_UpgradePlayer", "Check_UpgradeBuilding", "Check_Dispatch"}));
    // The search store keeps the menus out once.
    EXPECT_FALSE(lobby().isSearch);
    EXPECT_TRUE(lobby().bMenuOut);

    // The first close has cleared isSearch, so this second one takes the normal way and brings the
    // menus back.
    lobby().OpenSurvivor();
    lobby().ClosePanel(&lobby().ctrCampManages->gameObject());
    // On the way in the flag drops as soon as the slide begins, in contrast to the way out; the
    // positions are right only 15 frames later.
    EXPECT_FALSE(lobby().bMenuOut);
    EXPECT_TRUE(lobby().menuCenter->gameObject().activeSelf());
    driver().Run(kFramesPerSecond / 4);
    EXPECT_FLOAT_EQ(lobby().menuTop->transform().anchoredPosition().y, LobbyController::kTopIn);
    EXPECT_FLOAT_EQ(lobby().menuBottom->transform().anchoredPosition().y, LobbyController::kBottomIn);
}

TEST_F(LobbyControllerTest, AMissingReferenceIsLoggedOnceAndItsCallDoesNothing) {
    OpenLobby();
    // Cuts one reference after the lobby is up, to see how the openers cope without it.
    lobby().ctrCampManages.reset();
    lobby().OpenSurvivor();
    lobby().OpenBook();
    driver().Step();
    // Two openers have run, yet the line appears once. The view is hidden all the same, so only
    // the call on the lost reference is skipped and the rest of the opener goes on.
    EXPECT_EQ(driver().Lines("log error [LobbyController] ctrCampManages is not wired").size(), 1u);
    EXPECT_FALSE(LobbyViewOn());
}

TEST_F(LobbyControllerTest, TheSpinnerEndsItselfAfterTenSecondsAndOfflineTheWarningShowsForTwo) {
    OpenLobby();
    lobby().SetLoading(true);
    EXPECT_TRUE(lobby().loadingProcess->gameObject().activeSelf());
    // Two frames beyond ten seconds, with no one calling SetLoading(false): the spinner stops by
    // itself and reports the timeout in a toast.
    driver().Run(kFramesPerSecond * 10 + 2);
    EXPECT_FALSE(lobby().loadingProcess->gameObject().activeSelf());
    EXPECT_FALSE(driver().Lines("toast middle " + std::string(LoadingProgress::kTimeOutTerm)).empty());

    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    // Empty until the callback runs, which tells a missing answer from the answer false. No frame
    // passes before the check, so CheckWifi answers before it returns.
    std::optional<bool> answer;
    lobby().CheckWifi([&answer](bool online) { answer = online; });
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(lobby().loadingProcess->gameObject().activeSelf());
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 1);
    // 114 frames, or 1.9 s; the next 12 make 126, or 2.1 s, so the warning is removed close to the
    // two-second mark.
    driver().Run(kFramesPerSecond * 19 / 10);
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 1);
    driver().Run(kFramesPerSecond * 2 / 10);
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 0);

    driver().engine().application().internetReachability(
        platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The answer still holds false from the offline call, so true proves that the callback ran
    // again.
    lobby().CheckWifi([&answer](bool online) { answer = online; });
    EXPECT_EQ(answer, true);
}

TEST_F(LobbyControllerTest, TheGiftBoxButtonHandsOverOnlineAndWarnsOffline) {
    OpenLobby();
    // The opener isn't handed to the lobby; the button reaches it as long as it exists in the
    // scene.
    RecordingGiftBoxOpener& opener =
        platform::GameObject::Create("gift box").AddComponent<RecordingGiftBoxOpener>();
    lobby().CheckWifi_GiftBox();
    EXPECT_EQ(opener.opens, 1);
    // The opener ends the spinner when its reply is in.
    EXPECT_TRUE(lobby().loadingProcess->gameObject().activeSelf());
    // Ends the spinner in place of the opener's reply, so the offline press below starts with it
    // off.
    lobby().SetLoading(false);

    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    lobby().CheckWifi_GiftBox();
    // The count stays at 1: offline the opener isn't asked at all, and the warning takes its
    // place.
    EXPECT_EQ(opener.opens, 1);
    EXPECT_FALSE(lobby().loadingProcess->gameObject().activeSelf());
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 1);
}

}  // namespace
}  // namespace campz::test
