/*
 * Tests the mission manager: 26 standing groups that climb from level to level, and the two
 * missions of the day. Counters report running totals through the Update methods, which show a
 * notice once a target is reached; the Check methods claim a reached mission, and for a group this
 * opens its next level. Saved progress sits in listMissionInfo and listDailyMissionInfo, apart
 * from the working lists that SetData and LoadDailyMission rebuild from it. A change to saved
 * progress therefore shows in the working list only after such a rebuild.
 */
#include "game_state/missions/MgrMission.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "tables/mission_table.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

// Reads the target from the table, so the tests keep working when its numbers change. The row is
// used without a check, so the group and level must exist; levels run from 0 to 4.
int32_t Target(int32_t group, int32_t level) {
    return mission_table::Instance()
        .GetRow("Mission_" + std::to_string(group) + "_" + std::to_string(level))
        ->_check_count;
}

class Missions : public campz::test::GameManagerFixture {
protected:
    Missions() {
        // The saved levels have to be there before SetData, which picks each group's row by them.
        missions().InitMissionInfo();
        missions().SetData();
    }

    MgrMission& missions() { return *MgrMission::Instance(); }
    // Middle toasts shown so far (each sounds once).
    std::size_t Toasts() { return engine().System<platform::AudioSystem>().PlayCount("common_sfx_tooltip"); }
    std::string ToastTerm() { return toasts().locText->term(); }
    std::optional<std::string> ToastValue() { return toasts().locText->parameter("value01"); }

    // Today's missions, straight into the list, each with the given start count and its kind's target.
    void Today(std::vector<int32_t> kinds, int32_t startCount = 0) {
        // Only the working list changes here; the saved listDailyMissionInfo stays as it was.
        missions().listDailyMission.clear();
        for (const int32_t kind : kinds) {
            missions().listDailyMission.push_back(missions().LoadDailyMissionData(kind, startCount));
        }
    }
};

TEST_F(Missions, SetDataOpensEachGroupAtItsSavedLevelAndShowsFinishedGroupsCompleteOnTheirLastRow) {
    // Level 2 is still open, 5 means that all five levels are claimed, and 7 lies beyond that.
    // There is no row for 5 or 7, so both groups show row 4.
    missions().listMissionInfo = {{0, 2, 0}, {1, 5, 0}, {2, 7, 0}};  // a short list: the rest at level 0
    missions().SetData();
    ASSERT_EQ(missions().listMission.size(), 26u);
    ASSERT_EQ(missions().listMissionInfo.size(), 26u);
    auto& table = mission_table::Instance();
    EXPECT_EQ(missions().listMission[0].info, table.GetRow("Mission_0_2"));
    EXPECT_FALSE(missions().listMission[0].bComplete);
    for (const int group : {1, 2}) {
        EXPECT_TRUE(missions().listMission[group].bComplete);
        EXPECT_EQ(missions().listMission[group].info,
                  table.GetRow("Mission_" + std::to_string(group) + "_4"));
    }
    for (int group = 3; group < 26; ++group) {
        // The entries added to fill up the short list get their own position as id.
        EXPECT_EQ(missions().listMissionInfo[group].id, group);
        EXPECT_EQ(missions().listMission[group].info,
                  table.GetRow("Mission_" + std::to_string(group) + "_0"));
    }
}

TEST_F(Missions, ReachingATargetShowsOneNoticeWithTheGroupsTermAndTargetHeldFourSeconds) {
    const int32_t target = Target(1, 0);
    missions().UpdateMissionData(1, target - 1);
    EXPECT_EQ(Toasts(), 0u);
    missions().UpdateMissionData(1, target);
    EXPECT_EQ(Toasts(), 1u);
    // The text terms count from 1, so group 1 uses the term with 2.
    EXPECT_EQ(ToastTerm(), "Mission_2_Success");
    EXPECT_EQ(ToastValue(), std::to_string(target));
    EXPECT_FLOAT_EQ(toasts().dealyTime, 4.f);
    EXPECT_TRUE(missions().listMission[1].bShowNotice);

    // bShowNotice is already up for this level, so a higher total does not show the notice again.
    missions().UpdateMissionData(1, target + 1);
    EXPECT_EQ(Toasts(), 1u);
    // While that notice waits for its claim, kills no longer reach today's kill mission.
    Today({1});
    missions().UpdateMissionData(1, 1000);
    EXPECT_FALSE(missions().listDailyMission[0]->bShowNotice);

    // Reports outside the groups, or before the list exists, change nothing.
    missions().UpdateMissionData(26, 1'000'000);
    missions().UpdateMissionData(-1, 1'000'000);
    // With the list emptied, even a valid group number has no entry to reach.
    missions().listMission.clear();
    missions().UpdateMissionData(0, 1'000'000);
    EXPECT_EQ(Toasts(), 1u);
}

TEST_F(Missions, OnlyTheMappedGroupsFeedTheDailyMissionsAndKillsAndHeadHitsOnlyOnTheirDays) {
    // Indexed by group, each value is the daily kind that the group feeds: group 4 feeds kind 5,
    // group 14 feeds kind 4, group 6 feeds none. Only 15 values are given, and the other 11 groups
    // are left empty by the initialization.
    const std::optional<int32_t> feeds[26] = {
        0, 1, 2, 3, 5, 6, std::nullopt, std::nullopt, 7, std::nullopt, 8, 9, std::nullopt, std::nullopt, 4};
    for (const bool dayFlags : {true, false}) {
        for (int32_t kind = 0; kind < 10; ++kind) {
            for (int32_t group = 0; group < 26; ++group) {
                // Rebuilt for each report, because a notice still waiting on a group would keep
                // the report from the daily mission.
                missions().SetData();
                Today({kind}, -1'000'000);  // any report reaches the target
                missions().bCheckKill_Day = dayFlags;
                missions().bCheckVelkrast_Day = dayFlags;
                // Daily progress is the total less the start count, here 0 + 1,000,000.
                missions().UpdateMissionData(group, 0);
                // An empty optional equals no kind, so unmapped groups expect no notice. Kinds 1
                // and 2 also need their day's flag.
                const bool fed = feeds[group] == kind && (dayFlags || (kind != 1 && kind != 2));
                EXPECT_EQ(missions().listDailyMission[0]->bShowNotice, fed)
                    << "group " << group << " kind " << kind;
            }
        }
    }
}

TEST_F(Missions, TheDailyNoticeShowsOnceItsProgressReachesTheTarget) {
    world().groupInfo.totalCount_SavePlayer = 7;
    Today({9, 3});
    // Today gives both entries a start count of 0. CreateDailyMissionData takes it from the
    // world's counter instead, which stands at 7.
    missions().listDailyMission[1] = missions().CreateDailyMissionData(3);
    EXPECT_EQ(missions().listDailyMission[1]->startCount, 7);
    EXPECT_EQ(missions().listDailyMission[1]->totalCount, 1);
    // 7 - 7 = 0 falls short of the target of 1, and 8 - 7 = 1 reaches it.
    missions().UpdateDailyMissionData(3, 7);
    EXPECT_EQ(Toasts(), 0u);
    missions().UpdateDailyMissionData(3, 8);
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(ToastTerm(), "Daliy_Mission_4_Success");
    EXPECT_EQ(ToastValue(), "1");
    EXPECT_FLOAT_EQ(toasts().dealyTime, 4.f);
    missions().UpdateDailyMissionData(3, 9);
    EXPECT_EQ(Toasts(), 1u);
    // A kind that is not among today's.
    missions().UpdateDailyMissionData(5, 1000);
    EXPECT_EQ(Toasts(), 1u);
}

TEST_F(Missions, AClaimOpensTheNextLevelAndReportsItAtOnce) {
    const int32_t past = Target(3, 1) + 1;  // past level 0's and level 1's targets
    missions().UpdateMissionData(3, past);
    ASSERT_EQ(Toasts(), 1u);
    missions().CheckMissionData(3, Target(3, 0) - 1);  // short of the target: nothing
    EXPECT_EQ(missions().listMissionInfo[3].level, 0);

    // The claim moves the group to level 1 and reports the same total to it. That total is also
    // past level 1's target, so the second notice comes without another report from a counter.
    missions().CheckMissionData(3, past);
    EXPECT_EQ(missions().listMissionInfo[3].level, 1);
    EXPECT_EQ(missions().listMission[3].info, mission_table::Instance().GetRow("Mission_3_1"));
    EXPECT_EQ(Toasts(), 2u);
    // The new toast takes the place of the first one once that has moved away.
    engine().Step();
    EXPECT_EQ(ToastValue(), std::to_string(Target(3, 1)));
    EXPECT_TRUE(missions().listMission[3].bShowNotice);

    // A total short of the new target leaves the new level open without a notice.
    missions().CheckMissionData(3, past);
    EXPECT_EQ(missions().listMissionInfo[3].level, 2);
    EXPECT_FALSE(missions().listMission[3].bShowNotice);
    EXPECT_EQ(Toasts(), 2u);
}

TEST_F(Missions, TheFifthClaimIsLeftForThePanelToMarkCompleteAndStartUpShowsItComplete) {
    missions().listMissionInfo[3].level = 4;
    // Needed after the change of the saved level, so that the working entry holds row 4 before the
    // claim.
    missions().SetData();
    missions().CheckMissionData(3, Target(3, 4));
    // Level 5 stands for five claims and has no row of its own, so the entry keeps row 4.
    // bComplete stays false until SetData or the panel sets it.
    EXPECT_EQ(missions().listMissionInfo[3].level, 5);
    EXPECT_FALSE(missions().listMission[3].bComplete);
    EXPECT_EQ(missions().listMission[3].info, mission_table::Instance().GetRow("Mission_3_4"));
    missions().SetData();
    EXPECT_TRUE(missions().listMission[3].bComplete);
    EXPECT_EQ(missions().listMission[3].info, mission_table::Instance().GetRow("Mission_3_4"));
    // A complete group takes no further claim, however high the total, so the level cannot run
    // past 5.
    missions().CheckMissionData(3, 1'000'000);
    EXPECT_EQ(missions().listMissionInfo[3].level, 5);

    // A saved level past the last one, on an entry the panel has not marked: set back to the last.
    missions().listMissionInfo[4].level = 9;
    // An entry marked complete would turn the claim away before the level is looked at, so the
    // mark is taken off by hand.
    missions().listMission[4].bComplete = false;
    missions().CheckMissionData(4, 1'000'000);
    EXPECT_EQ(missions().listMissionInfo[4].level, 5);
    EXPECT_TRUE(missions().listMission[4].bComplete);
}

TEST_F(Missions, TodaysTwoMissionsAreDistinctKindsStartingAtTheirCountersTotals) {
    world().groupInfo.totalCount_SavePlayer = 7;
    world().groupInfo.totalCount_PlayHellMode = 2;
    missions().bCheckKill_Day = true;
    random->QueueRangeInt({3, 3});  // kind 3, then the fourth of the nine left: kind 4
    missions().InitDailyMission();
    ASSERT_EQ(missions().listDailyMission.size(), 2u);
    EXPECT_EQ(missions().listDailyMission[0]->id, 3);
    EXPECT_EQ(missions().listDailyMission[0]->startCount, 7);
    EXPECT_EQ(missions().listDailyMission[1]->id, 4);
    EXPECT_EQ(missions().listDailyMission[1]->startCount, 2);
    EXPECT_EQ(missions().listDailyMission[1]->totalCount, 3);
    // The flag was set before the draw. Drawing new missions sets it anew, and neither 3 nor 4 is
    // the kill kind.
    EXPECT_FALSE(missions().bCheckKill_Day);
    ASSERT_EQ(missions().listDailyMissionInfo.size(), 2u);
    EXPECT_EQ(missions().listDailyMissionInfo[0].id, 3);
    // For a daily mission the saved level field holds the start count, not a level: 7 rescued
    // survivors so far.
    EXPECT_EQ(missions().listDailyMissionInfo[0].level, 7);
    EXPECT_EQ(missions().listDailyMissionInfo[1].id, 4);
    EXPECT_EQ(missions().listDailyMissionInfo[1].level, 2);

    random->QueueRangeInt({1, 1});  // kind 1, then the second of those left: kind 2
    missions().InitDailyMission();
    EXPECT_TRUE(missions().bCheckKill_Day);
    EXPECT_TRUE(missions().bCheckVelkrast_Day);
    EXPECT_EQ(missions().listDailyMission[1]->id, 2);
    EXPECT_EQ(missions().listDailyMission[1]->totalCount, 100);

    // Queued numbers only show chosen pairs. A hundred seeds try the generator's own draws, where
    // the second must never repeat the first.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        random->Seed(seed);
        missions().InitDailyMission();
        EXPECT_NE(missions().listDailyMission[0]->id, missions().listDailyMission[1]->id);
    }

    // An unknown kind still gives a mission, with a start count of 0 and a target of 10, and not
    // null.
    const auto unknown = missions().CreateDailyMissionData(12);
    EXPECT_EQ(unknown->startCount, 0);
    EXPECT_EQ(unknown->totalCount, 10);
}

TEST_F(Missions, ADailyClaimIsSavedAndComesBackClaimedOnTheSameDay) {
    world().groupInfo.totalCount_Ad = 4;
    random->QueueRangeInt({9, 0});  // kinds 9 and 0
    missions().InitDailyMission();
    // The start count is 4, so a total of 8 is progress 4, one short, and the total of 9 below
    // makes the 5 that the claim needs.
    missions().CheckDailyMissionData(9, 8);  // 4 of 5
    EXPECT_FALSE(missions().listDailyMission[0]->bComplete);
    missions().CheckDailyMissionData(9, 9);
    EXPECT_TRUE(missions().listDailyMission[0]->bComplete);
    // The claim is also written to the saved entry, the only place from which LoadDailyMission can
    // restore it.
    EXPECT_EQ(missions().listDailyMissionInfo[0].stateMission, 1);
    EXPECT_EQ(missions().listDailyMissionInfo[1].stateMission, 0);

    // Emptying the working list stands for a restart: what comes back can only come from the saved
    // entries.
    missions().listDailyMission.clear();
    missions().LoadDailyMission();
    ASSERT_EQ(missions().listDailyMission.size(), 2u);
    EXPECT_TRUE(missions().listDailyMission[0]->bComplete);
    EXPECT_EQ(missions().listDailyMission[0]->startCount, 4);
    EXPECT_FALSE(missions().listDailyMission[1]->bComplete);
    // A claimed mission shows no notice any more.
    missions().UpdateDailyMissionData(9, 100);
    EXPECT_EQ(Toasts(), 0u);

    // Nothing saved: two new ones are drawn.
    missions().listDailyMissionInfo.clear();
    missions().LoadDailyMission();
    EXPECT_EQ(missions().listDailyMission.size(), 2u);
    EXPECT_EQ(missions().listDailyMissionInfo.size(), 2u);
}

TEST_F(Missions, TodaysMissionIsFoundAmongTheFirstTwoEntriesAlsoInAListOfOne) {
    Today({4});
    EXPECT_EQ(missions().GetDailyMissionData(4), missions().listDailyMission[0]);
    EXPECT_EQ(missions().GetDailyMissionData(5), nullptr);
    // The search ends after two entries, so kind 6 in third place is not found, and a shorter list
    // is searched only as far as it goes.
    Today({4, 5, 6});
    EXPECT_EQ(missions().GetDailyMissionData(5), missions().listDailyMission[1]);
    EXPECT_EQ(missions().GetDailyMissionData(6), nullptr);
    Today({});
    EXPECT_EQ(missions().GetDailyMissionData(4), nullptr);
}

TEST_F(Missions, TheSurvivorAndGroupCountersReportToTheirGroups) {
    struct Case {
        const char* name;
        int32_t group;
        std::function<void(World&)> prepare;  // one step short of the group's first target
        std::function<void(World&)> count;
    };
    const Case cases[] = {
        {"adverts", 11, [](World& w) { w.groupInfo.totalCount_Ad = Target(11, 0) - 1; },
         [](World& w) { w.groupInfo.AddCountAd(); }},
        {"serums", 12, [](World& w) { w.groupInfo.totalCount_UseSerum = Target(12, 0) - 1; },
         [](World& w) { w.groupInfo.AddCountUseSerum(); }},
        {"exiles", 13, [](World& w) { w.groupInfo.totalCount_ExilePlayer = Target(13, 0) - 1; },
         [](World& w) { w.groupInfo.AddCountExilePlayer(); }},
        {"hell mode", 14, [](World& w) { w.groupInfo.totalCount_PlayHellMode = Target(14, 0) - 1; },
         [](World& w) { w.groupInfo.AddCountPlayHellMode(); }},
        {"searches", 15, [](World& w) { w.groupInfo.totalCount_PlayerSearch = Target(15, 0) - 1; },
         [](World& w) { w.groupInfo.AddCountPlayerSearch(); }},
        {"promotions", 8, [](World& w) { w.groupInfo.totalCount_UpgradePlayer = Target(8, 0) - 1; },
         [](World& w) { w.listPlayer[0]->SetPlayerUpgrade(); }},
        {"survivor levels", 4, [](World& w) { w.listPlayer[0]->playerLevel = Target(4, 0); },
         [](World& w) { w.listPlayer[0]->AddPlayerLevel(); }},
        {"weapon levels", 5, [](World& w) { w.listPlayer[0]->playerWeaponLevel = Target(5, 0); },
         [](World& w) { w.listPlayer[0]->AddPlayerWeaponLevel(); }},
    };
    // The last three cases act on listPlayer[0], so a survivor has to be owned before they run.
    Own(0, 1)->playerGrade = 1;
    for (const Case& c : cases) {
        // Clears the notice of the case before, which would otherwise still be up and fail the
        // check over all groups.
        missions().SetData();
        c.prepare(world());
        c.count(world());
        // Going through all 26 groups also shows that a counter reports to no group but its own.
        for (int32_t group = 0; group < 26; ++group) {
            EXPECT_EQ(missions().listMission[group].bShowNotice, group == c.group)
                << c.name << ", group " << group;
        }
    }
}

}  // namespace
