/*
 * Checks how dispatch offers are drawn, rerolled, marked and timed, and when the survivor book has
 * a reward to claim. Most draw tests queue the random results in the order the code asks for them
 * and then compare the bounds it asked with, so adding, dropping or swapping a draw breaks them.
 * Timer tests write an end time into the preferences relative to the current time and ask whether
 * something is due. The book fixture builds on the dispatch one to reuse its timer helper and its
 * local time zone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/util/StoredDate.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"
#include "tables/dispatch_map_table.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using Bounds = std::vector<std::pair<int32_t, int32_t>>;

// Supplies default-made offers and stored timers, so that a test can set up a state without going
// through the draws that normally lead to it.
class Dispatch : public campz::test::GameStateFixture {
protected:
    Dispatch() {
        // Timers compare with the local clock: a zone away from UTC shows they do.
        clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(platform::TimeSpan::FromHours(9)));
    }

    MgrData& data() { return *MgrData::Instance(); }

    // Offers of the given count, straight into the list.
    void Offers(int count) {
        // Replaces whatever the list held and makes no random draw, so queued values stay
        // untouched.
        data().listDispatchItem.clear();
        for (int offer = 0; offer < count; ++offer) {
            data().listDispatchItem.push_back(std::make_shared<DispatchItemInfo>());
        }
    }

    // The preference under key ends `secondsAgo` seconds before now (a negative count: after now).
    static void EndedAgo(const std::string& key, double secondsAgo) {
        // The sign is turned round here: 3600 stores a time one hour in the past, -1 a time one
        // second ahead. Fractions such as 10799.5 keep their milliseconds.
        StoredDate::SetLocal(key, platform::Time::Now().AddMilliseconds(-secondsAgo * 1000.0));
    }
};

TEST_F(Dispatch, ANewOfferGoesToADestinationDrawnByRateWithinItsRowsRanges) {
    const auto& rows = dispatch_map_table::Instance().Rows;
    int32_t total = 0;
    for (const auto& row : rows) {
        total += row._rate;
    }
    // Asserted first because the draws below are read off the running sum of the rates. Row 0
    // covers 0 to 949, so 950 is the first draw of row 1, and 9399 is the last draw of row 19.
    ASSERT_EQ(total, 9400);
    // (weight draw, destination row)
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},     {949, 0},   {950, 1},   {6799, 9},
                                                 {6800, 10}, {8399, 17}, {8400, 18}, {9399, 19}};
    for (const auto& [draw, destination] : cases) {
        const auto& row = rows[static_cast<std::size_t>(destination)];
        // Without this the list would still hold the draws of the earlier cases, and the
        // comparison below expects exactly one offer's seven.
        random->ClearBounds();
        // weight, infection, minutes, difficulty (1), need (2), weapon types
        random->QueueRangeInt({draw, row._fail_max_rate, row._time_min, 0, 2, 1, 1});
        data().CreateDispatchItem();
        const DispatchItemInfo& item = *data().listDispatchItem.back();
        EXPECT_EQ(item.indexMap, destination) << draw;
        EXPECT_EQ(item.state, DispatchItemState::ready);
        EXPECT_EQ(item.rateInfection, row._fail_max_rate);
        EXPECT_EQ(item.timeDispatch, row._time_min);
        EXPECT_EQ(item.levelDifficulty, 1);
        // The list grows by one offer per case, so the expected index follows from its size.
        EXPECT_EQ(item.indexItem, static_cast<int32_t>(data().listDispatchItem.size()) - 1);
        // Both ends of the infection and time ranges can be drawn.
        EXPECT_EQ(random->intBounds, (Bounds{{0, 9400},
                                             {row._fail_min_rate, row._fail_max_rate + 1},
                                             {row._time_min, row._time_max + 1},
                                             {0, 1000},
                                             {2, 4},
                                             {0, 4},
                                             {0, 4}}))
            << draw;
    }
    // Nothing left in the queue means that each offer used up the values scripted for it.
    EXPECT_EQ(random->pending(), 0u);
}

TEST_F(Dispatch, TheWeaponCountsSumToTheDrawnNeed) {
    // In order: weight 0, infection 25, minutes 10, difficulty draw 999 (which gives 2), need 3,
    // then one weapon type per needed survivor. Types 0, 3 and 3 put one in the first count and
    // two in the fourth.
    random->QueueRangeInt({0, 25, 10, 999, 3, 0, 3, 3});
    data().CreateDispatchItem();
    const DispatchItemInfo& item = *data().listDispatchItem.back();
    EXPECT_EQ(item.levelDifficulty, 2);
    EXPECT_EQ(item.countWeapon01, 1);
    EXPECT_EQ(item.countWeapon02, 0);
    EXPECT_EQ(item.countWeapon03, 0);
    EXPECT_EQ(item.countWeapon04, 2);
    EXPECT_EQ(item.GetCount_NeedPlayer(), 3);

    // Seeded draws: every offer needs what its difficulty allows, spread over the four types.
    random->Seed(99);
    for (int offer = 0; offer < 200; ++offer) {
        data().CreateDispatchItem();
        const DispatchItemInfo& drawn = *data().listDispatchItem.back();
        EXPECT_GE(drawn.GetCount_NeedPlayer(), 2);
        EXPECT_LE(drawn.GetCount_NeedPlayer(), 4);  // level 1: difficulty 1 or 2
    }
}

TEST_F(Dispatch, ARerollRefillsTheSameRecordInItsPlaceByTheSameDraws) {
    Offers(3);
    const std::shared_ptr<DispatchItemInfo> second = data().listDispatchItem[1];
    second->indexItem = 1;
    // A leftover need that would show: if it were not cleared, the type draw 0 below would make it
    // 6 instead of 1.
    second->countWeapon01 = 5;
    const auto& row = dispatch_map_table::Instance().Rows[19];
    // Weight 9399 selects row 19, the difficulty draw 999 gives 2, and the need of 3 is spread by
    // types 2, 2 and 0: two in the third count, one in the first.
    random->QueueRangeInt({9399, row._fail_min_rate, row._time_max, 999, 3, 2, 2, 0});
    ASSERT_TRUE(data().RollDispatchItem(*second));
    EXPECT_EQ(data().listDispatchItem.size(), 3u);
    // Compares pointers, not contents: the reroll must fill the existing record, so that whoever
    // holds it sees the new offer.
    EXPECT_EQ(data().listDispatchItem[1], second);
    EXPECT_EQ(second->indexItem, 1);
    EXPECT_EQ(second->state, DispatchItemState::ready);
    EXPECT_EQ(second->indexMap, 19);
    EXPECT_EQ(second->rateInfection, row._fail_min_rate);
    EXPECT_EQ(second->timeDispatch, row._time_max);
    EXPECT_EQ(second->levelDifficulty, 2);
    // The old needs are cleared before the new ones are drawn.
    EXPECT_EQ(second->countWeapon01, 1);
    EXPECT_EQ(second->countWeapon03, 2);
    EXPECT_EQ(second->GetCount_NeedPlayer(), 3);
}

// The cases sit on both sides of the band edges: at level 1, 899 still gives 1 and 900 gives 2.
// Levels below 1 do not fall back to level 1: level 0 with draw 930 gives 7, as level 12 does.
TEST_F(Dispatch, TheDifficultyIsTheBandOfTheDrawInTheRowOfTheDispatchLevel) {
    // (level, draw, difficulty)
    const int32_t cases[][3] = {
        {1, 0, 1},   {1, 899, 1},  {1, 900, 2},  {1, 999, 2},  {2, 769, 1},  {2, 770, 2}, {2, 919, 2},
        {2, 920, 3}, {3, 939, 3},  {3, 940, 4},  {4, 949, 4},  {4, 950, 5},  {5, 959, 5}, {5, 960, 6},
        {6, 969, 6}, {6, 970, 7},  {7, 359, 1},  {7, 360, 2},  {8, 949, 6},  {8, 950, 7}, {9, 939, 6},
        {9, 940, 7}, {12, 269, 1}, {12, 270, 2}, {12, 929, 6}, {12, 930, 7}, {0, 930, 7}, {-3, 269, 1},
    };
    for (const auto& [level, draw, difficulty] : cases) {
        data().levelDispatch = level;
        random->ClearBounds();
        random->QueueRangeInt({draw});
        EXPECT_EQ(data().GetDifficultDispatch(), difficulty) << level << " " << draw;
        // The draw has the same range at each tested level; the level changes only how it is read.
        EXPECT_EQ(random->intBounds, (Bounds{{0, 1000}}));
    }
}

// Only the requested range is checked, not the drawn number. The upper bound is exclusive, so 2 to
// 3 survivors is asked for as {2, 4}. Difficulties 0 and 8 use the range of 7.
TEST_F(Dispatch, EachDifficultyNeedsSurvivorsFromItsOwnRange) {
    // (difficulty, fewest, most)
    const int32_t cases[][3] = {{1, 2, 3}, {2, 2, 4}, {3, 3, 5}, {4, 4, 6}, {5, 5, 7},
                                {6, 6, 8}, {7, 7, 9}, {0, 7, 9}, {8, 7, 9}};
    for (const auto& [difficulty, fewest, most] : cases) {
        random->ClearBounds();
        MgrData::GetCount_NeedPlayer(difficulty);
        EXPECT_EQ(random->intBounds, (Bounds{{fewest, most + 1}})) << difficulty;
    }
}

TEST_F(Dispatch, TheFirstSettingLeavesThreeReadyOffersAndNoSurvivorAway) {
    // One survivor starts out marked away and five offers are already in the list, so both the
    // clearing and the replacement have something to change.
    Own(0, 10)->stateDispatch = 1;
    Own(1, 11);
    Offers(5);
    data().FirstDispatchSetting();
    ASSERT_EQ(data().listDispatchItem.size(), 3u);
    for (std::size_t offer = 0; offer < 3; ++offer) {
        EXPECT_EQ(data().listDispatchItem[offer]->state, DispatchItemState::ready);
        EXPECT_EQ(data().listDispatchItem[offer]->indexItem, static_cast<int32_t>(offer));
    }
    for (const auto& survivor : world().listPlayer) {
        EXPECT_EQ(survivor->stateDispatch, 0);
    }
}

TEST_F(Dispatch, OnlyOwnedSurvivorsThatAnOfferListsAreMarkedAway) {
    Own(0, 10);
    // Marked away but listed by no offer, so the reset has to clear this one, while 10 and 12 have
    // to be marked.
    Own(1, 11)->stateDispatch = 1;
    Own(2, 12);
    Offers(2);
    data().listDispatchItem[0]->listPlayer = {10, 99};  // 99: exiled
    data().listDispatchItem[1]->listPlayer = {12};
    data().ResetDispatchStateInfo();
    EXPECT_EQ(world().listPlayer[0]->stateDispatch, 1);
    EXPECT_EQ(world().listPlayer[1]->stateDispatch, 0);
    EXPECT_EQ(world().listPlayer[2]->stateDispatch, 1);
}

// The wait is 10800 seconds for each offer missing from five: 10800 with four offers, 21600 with
// three, 54000 with none. With five or more the answer is yes whatever the timer holds.
TEST_F(Dispatch, ANewOfferIsDueOnceThreeHourStepsSinceTheTimerWouldFillFive) {
    struct Case {
        int offers;
        std::optional<double> secondsAgo;  // none: the timer holds "empty"
        bool due;
    };
    // The fractional cases pin the rounding to whole seconds: 10799.5 counts as 10800 and is due,
    // 10798.5 is not. Times still ahead and an "empty" timer are not due while offers are missing.
    const Case cases[] = {
        {5, std::nullopt, true}, {6, -3600, true},         {3, 21600, true},  {3, 21599, false},
        {4, 1, false},           {4, 10800, true},         {4, 10799, false}, {4, 10799.5, true},
        {4, 10798.5, false},     {0, 54000, true},         {0, 53999, false}, {4, -20000, false},
        {4, 0, false},           {3, std::nullopt, false}, {4, 1e9, true},
    };
    for (const Case& c : cases) {
        Offers(c.offers);
        if (c.secondsAgo) {
            EndedAgo("startTime_Dispatch", *c.secondsAgo);
        } else {
            StoredDate::SetLocal("startTime_Dispatch", std::nullopt);
        }
        EXPECT_EQ(data().Check_DispatchList(), c.due) << c.offers << " offers, " << c.secondsAgo.value_or(-1);
    }
    // With four offers the answer depends on the timer, so a missing key and unreadable text must
    // both count as not due.
    Offers(4);
    engine().preferences().DeleteKey("startTime_Dispatch");
    EXPECT_FALSE(data().Check_DispatchList());
    engine().preferences().SetString("startTime_Dispatch", "garbage");
    EXPECT_FALSE(data().Check_DispatchList());
}

// Gets the clock zone and the timer helper by inheritance; the dispatch tests themselves do not
// run again for it.
class Book : public Dispatch {
protected:
    void OwnAll(std::initializer_list<int32_t> ids) {
        for (const int32_t id : ids) {
            Own(id);
        }
    }
    bool Check() { return data().Check_BookListReward(); }
};

TEST_F(Book, APageClaimableOrCompleteOrPastItsCoolDownIsABookReward) {
    EXPECT_FALSE(Check());
    data().listBookSubRewardInfo.assign(20, 0);
    EXPECT_FALSE(Check());
    data().listBookSubRewardInfo[3] = 1;
    EXPECT_TRUE(Check());

    // A cooling page: due from the second its cool-down ends.
    data().listBookSubRewardInfo[3] = 2;
    // State 2 without a stored end time is not a reward; the timer has to exist and have passed.
    EXPECT_FALSE(Check());
    EndedAgo("startTime_BookItem_3", -1);
    EXPECT_FALSE(Check());
    EndedAgo("startTime_BookItem_3", 0);
    EXPECT_TRUE(Check());
    EndedAgo("startTime_BookItem_3", 3600);
    EXPECT_TRUE(Check());
    StoredDate::SetLocal("startTime_BookItem_3", std::nullopt);
    EXPECT_FALSE(Check());
    engine().preferences().SetString("startTime_BookItem_3", "12ab");
    EXPECT_FALSE(Check());

    // An incomplete page whose four survivors are all owned (book 0: 18, 2, 0 and 4).
    OwnAll({18, 2, 0});
    // Three of the four survivors are not enough for the page.
    EXPECT_FALSE(Check());
    OwnAll({4});
    EXPECT_TRUE(Check());
    data().listBookSubRewardInfo[0] = 2;  // claimed: its survivors count no more
    EXPECT_FALSE(Check());
    // Pages past the end of a short list count as incomplete.
    data().listBookSubRewardInfo.resize(1);
    // Page 0 is still claimed and the pages after it now read as incomplete, but none of those has
    // all its survivors yet.
    EXPECT_FALSE(Check());
    OwnAll({25, 23, 10, 11});  // book 1
    EXPECT_TRUE(Check());
}

TEST_F(Book, TheNextCollectionMilestoneNeedsTenMoreDistinctSurvivors) {
    // With each page claimed and no timer stored, only the survivor count can make the check true.
    data().listBookSubRewardInfo.assign(20, 2);  // no page counts
    // Ten distinct survivors, no book complete, one of them twice.
    OwnAll({18, 2, 0, 25, 23, 10, 34, 29, 20, 36, 36});
    EXPECT_TRUE(Check());
    // With one milestone claimed the next one lies at 20. The nine below bring the distinct count
    // from 10 to 19, and survivor 28 makes it 20.
    data().stateBookReward_PlayerCount = 1;
    EXPECT_FALSE(Check());
    OwnAll({62, 31, 12, 13, 3, 16, 17, 21, 37});
    EXPECT_FALSE(Check());
    OwnAll({28});
    EXPECT_TRUE(Check());
}

}  // namespace
