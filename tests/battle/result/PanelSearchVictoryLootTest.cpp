/*
 * Checks how the victory panel fills its boxes from the map's loot table, and the experience it
 * pays on opening. Open shows the panel and loads the table, while the boxes are rolled later,
 * during Run(kIntroFrames). Queued random numbers and changes to the table or the tutorial step
 * therefore go in before that run. The queue is used up in order, so each number must match the
 * draw it is meant for, and intBounds records the range asked for in each draw. A normal roll
 * takes the fixed rewards first and then, for each further box, a rate draw followed by a count
 * draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_state/skills/MgrSkill.h"
#include "platform/Log.h"
#include "tests/battle/result/ResultFixture.h"

namespace campz::test {
namespace {

using Bounds = std::pair<int32_t, int32_t>;
// The upper bound is exclusive, so a loot draw gives 1 to 9999. Queued numbers replace the draw
// without regard to these bounds.
constexpr Bounds kLootDraw{1, 10000};

class VictoryLoot : public ResultFixture {
protected:
    // Item ids in box order, with the fixed rewards in front. The list is shorter than kBoxCount
    // when a box was left out.
    std::vector<int32_t> BoxItems() {
        std::vector<int32_t> items;
        for (const MapRewardItemData& entry : panel().listSeletedItem) {
            items.push_back(entry.item_id);
        }
        return items;
    }
    // The id serves both as the text key and, parsed, as the number in the data, so it must be
    // numeric.
    void Skill(const char* id, float value) {
        MgrSkill::Instance()->skillDatas.emplace(id, SkillData(std::stoi(id), value, 0.f, 0.f));
    }
};

TEST_F(VictoryLoot, FreeBoxesByModeAndTheBattleExperiencePaidOnceAndShown) {
    struct Case {
        BattleMode_Type mode;
        int32_t free;
    };
    for (const Case c : {Case{BattleMode_Type::SearchMode, 3}, Case{BattleMode_Type::StageMode, 1},
                         Case{BattleMode_Type::ArcadeMode, 0}}) {
        world().battleType = c.mode;
        world().countEnermyKill = 12;
        MgrData::Instance()->stageMode_KillCount = 30;
        // The world lives on through the three rounds, so the paid mark is cleared to make the
        // whole amount due again.
        world().battleExpPaid = 0;
        // The kills are set to the number the mode should count just long enough to compute the
        // expected experience. Back at 12, a stage battle reaches 30 only if the panel copies the
        // stage record before it pays.
        world().countEnermyKill = c.mode == BattleMode_Type::StageMode ? 30 : 12;
        const int32_t owed = world().GetAddExp();
        world().countEnermyKill = 12;
        const int32_t before = world().Exp();
        const std::size_t saves = countingWorld().saves.size();
        PanelSearchVictory& p = Open();
        EXPECT_EQ(p.totalCountItem, c.free);
        EXPECT_EQ(world().countEnermyKill, c.mode == BattleMode_Type::StageMode ? 30 : 12)
            << "a stage battle's kills come from the stage record";
        EXPECT_GT(owed, 0);
        EXPECT_EQ(p.exp, owed);
        EXPECT_EQ(world().Exp(), before + owed);
        EXPECT_EQ(p.textExp->text(), std::to_string(owed));
        EXPECT_EQ(p.textTotalCount->text(), std::to_string(c.free));
        EXPECT_EQ(p.textCount->text(), "0");
        EXPECT_GT(countingWorld().saves.size(), saves) << "the experience is saved";
    }
}

TEST_F(VictoryLoot, ExperienceATimeOutPanelPaidIsNotPaidAgain) {
    // Everything owed is marked as paid, which leaves a remainder of zero to add and to show.
    world().battleExpPaid = world().GetAddExp();
    const int32_t before = world().Exp();
    PanelSearchVictory& p = Open();
    EXPECT_EQ(p.exp, 0);
    EXPECT_EQ(world().Exp(), before);
    EXPECT_EQ(p.textExp->text(), "0") << "the screen shows what it paid";
}

TEST_F(VictoryLoot, HellTablesOnlyForASearchOnTheDaysBossMap) {
    // The boss map matches in both rounds, so the battle mode alone decides between the tables.
    MgrData::Instance()->mapIdBoss = 101;
    for (const BattleMode_Type mode : {BattleMode_Type::SearchMode, BattleMode_Type::StageMode}) {
        world().battleType = mode;
        const bool hell = mode == BattleMode_Type::SearchMode;
        PanelSearchVictory& p = Open();
        EXPECT_EQ(p.bHellMode, hell);
        EXPECT_EQ(p.listItemData.size(), hell ? 17u : 16u) << "the hell twin adds the battle manual";
        // Drops the ranges recorded while opening, so that index 0 is the first draw of the box
        // roll.
        random->ClearBounds();
        Run(kIntroFrames);
        ASSERT_GE(random->intBounds.size(), 3u);
        if (hell) {
            // The range 30 to 151 gives 30 to 150. The badge's range 1 to 2 can give nothing but
            // 1, yet it still takes a draw, which moves the first loot draw to index 2.
            EXPECT_EQ(random->intBounds[0], Bounds(30, 151)) << "hell water, both ends";
            EXPECT_EQ(random->intBounds[1], Bounds(1, 2)) << "the bronze badge";
            EXPECT_EQ(random->intBounds[2], kLootDraw);
            EXPECT_EQ(BoxItems()[0], 103);
            EXPECT_EQ(BoxItems()[1], 401);
        } else {
            EXPECT_EQ(random->intBounds[0], Bounds(10, 51)) << "plain water, both ends";
            EXPECT_EQ(random->intBounds[1], kLootDraw);
            EXPECT_EQ(BoxItems()[0], 103);
        }
        EXPECT_EQ(p.listSeletedItem.size(), PanelSearchVictory::kBoxCount);
    }
}

// Traces five queued numbers. 50 is the fixed water, x1.2 = 60. 801 picks water and 30 is its
// count, x1.2 = 36. 9951 picks item 208 and 2 is its count, 2.4 cut to 2. A fixed count may reach
// count_max, as its upper bound is raised by one; a loot count uses count_max itself as the
// exclusive bound.
TEST_F(VictoryLoot, FixedCountsTakeBothEndsLootCountsStopBeforeTheTopAndBothAreAdjusted) {
    world().LevelCar(1);
    Open();
    // Fixed water 50, then water drawn at 801 with 30, a battle manual-free row, then the rest seeded.
    random->QueueRangeInt({50, 801, 30, 9951, 2});
    random->ClearBounds();
    Run(kIntroFrames);
    ASSERT_GE(random->intBounds.size(), 5u);
    EXPECT_EQ(random->intBounds[0], Bounds(10, 51));
    EXPECT_EQ(random->intBounds[1], kLootDraw);
    EXPECT_EQ(random->intBounds[2], Bounds(10, 50)) << "the loot count never draws count_max";
    // Index 3 is the rate draw that gave 9951; index 4 is the count for item 208, so 1 or 2 with a
    // count_max of 3.
    EXPECT_EQ(random->intBounds[4], Bounds(1, 3));
    const auto& boxes = panel().listSeletedItem;
    EXPECT_EQ(boxes[0].count, 60) << "50 with the vehicle's 20 %";
    EXPECT_EQ(boxes[1].item_id, 103);
    EXPECT_EQ(boxes[1].count, 36);
    EXPECT_EQ(boxes[2].item_id, 208);
    EXPECT_EQ(boxes[2].count, 2) << "2 x 1.2 truncated";
    EXPECT_EQ(Box(1).textTitle->text(), "식수 x36");
    EXPECT_EQ(Box(1).itemCount, 36);
}

TEST_F(VictoryLoot, CountAdjustmentBySearchLevelsSkillsAndTheVehicleInSinglePrecision) {
    World& w = world();
    auto grade2 = std::make_shared<PlayerInfo>();
    grade2->playerGrade = 2;
    w.listPlayer.push_back(grade2);
    struct Case {
        const char* name;
        int32_t item;
        int32_t count;
        int32_t expected;
    };
    w.LevelFindFood(3);
    w.LevelFindParts(1);
    w.LevelCar(1);
    Skill("2302", 5.9f);
    Skill("9902", 0.5f);
    const Case cases[] = {
        {"food: x1.3, +5, x1.2", 102, 20, 37},
        {"water without its level or skill: the vehicle only", 103, 20, 24},
        {"parts: x1.1, then x2 x1.5 in one truncation, x1.2", 106, 10, 39},
        {"bronze badge: no vehicle bonus", 401, 1, 1},
        {"gold badge", 403, 3, 3},
        {"battle manual", 301, 2, 2},
        {"battle suit: the vehicle bonus", 201, 10, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelSearchVictory::AdjustCount(c.item, c.count), c.expected) << c.name;
    }
    w.LevelCar(0);
    EXPECT_EQ(PanelSearchVictory::AdjustCount(201, 10), 10) << "no vehicle, no bonus";
}

TEST_F(VictoryLoot, SerumIsDrawnAgainWhileMoreThanFiveAreHeldButAFixedSerumStays) {
    world().CountSerum(6);
    Open();
    // 20 is the fixed water and 9350 hits serum, which is thrown away. 801 must then be read as a
    // new rate draw and 30 as its count. Had the discarded serum drawn a count, 801 would have
    // been used up there.
    random->QueueRangeInt({20, 9350, 801, 30});
    random->ClearBounds();
    Run(kIntroFrames);
    EXPECT_EQ(random->intBounds[1], kLootDraw);
    EXPECT_EQ(random->intBounds[2], kLootDraw) << "the serum draw is discarded without a count";
    EXPECT_EQ(panel().listSeletedItem[1].item_id, 103);
    EXPECT_EQ(panel().listSeletedItem[1].count, 30);
    const std::vector<int32_t> items = BoxItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), 107), 0);

    // Six serums are still held, so this map shows that the limit applies to loot draws and not to
    // fixed rewards.
    world().mapID = 201;
    Open();
    Run(kIntroFrames);
    EXPECT_EQ(BoxItems()[0], 107) << "map 201's fixed serum";
    EXPECT_EQ(BoxItems()[1], 104);

    world().mapID = 101;
    world().CountSerum(5);
    Open();
    // With five held the limit is not passed: 9350 keeps the serum and 2 becomes its count.
    random->QueueRangeInt({20, 9350, 2});
    Run(kIntroFrames);
    EXPECT_EQ(BoxItems()[1], 107) << "five serums held: serum is kept";
}

TEST_F(VictoryLoot, TutorialStepsFillEveryBoxWithTheirItemWithoutAdjustment) {
    // Search and vehicle bonuses are switched on so that an adjustment would show: 11 water would
    // become 13.
    world().LevelFindFood(3);
    world().LevelCar(1);
    struct Case {
        int32_t step;
        int32_t item;
    };
    for (const Case c : {Case{5, 103}, Case{10, 102}, Case{15, 103}, Case{20, 104}}) {
        MgrTutorial::Instance()->indexTutorial = c.step;
        Open();
        // One number for each of the seven boxes. They are all counts, since the tutorial makes no
        // rate draw and gives no fixed reward first.
        random->QueueRangeInt({11, 12, 13, 14, 15, 16, 17});
        random->ClearBounds();
        Run(kIntroFrames);
        ASSERT_EQ(panel().listSeletedItem.size(), PanelSearchVictory::kBoxCount) << c.step;
        for (std::size_t i = 0; i < PanelSearchVictory::kBoxCount; ++i) {
            EXPECT_EQ(panel().listSeletedItem[i].item_id, c.item) << c.step;
            EXPECT_EQ(panel().listSeletedItem[i].count, 11 + static_cast<int32_t>(i)) << "no bonus";
            EXPECT_EQ(random->intBounds[i], Bounds(10, 50)) << "drawn as a loot count";
        }
    }
}

TEST_F(VictoryLoot, ADrawThatFindsNoEntryLeavesItsBoxOutWithAnError) {
    Open();
    // 20 is the fixed water. The 0 lies below the lowest rate of 1, so no entry holds it.
    random->QueueRangeInt({20, 0});
    platform::LogCapture capture;
    Run(kIntroFrames);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "holds the draw 0: the box is left out"));
    EXPECT_EQ(panel().listSeletedItem.size(), PanelSearchVictory::kBoxCount - 1);
    // The list closes the gap: the second roll failed, but the later items move up and the last
    // box is the one left without an item.
    EXPECT_FALSE(Box(6).gameObject().activeSelf()) << "the empty box is not shown";
    EXPECT_TRUE(Box(5).button()->interactable());
}

TEST_F(VictoryLoot, OnlySerumToDrawWhileSerumIsSkippedStopsTheRollsWithAnError) {
    world().CountSerum(6);
    PanelSearchVictory& p = Open();
    MapRewardItemData serum;
    serum.item_id = 107;
    serum.count_min = 1;
    serum.count_max = 3;
    serum.rate_min = 1;
    serum.rate_max = 10000;
    // Set after Open, which loads the map's own table. This one entry covers the whole draw range,
    // so with six serums held each new draw would hit serum again, and the roll has to give up
    // rather than repeat for ever.
    p.listItemData = {serum};
    platform::LogCapture capture;
    Run(kIntroFrames);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "has no loot but serum"));
    EXPECT_EQ(BoxItems(), std::vector<int32_t>{103}) << "the fixed reward only";
}

TEST_F(VictoryLoot, ATutorialMapWithoutTheTutorialsItemFillsNoBox) {
    MgrTutorial::Instance()->indexTutorial = 20;
    PanelSearchVictory& p = Open();
    // Removes the item that step 20 asks for. Nothing else takes its place, not even the map's
    // fixed reward, so the list ends up empty.
    std::erase_if(p.listItemData, [](const MapRewardItemData& e) { return e.item_id == 104; });
    platform::LogCapture capture;
    Run(kIntroFrames);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "has no loot of item 104 for the tutorial"));
    EXPECT_TRUE(p.listSeletedItem.empty());
    EXPECT_FALSE(Box(0).gameObject().activeSelf());
}

// Both ends of a rate range belong to its entry, as 1 and 10000 are found here. A rate outside the
// table or an id the plain table lacks gives null, so a caller must check before using the result.
TEST_F(VictoryLoot, FindersTakeTheFirstEntryHoldingTheRateOrTheId) {
    PanelSearchVictory& p = Open();
    ASSERT_NE(p.FindMapRewardItemData(1), nullptr);
    EXPECT_EQ(p.FindMapRewardItemData(1)->item_id, 101);
    EXPECT_EQ(p.FindMapRewardItemData(10000)->item_id, 208);
    EXPECT_EQ(p.FindMapRewardItemData(0), nullptr);
    EXPECT_EQ(p.FindMapRewardItemDataById(105)->count_max, 3);
    EXPECT_EQ(p.FindMapRewardItemDataById(401), nullptr);
}

}  // namespace
}  // namespace campz::test
