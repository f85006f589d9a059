/*
 * Drives missions that are already under way through their entry views on the dispatch board, with
 * a clock the tests move by hand. Missions go into the data first and Open then fills the board;
 * after that a test runs frames, which let a visible view check its end time, or presses a button.
 * Results are read from the mission, the view, the popup, the bullets or caps, and the save. Tests
 * that read the save call KeepSaves before anything else. The last test raises the dispatch level
 * for caps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/PanelDispatchInfo.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "camp/dispatch/Popup_Dispatch_Finish.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/time/MgrTime.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "tables/dispatch_map_table.h"
#include "tests/camp/dispatch/DispatchFixture.h"

namespace campz::test {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

class DispatchRunningTest : public DispatchFixture {
protected:
    // Needs an opened board. The reference belongs to the entry and not to the mission, so after a
    // refill it may show another one.
    camp::PanelDispatch_Item_Search& View(const std::shared_ptr<DispatchItemInfo>& mission) {
        return *EntryOf(mission)
                    .objMode[camp::PanelDispatch_Item::kRunningView]
                    ->GetComponent<camp::PanelDispatch_Item_Search>();
    }
    // The length is in minutes and counts from the fill: 1 minute gives an end 60 seconds ahead.
    // Call this before Open.
    std::shared_ptr<DispatchItemInfo> Running(int minutes, std::vector<int32_t> squad = {}) {
        auto mission = Mission(State::active, std::move(squad));
        mission->timeDispatch = minutes;
        return mission;
    }
    // While a mission is active, strStartTime holds the moment it ends, despite the name. An end
    // written here takes precedence over timeDispatch, and negative seconds put it in the past.
    static void EndsIn(DispatchItemInfo& mission, double seconds) {
        mission.strStartTime = StoredDate::LocalText(platform::Time::Now().AddSeconds(seconds));
    }
    // Moves the clock without running a frame, so no view notices the jump until the next Run or a
    // direct call.
    void Later(double seconds) {
        driver().clock().Advance(static_cast<std::int64_t>(seconds * kNsPerSecond));
    }
    // Reads the save afresh on each call. The result is empty when there is no saved section, no
    // list in it, or no item at k.
    static std::optional<GameData::DispatchItemData> Stored(std::size_t k) {
        const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
        if (!saved || !saved->listDispatchItem || saved->listDispatchItem->size() <= k) {
            return std::nullopt;
        }
        return (*saved->listDispatchItem)[k];
    }
    static bool Finished(const camp::PanelDispatch_Item_Search& view) {
        return view.objFinish->activeSelf() && !view.objProcess->activeSelf();
    }
};

TEST_F(DispatchRunningTest, ARunningMissionCountsDownOnTheManualClockAndTurnsFinishedAtItsEnd) {
    KeepSaves();
    const auto mission = Running(1);
    Open();
    camp::PanelDispatch_Item_Search& view = View(mission);
    const auto end = StoredDate::ParseLocal(mission->strStartTime);
    ASSERT_TRUE(end.has_value());
    EXPECT_NEAR((*end - platform::Time::Now()).TotalSeconds(), 60.0, 0.2);
    ASSERT_TRUE(Stored(0));
    EXPECT_EQ(Stored(0)->strStartTime, mission->strStartTime);
    EXPECT_FALSE(Finished(view));
    EXPECT_EQ(view.priceFinish, 0);

    // About half a second passes, enough for the first check to fill in the price. Some 59.5
    // seconds are left, shown as 00:00:59 because the fraction is dropped.
    driver().Run(31);
    EXPECT_EQ(view.priceFinish, MgrTime::GetPrice((*end - platform::Time::Now()).TotalSeconds()));
    EXPECT_EQ(view.textPriceFinish->text(), "10");
    EXPECT_EQ(view.textDispatchTime->text(), "00:00:59");

    // This jump leaves roughly half a second of the minute, and the 31 frames after it carry the
    // clock past the end.
    Later(59.0);
    driver().Run(31);
    EXPECT_TRUE(Finished(view));
    EXPECT_EQ(mission->state, State::finish);
    EXPECT_EQ(mission->strStartTime, "empty");
    EXPECT_EQ(Stored(0)->state, static_cast<int32_t>(State::finish));
    EXPECT_EQ(Stored(0)->strStartTime, "empty");
}

TEST_F(DispatchRunningTest, AnEndPassedWhileHiddenOrAZeroMinuteMissionFinishesAtTheFill) {
    KeepSaves();
    const auto passed = Running(60);
    // The end is already one second past, so the fill does not count 60 new minutes from now.
    EndsIn(*passed, -1.0);
    const auto instant = Running(0);
    const auto hidden = Running(60);
    Open();
    EXPECT_EQ(passed->state, State::finish);
    EXPECT_EQ(instant->state, State::finish);
    EXPECT_TRUE(Finished(View(instant)));
    EXPECT_EQ(Stored(1)->state, static_cast<int32_t>(State::finish));
    EXPECT_EQ(hidden->state, State::active);

    // The tab hidden, the end passes unseen; the next showing finishes it.
    panel().gameObject().SetActive(false);
    // The mission lasts 3600 seconds, so this is one second past its end. The frames that follow
    // show that a hidden view does no checking.
    Later(3601.0);
    driver().Run(31);
    EXPECT_EQ(hidden->state, State::active);
    panel().gameObject().SetActive(true);
    board().SetData();
    EXPECT_EQ(hidden->state, State::finish);
    EXPECT_TRUE(Finished(View(hidden)));
}

TEST_F(DispatchRunningTest, StarsCardsForMembersStillOwnedAndTheCountAboveFive) {
    for (int k = 0; k < 6; ++k) {
        Own(k, 100 + k);
    }
    // Id 999 is not owned. It keeps its slot, so the third card is hidden and later cards do not
    // move up. It also still counts: seven ids less five cards give the 2 shown.
    const auto seven = Running(60, {100, 101, 999, 103, 104, 105, 102});
    seven->levelDifficulty = 3;
    seven->indexMap = 4;
    const auto two = Running(60, {100, 101});
    Open();
    camp::PanelDispatch_Item_Search& view = View(seven);
    EXPECT_EQ(view.textMapName->term(), dispatch_map_table::Instance().Rows[4]._map_name);
    ASSERT_EQ(view.objStars.size(), 7u);
    for (std::size_t k = 0; k < view.objStars.size(); ++k) {
        EXPECT_EQ(view.objStars[k]->activeSelf(), k < 3) << k;
    }
    ASSERT_EQ(view.playerCards.size(), 5u);
    const std::vector<bool> shown = {true, true, false, true, true};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(view.playerCards[k]->gameObject().activeSelf(), shown[k]) << k;
    }
    EXPECT_EQ(view.playerCards[3]->indexPlayer, 3);
    EXPECT_TRUE(view.textCountPlayer->gameObject().activeSelf());
    EXPECT_EQ(view.textCountPlayer->parameter("count"), "2");
    EXPECT_FALSE(View(two).textCountPlayer->gameObject().activeSelf());
    EXPECT_FALSE(View(two).playerCards[2]->gameObject().activeSelf());
}

TEST_F(DispatchRunningTest, ThePriceOfFinishingNow) {
    // The price does not grow evenly with the time left: two hours cost 144, but five hours, two
    // and a half times as long, cost 266 and not 360. Both short times cost 10.
    const std::vector<std::pair<double, int32_t>> cases = {
        {7200.25, 144}, {18000.25, 266}, {500.0, 10}, {30.0, 10}};
    const auto mission = Running(600);
    Open();
    for (const auto& [seconds, price] : cases) {
        EndsIn(*mission, seconds);
        camp::PanelDispatch_Item_Search& view = View(mission);
        view.SetData();
        EXPECT_EQ(view.GetPriceFinish(), price) << seconds;
    }
}

TEST_F(DispatchRunningTest, FinishingEarlyPaysTheCurrentPriceAndOpensTheResultWithoutInfections) {
    KeepSaves();
    auto member = Own(1, 300);
    member->stateDispatch = 1;
    const auto waiting = Mission(State::ready);
    const auto mission = Running(120, {300});
    // On the scale the offered view prints, where 360 reads 3.60%, this is a full 100%, so an
    // empty infected list afterwards is no matter of luck.
    mission->rateInfection = 10000;
    Open();
    camp::PanelDispatch_Item_Search& view = View(mission);
    camp::Popup_Dispatch_Finish& popup = *view.popupFinish;
    world().CountBullet(0);
    // Before the first check the button's price is 0, so the popup opens and decides.
    view.ClickFinishByBullet();
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.priceFinish, view.GetPriceFinish());
    EXPECT_EQ(popup.textPriceFinish->text(), std::to_string(view.GetPriceFinish()));
    SoundsSince();
    popup.ClickFinish();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_sfx_tooltip_warning"});
    EXPECT_EQ(BottomToast(), "강화 총알이 부족합니다.");
    EXPECT_EQ(mission->state, State::active);

    driver().Run(31);
    EXPECT_GT(view.priceFinish, 100);
    // The view now holds a price near 144 for the two hours. The button compares the bullets with
    // that held price, so with 100 the popup does not open.
    world().CountBullet(100);
    view.ClickFinishByBullet();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(mission->state, State::active);

    world().CountBullet(150);
    // No frame runs after this jump, so the view keeps its old price while the clock is half an
    // hour further on.
    Later(1800.0);
    view.ClickFinishByBullet();
    ASSERT_TRUE(popup.gameObject().activeSelf());
    // Half an hour later the popup asks the price of now, not the one the view showed last.
    const int32_t price = view.GetPriceFinish();
    EXPECT_EQ(popup.priceFinish, price);
    EXPECT_LT(price, view.priceFinish);
    popup.ClickFinish();
    EXPECT_EQ(world().CountBullet(), 150 - price);
    EXPECT_EQ(mission->state, State::finishByBullet);
    EXPECT_EQ(mission->strStartTime, "empty");
    EXPECT_TRUE(Finished(view));
    const auto savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(savedWorld);
    EXPECT_EQ(savedWorld->countBullet, 150 - price);
    // The saved list keeps the order in which missions were added; the sorting checked next
    // concerns the entries on the board.
    EXPECT_EQ(Stored(1)->state, static_cast<int32_t>(State::finishByBullet));
    // Re-sorted: the finished mission comes first.
    EXPECT_EQ(board().items[0]->gameObject().parent()->children()[0], &EntryOf(mission).gameObject());
    camp::CtrDispatchResult& result = *view.ctrDispatchResult;
    EXPECT_TRUE(result.gameObject().activeSelf());
    EXPECT_TRUE(mission->listInfected.empty());
    EXPECT_EQ(member->stateSerum, 0);
    EXPECT_TRUE(result.objEmpty->activeSelf());

    // Reopened from the finished look, still nobody is infected.
    result.ClickClose();
    view.ClickDispatchResult();
    EXPECT_TRUE(result.gameObject().activeSelf());
    EXPECT_EQ(member->stateSerum, 0);
    EXPECT_EQ(waiting->state, State::ready);
}

TEST_F(DispatchRunningTest, APopupLeftOpenPastTheEndPaysNothingAndTheMissionFinishesByItself) {
    const auto mission = Running(10);
    Open();
    camp::PanelDispatch_Item_Search& view = View(mission);
    world().CountBullet(500);
    view.ClickFinishByBullet();
    camp::Popup_Dispatch_Finish& popup = *view.popupFinish;
    ASSERT_TRUE(popup.gameObject().activeSelf());
    Later(601.0);
    popup.ClickFinish();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(world().CountBullet(), 500);
    // The popup closes without touching the mission. The view's own check in the frames below ends
    // it, with finish and not finishByBullet, and opens no result.
    EXPECT_EQ(mission->state, State::active);
    driver().Run(31);
    EXPECT_EQ(mission->state, State::finish);
    EXPECT_FALSE(view.ctrDispatchResult->gameObject().activeSelf());
}

TEST_F(DispatchRunningTest, APopupWhoseMissionWentMeanwhilePaysNothingForTheMissionShownNow) {
    const auto first = Running(60);
    const auto second = Running(60);
    Open();
    camp::PanelDispatch_Item_Search& view = View(first);
    world().CountBullet(500);
    view.ClickFinishByBullet();
    camp::Popup_Dispatch_Finish& popup = *view.popupFinish;
    ASSERT_TRUE(popup.gameObject().activeSelf());
    // Cancelling the first mission refills the board, and the entry that showed it now shows the
    // second. The popup was opened for the first, so it must not charge for the other.
    board().ClickDispatchCancelOpen(EntryOf(first));
    board().ClickDispatchCancel();
    ASSERT_EQ(view.Mission(), second.get());
    popup.ClickFinish();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(world().CountBullet(), 500);
    EXPECT_EQ(second->state, State::active);
}

TEST_F(DispatchRunningTest, TheCancelButtonAsksTheBoard) {
    Own(1, 300)->stateDispatch = 1;
    const auto mission = Running(60, {300});
    Open();
    View(mission).ClickCancel();
    EXPECT_TRUE(board().objCancel->activeSelf());
    board().ClickDispatchCancel();
    EXPECT_TRUE(data().listDispatchItem.empty());
    EXPECT_EQ(world().listPlayer.back()->stateDispatch, 0);
}

TEST_F(DispatchRunningTest, TheDispatchLevelRisesForCapsUpToTen) {
    KeepSaves();
    Open();
    camp::PanelDispatchInfo& info = *board().gameObject().GetComponentInChildren<camp::PanelDispatchInfo>();
    struct Case {
        int level;
        int caps;
        int levelAfter;
        int capsAfter;
        const char* text;
        bool max;
    };
    // The cost is the level times 20. At level 1, 19 caps are one short and 20 just enough; at
    // level 9 the cost is 180, so 200 leave 20. Level 10 is the top, so 500 caps buy nothing there
    // although they cover the 200 shown.
    const std::vector<Case> cases = {
        {1, 19, 1, 19, "Lv.1", false},     {1, 20, 2, 0, "Lv.2", false},  {9, 200, 10, 20, "Lv.10", true},
        {10, 500, 10, 500, "Lv.10", true}, {5, 99, 5, 99, "Lv.5", false},
    };
    for (const Case& c : cases) {
        data().levelDispatch = c.level;
        world().CountCap(c.caps);
        info.SetData();
        EXPECT_EQ(info.cost, c.level * 20);
        EXPECT_EQ(info.textCostUpgrade->text(), std::to_string(c.level * 20));
        info.ClickUpagrade();
        EXPECT_EQ(data().levelDispatch, c.levelAfter) << c.level;
        EXPECT_EQ(world().CountCap(), c.capsAfter) << c.level;
        EXPECT_EQ(info.textLevel->text(), c.text) << c.level;
        EXPECT_EQ(info.objMax->activeSelf(), c.max) << c.level;
        EXPECT_EQ(info.objUpagrade->activeSelf(), !c.max) << c.level;
        EXPECT_EQ(info.btnUpgrade->interactable(), !c.max) << c.level;
        // Caps also stay unchanged at the top level, but there the limit is the reason and not a
        // lack of caps, so the message is not looked for.
        if (c.capsAfter == c.caps && c.level < 10) {
            EXPECT_EQ(BottomToast(), "병뚜껑이 부족합니다.") << c.level;
        }
        // A rise touches two saved sections, the level in one and the caps in the other, and both
        // must match memory after the click.
        if (c.levelAfter != c.level) {
            const auto dispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
            const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
            ASSERT_TRUE(dispatch && saved);
            EXPECT_EQ(dispatch->levelDispatch, c.levelAfter);
            EXPECT_EQ(saved->countCap, c.capsAfter);
        }
    }
}

}  // namespace
}  // namespace campz::test
