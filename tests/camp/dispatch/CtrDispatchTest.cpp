/*
 * Checks the dispatch board and the squad choice it opens: how missions are ordered and numbered,
 * how a timer adds new ones, what cancel and reroll change, and how a squad starts a mission.
 * Tests fill the mission list, then call Open or SetData, which brings the entries in line with
 * it. The board has five places, and one stored end time serves the waiting entry; once five
 * missions exist nobody waits and the stored text is "empty". Results are read from the mission
 * list, the survivors' dispatch state and the saved sections, since each action has to keep these
 * in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/CtrDispatchReady.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Wait.h"
#include "camp/dispatch/PanelDispatch_Ready_PlayerItem.h"
#include "camp/dispatch/WeaponItem_DispatchReady.h"
#include "camp/manage/CtrCampManages.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/util/StoredDate.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "tests/camp/dispatch/DispatchFixture.h"

namespace campz::test {
namespace {

class CtrDispatchTest : public DispatchFixture {
protected:
    static std::vector<ServerEventLogger::EventEntry> Started() { return Events("dispatch_started"); }
    // The states of the shown entries, top to bottom.
    std::vector<State> Shown() {
        std::vector<State> shown;
        for (platform::GameObject* child : board().items[0]->gameObject().parent()->children()) {
            auto* entry = child->GetComponent<camp::PanelDispatch_Item>();
            if (entry != nullptr && child->activeSelf()) {
                shown.push_back(entry->info->state);
            }
        }
        return shown;
    }

    std::string Timer() {
        return StoredDate::LocalText(StoredDate::GetLocal(camp::PanelDispatch_Item::kTimerKey));
    }
    // A negative value puts the end in the past, as if the wait had run out while nobody was
    // looking.
    void TimerAt(double secondsFromNow) {
        StoredDate::SetLocal(camp::PanelDispatch_Item::kTimerKey,
                             platform::Time::Now().AddSeconds(secondsFromNow));
    }
    // Null when no entry waits, as with five missions. Of an entry's views, index 0 is the wait, 1
    // the offer and 2 the running mission.
    camp::PanelDispatch_Item_Wait* WaitView() {
        for (const auto& item : board().items) {
            if (item->info && item->info->state == State::wait) {
                return item->objMode[0]->GetComponent<camp::PanelDispatch_Item_Wait>();
            }
        }
        return nullptr;
    }
};

TEST_F(CtrDispatchTest, TheBoardOrdersFinishedOfferedRunningThenWaitingAndFiveMissionsLeaveTheTimerEmpty) {
    // Added out of order on purpose to the sorting: four missions leave one of the five places,
    // which shows as the waiting entry. A mission finished by bullets ranks with the finished
    // ones.
    Mission(State::active);
    Mission(State::ready);
    Mission(State::finishByBullet);
    Mission(State::ready);
    Open();
    EXPECT_EQ(Shown(), (std::vector<State>{State::finishByBullet, State::ready, State::ready, State::active,
                                           State::wait}));
    // The fifth mission takes the last place, so the waiting entry and its timer must go.
    Mission(State::finish);
    board().SetData();
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(WaitView(), nullptr);
    EXPECT_EQ(Timer(), "empty");
}

TEST_F(CtrDispatchTest, TheNewMissionTimerOnTheManualClock) {
    struct Case {
        int missions;
        std::optional<double> end;  // seconds from now; none: "empty"
        std::size_t after;
        bool timerEmpty;
        const char* text;
    };
    // A period is 10800 s. An end 3600 s ago adds one mission, 2 to 3. An end 25200 s ago holds
    // two whole periods, which add two and leave the end 3600 s in the past, which adds a third: 1
    // becomes 4, and 2 becomes 5. Without a stored end nothing is added, but a new wait is stored.
    // A null text marks the cases that end with five missions and so have no waiting entry to
    // read.
    const std::vector<Case> cases = {
        {2, 3600.0, 2, false, "01:00:00"},  {2, std::nullopt, 2, false, "00:00:00"},
        {2, -3600.0, 3, true, "00:00:00"},  {2, -25200.0, 5, true, nullptr},
        {1, -25200.0, 4, true, "00:00:00"}, {4, -1.0, 5, true, nullptr},
    };
    Open();
    for (const Case& c : cases) {
        data().listDispatchItem.clear();
        for (int k = 0; k < c.missions; ++k) {
            Mission(State::ready);
        }
        if (c.end) {
            TimerAt(*c.end);
        } else {
            // Written explicitly, because the end stored by the previous case would otherwise
            // carry over.
            StoredDate::SetLocal(camp::PanelDispatch_Item::kTimerKey, std::nullopt);
        }
        board().SetData();
        EXPECT_EQ(data().listDispatchItem.size(), c.after) << c.missions;
        EXPECT_EQ(Timer() == "empty", c.timerEmpty) << c.missions;
        if (c.text != nullptr) {
            ASSERT_NE(WaitView(), nullptr);
            EXPECT_EQ(WaitView()->textWaitTime->text(), c.text) << c.missions;
        }
    }
}

TEST_F(CtrDispatchTest, ACatchUpMovesTheEndByWholePeriodsAndACountdownReachingZeroCreatesNothing) {
    Mission(State::ready);
    // One period and ten minutes late: the catch-up adds a mission and moves the end forward by
    // 10800 s, which still leaves it 600 s in the past.
    TimerAt(-(10800.0 + 600.0));
    Open();
    // One from the catch-up, then the waiting entry adds the one whose wait has ended.
    EXPECT_EQ(data().listDispatchItem.size(), 3u);
    EXPECT_EQ(Timer(), "empty");

    // With the timer empty and places free, this pass starts a new wait and stores its end.
    board().SetData();
    ASSERT_NE(WaitView(), nullptr);
    EXPECT_NE(Timer(), "empty");
    TimerAt(1.0);
    // Makes the open view take up the end just stored, one second ahead.
    WaitView()->SetWaitTime();
    // Runs past that second. The countdown stops at zero and clears its flag, but the list stays
    // at three missions.
    driver().Run(90);
    EXPECT_EQ(WaitView()->textWaitTime->text(), "00:00:00");
    EXPECT_FALSE(WaitView()->bWaitTime);
    EXPECT_EQ(data().listDispatchItem.size(), 3u);
}

TEST_F(CtrDispatchTest, CancelFreesTheSquadRenumbersAndTurnsTheFifthEntryIntoAThreeHourWait) {
    auto kept = Own(3, 501);
    auto away = Own(4, 502);
    away->stateDispatch = 1;
    Mission(State::ready);
    // The squad names one owned survivor, 502, and one id that nobody owns, 999; the cancel has to
    // pass over the unknown id.
    Mission(State::active, {502, 999});
    Mission(State::ready);
    Mission(State::ready);
    Mission(State::finish);
    Open();
    EXPECT_EQ(WaitView(), nullptr);
    camp::PanelDispatch_Item* running = nullptr;
    // Five missions fill all five entries, so each one has its info and the loop can keep the
    // single active one.
    for (const auto& item : board().items) {
        running = item->info->state == State::active ? item.get() : running;
    }
    ASSERT_NE(running, nullptr);
    // This only opens the confirmation; the mission is cancelled by the click on the board below.
    running->DispatchCanel();
    EXPECT_TRUE(board().objCancel->activeSelf());
    board().ClickDispatchCancel();
    EXPECT_FALSE(board().objCancel->activeSelf());
    EXPECT_EQ(away->stateDispatch, 0);
    EXPECT_EQ(kept->stateDispatch, 0);
    ASSERT_EQ(data().listDispatchItem.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        // After the removal each mission's number must again equal its place in the list.
        EXPECT_EQ(data().listDispatchItem[k]->indexItem, static_cast<int32_t>(k));
        EXPECT_NE(data().listDispatchItem[k]->state, State::active);
    }
    ASSERT_NE(WaitView(), nullptr);
    const auto end = StoredDate::GetLocal(camp::PanelDispatch_Item::kTimerKey);
    ASSERT_TRUE(end.has_value());
    // Going from five missions to four frees a place, so a full period of 10800 s begins. The
    // tolerance covers the time the test itself takes.
    EXPECT_NEAR((*end - platform::Time::Now()).TotalSeconds(), 10800.0, 1.0);
}

TEST_F(CtrDispatchTest, RerollAllPaysFiftyBulletsReplacesTheOfferedAndKeepsRunningAndFinishedMissions) {
    // One bullet below the price of 50, so the first attempt must warn and leave the list alone.
    world().CountBullet(49);
    auto running = Mission(State::active, {7});
    auto offered = Mission(State::ready);
    auto finished = Mission(State::finish);
    Open();
    SoundsSince();
    board().ClickDispatchSearch_Again();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_sfx_tooltip_warning"});
    EXPECT_EQ(BottomToast(), "강화 총알이 부족합니다.");
    EXPECT_EQ(data().listDispatchItem.size(), 3u);

    world().CountBullet(60);
    // A wait in progress, which must be dropped because the reroll fills all five places.
    TimerAt(500.0);
    SoundsSince();
    board().ClickDispatchSearch_Again();
    EXPECT_EQ(SoundsSince().front(), "common_btn_in");
    EXPECT_EQ(world().CountBullet(), 10);
    // The running and the finished mission keep their order and move to the front; three new
    // offers fill places 2 to 4.
    ASSERT_EQ(data().listDispatchItem.size(), 5u);
    EXPECT_EQ(data().listDispatchItem[0], running);
    EXPECT_EQ(data().listDispatchItem[1], finished);
    EXPECT_EQ(running->listPlayer, std::vector<int32_t>{7});
    for (std::size_t k = 2; k < 5; ++k) {
        // Compares the objects themselves: the old offer must be replaced, not kept under a new
        // number.
        EXPECT_NE(data().listDispatchItem[k], offered);
        EXPECT_EQ(data().listDispatchItem[k]->state, State::ready);
        EXPECT_EQ(data().listDispatchItem[k]->indexItem, static_cast<int32_t>(k));
    }
    EXPECT_EQ(Timer(), "empty");
}

TEST_F(CtrDispatchTest, RerollAllAndCancelSaveTheWorldBesidesTheDispatchSection) {
    // A world whose saves are kept.
    world().bStart = true;
    world().InitializeData();
    // Emptied after InitializeData, so that the running mission added below is the only one in the
    // list.
    data().listDispatchItem.clear();
    auto away = Own(4, 702);
    away->stateDispatch = 1;
    Mission(State::active, {702});
    Open();
    world().CountBullet(80);
    board().ClickDispatchSearch_Again();
    // Read from the store and not from the live world, so 80 - 50 = 30 proves that the payment was
    // saved.
    auto savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(savedWorld.has_value());
    EXPECT_EQ(savedWorld->countBullet, 30);
    auto savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    ASSERT_TRUE(savedDispatch.has_value() && savedDispatch->listDispatchItem.has_value());
    EXPECT_EQ(savedDispatch->listDispatchItem->size(), 5u);

    // The items follow the mission list, where the reroll put the running mission first, although
    // on screen it stands behind the offers.
    board().ClickDispatchCancelOpen(*board().items[0]);
    ASSERT_EQ(board().items[0]->info->state, State::active);
    board().ClickDispatchCancel();
    savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    ASSERT_TRUE(savedDispatch.has_value() && savedDispatch->listDispatchItem.has_value());
    EXPECT_EQ(savedDispatch->listDispatchItem->size(), 4u);
    savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(savedWorld.has_value() && savedWorld->listPlayer.has_value());
    // The cancel frees the survivor in the world section too, so saving just the mission list
    // would leave 702 marked as away.
    for (const auto& survivor : *savedWorld->listPlayer) {
        EXPECT_EQ(survivor.stateDispatch, 0) << survivor.uniqueID;
    }
}

TEST_F(CtrDispatchTest, TheSquadChoiceStartsTheMissionOnceWithTheSquadFactor) {
    world().listPlayer.clear();
    world().indexPlayer = 0;
    auto leader = Own(0, 100);
    auto pistol = Own(1, 101);
    // The tiers of the two who will go, 3 and 5, add up to the 8 in the factor below.
    pistol->playerTier = 3;
    pistol->playerWeaponType = 0;
    auto infected = Own(2, 102);
    infected->playerTier = 5;
    infected->playerWeaponType = 0;
    infected->stateSerum = 1;
    auto away = Own(3, 103);
    away->stateDispatch = 1;
    Own(-1, 104);
    auto mission = Mission(State::ready);
    mission->levelDifficulty = 3;
    mission->indexMap = 0;
    mission->timeDispatch = 100;
    mission->rateInfection = 200;
    // No need for the other three weapons, so their entries count as met from the start and only
    // the first one holds the mission back.
    mission->countWeapon02 = 0;
    mission->countWeapon03 = 0;
    mission->countWeapon04 = 0;
    Open();
    camp::PanelDispatch_Item* entry = board().items[0].get();
    ASSERT_EQ(entry->info, mission);
    ASSERT_TRUE(entry->objMode[1]->FindChild("btnDispatch")->GetComponent<platform::Button>()->Press());
    camp::CtrDispatchReady& ready = *board().panelReady;
    ASSERT_TRUE(ready.gameObject().activeSelf());
    camp::WeaponItem_DispatchReady& pistols = *ready.weaponInfos[0];
    camp::WeaponItem_DispatchReady& shotguns = *ready.weaponInfos[1];
    EXPECT_TRUE(pistols.objDefault->activeSelf());
    EXPECT_FALSE(pistols.bActive);
    EXPECT_TRUE(shotguns.objEmpty->activeSelf());
    EXPECT_TRUE(shotguns.bActive);
    // Five survivors are owned but four get a card: the one added with -1 is left out.
    ASSERT_EQ(ready.listPlayerItem.size(), 4u);
    // The leader and the survivor already away cannot be picked, but an infected one can.
    EXPECT_FALSE(ready.listPlayerItem[0]->bActive);
    EXPECT_TRUE(ready.listPlayerItem[0]->objLeaderMark->activeSelf());
    EXPECT_FLOAT_EQ(ready.listPlayerItem[0]->cardGroup->alpha(), 0.3f);
    EXPECT_TRUE(ready.listPlayerItem[2]->bActive);
    EXPECT_TRUE(ready.listPlayerItem[2]->objInfection->activeSelf());
    EXPECT_FALSE(ready.listPlayerItem[3]->bActive);
    EXPECT_TRUE(ready.listPlayerItem[3]->objDispatch->activeSelf());
    EXPECT_FALSE(ready.objDispatchButton->activeSelf());
    // With nobody chosen the factor is 1.2 alone, so 100 minutes show as 120.
    EXPECT_EQ(ready.textDispatchTime->text(), "02:00:00");

    // A click on the leader's card must leave it unchecked.
    ready.listPlayerItem[0]->ClickCheck();
    EXPECT_FALSE(ready.listPlayerItem[0]->bCheckPlayer);
    // One holder of the needed weapon is enough to meet the demand and bring up the start button.
    ready.listPlayerItem[1]->ClickCheck();
    EXPECT_TRUE(ready.objDispatchButton->activeSelf());
    EXPECT_TRUE(pistols.objComplete->activeSelf());
    EXPECT_EQ(pistols.textCount_CurrentPlayer_Complete->text(), "1");
    EXPECT_TRUE(pistols.bActive);
    ready.listPlayerItem[2]->ClickCheck();
    // f = (1 - 0.005 x 8) x 1.2 = 1.152
    EXPECT_EQ(ready.textDispatchTime->text(), "01:55:00");
    EXPECT_EQ(ready.textRateFail->text(), "2.30%");

    ready.ClickDispatch();
    EXPECT_EQ(mission->state, State::active);
    // The squad lists the later pick first: 101 was clicked before 102.
    EXPECT_EQ(mission->listPlayer, (std::vector<int32_t>{102, 101}));
    EXPECT_EQ(mission->originTimeDispatch, 100);
    // 100 x 1.152 = 115.2 and 200 x 1.152 = 230.4 are both cut to whole numbers. The infection
    // rate is in hundredths of a percent, so 230 shows as 2.30%. The unscaled time stays in
    // originTimeDispatch.
    EXPECT_EQ(mission->timeDispatch, 115);
    EXPECT_EQ(mission->rateInfection, 230);
    EXPECT_EQ(pistol->stateDispatch, 1);
    EXPECT_EQ(infected->stateDispatch, 1);
    // Despite its name, strStartTime holds the end of the mission, 115 minutes ahead.
    const auto end = StoredDate::ParseLocal(mission->strStartTime);
    ASSERT_TRUE(end.has_value());
    EXPECT_NEAR((*end - platform::Time::Now()).TotalSeconds(), 115 * 60.0, 1.0);

    EXPECT_EQ(Started(), (std::vector<ServerEventLogger::EventEntry>{
                             {"dispatch_started", "dispatch", "{\"map\":0,\"survivors\":2}"}}));

    const std::string startedEnd = mission->strStartTime;
    // Pressed again before the panel has closed. A second start would log another event and apply
    // the factor to 115, giving 132.
    ready.ClickDispatch();
    EXPECT_EQ(Started().size(), 1u);
    EXPECT_EQ(mission->timeDispatch, 115);
    EXPECT_EQ(mission->strStartTime, startedEnd);
    // The panel needs some frames to close; after that the entry must have switched from its offer
    // view to its running view.
    driver().Run(30);
    EXPECT_FALSE(ready.gameObject().activeSelf());
    EXPECT_TRUE(entry->objMode[2]->activeSelf());
    EXPECT_FALSE(entry->objMode[1]->activeSelf());
}

}  // namespace
}  // namespace campz::test
