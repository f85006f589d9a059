/*
 * Pays reward items into the world's counters and opens reward boxes by click, checking what an
 * opening costs, shows, counts and saves. The first test calls PayItem directly on an engine it
 * builds itself; the others go through ResultFixture, which opens the panel and clicks boxes by
 * index. Counters, bullets and saves live in shared world state, so the tests set a known value or
 * take a reading first and compare with it afterwards.
 */
#include "battle/result/ItemBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "tests/battle/result/ResultFixture.h"

namespace campz::test {
namespace {

using Counter = std::function<int32_t(const World&)>;

TEST(ItemBoxPayItem, EachItemIdAddsToItsCounterAndAnUnknownIdPaysNothing) {
    TempDir data;
    platform::Engine engine(ManualEngineConfig(data.path()));
    World& w = *World::Instance();
    // Holds a function that reads the counter, not a value, because the same counter is read
    // before and after the payments.
    struct Case {
        int32_t id;
        Counter counter;
    };
    // Row order matters: a row's position sets the amount it is paid, and a check further down
    // picks the row of item 108 by its index.
    const Case cases[] = {
        {101, [](const World& x) { return x.CountCap(); }},
        {102, [](const World& x) { return x.CountFood(); }},
        {103, [](const World& x) { return x.CountWater(); }},
        {104, [](const World& x) { return x.CountWood(); }},
        {105, [](const World& x) { return x.CountFuel(); }},
        {106, [](const World& x) { return x.CountParts(); }},
        {107, [](const World& x) { return x.CountSerum(); }},
        {108, [](const World& x) { return x.CountFence(); }},
        {201, [](const World& x) { return x.CountArmor(); }},
        {202, [](const World& x) { return x.CountBomb(); }},
        {203, [](const World& x) { return x.CountKnife(); }},
        {204, [](const World& x) { return x.CountCan(); }},
        {205, [](const World& x) { return x.CountCompensator(); }},
        {206, [](const World& x) { return x.CountMagazine(); }},
        {207, [](const World& x) { return x.CountScope(); }},
        {208, [](const World& x) { return x.CountGrip(); }},
        {301, [](const World& x) { return x.CountBattleBook(); }},
        {401, [](const World& x) { return x.CountUpgradeItem01(); }},
        {402, [](const World& x) { return x.CountUpgradeItem02(); }},
        {403, [](const World& x) { return x.CountUpgradeItem03(); }},
    };
    // Each item paid its own amount: every counter ends its item's amount higher, so none got two items.
    std::vector<int32_t> before;
    for (const Case& c : cases) {
        before.push_back(c.counter(w));
    }
    int32_t amount = 1;
    for (const Case& c : cases) {
        EXPECT_TRUE(ItemBox::PayItem(c.id, amount++)) << c.id;
    }
    // Row i was paid i + 1, so 101 got 1 and 403 got 20. If 102 also paid into the caps, that
    // counter would rise by 3 instead of 1.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].counter(w), before[i] + static_cast<int32_t>(i) + 1) << cases[i].id;
    }

    platform::LogCapture capture;
    EXPECT_FALSE(ItemBox::PayItem(109, 5));
    EXPECT_FALSE(ItemBox::PayItem(0, 5));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Item 109 names no counter"));
    // Index 7 is the row of item 108, which was paid 8. The refused id 109 lies next to it and
    // must not have added its 5 there. A row inserted above 108 would shift this index.
    EXPECT_EQ(w.CountFence(), before[7] + 8);
}

class RewardBoxes : public ResultFixture {};

TEST_F(RewardBoxes, FreeBoxesThenFiveSpecialBulletsABoxOrTheWarningWithTheBoxStayingClosed) {
    // With an argument CountBullet sets the stock, without one it reads it. Nine bullets pay for
    // one box (9 - 5 = 4) and fall short for a second.
    world().CountBullet(9);
    OpenBoxes();
    // Read after the boxes are ready, so saves made while opening the panel are left out.
    const std::size_t saves = countingWorld().saves.size();
    for (std::size_t i = 0; i < 3; ++i) {
        const int32_t water = world().CountWater();
        ASSERT_TRUE(Click(i)) << "free box " << i;
        // The loot is not fixed here, so the payout is checked only when a box happens to hold
        // water, item 103.
        if (Box(i).itemID == 103) {
            EXPECT_EQ(world().CountWater(), water + Box(i).itemCount);
        }
        EXPECT_TRUE(Box(i).fxBoom->activeSelf());
        EXPECT_FALSE(Box(i).button()->interactable()) << "a box opens once";
        EXPECT_TRUE(Box(i).boxAnim->GetBool(ItemBox::kOpenBool));
    }
    EXPECT_EQ(Played("play_explore_btn_boxopen"), 3u);
    EXPECT_EQ(panel().countItem, 3);
    EXPECT_EQ(world().CountBullet(), 9) << "free boxes cost nothing";
    EXPECT_FALSE(Click(0)) << "an opened box takes no click";

    ASSERT_TRUE(Click(3));
    EXPECT_EQ(world().CountBullet(), 4);
    EXPECT_EQ(Played("play_explore_btn_boxopen_bullet"), 1u);
    EXPECT_TRUE(Box(3).fxBoomGun->activeSelf());
    EXPECT_FALSE(Box(3).fxBoom->activeSelf());
    EXPECT_EQ(panel().countItem, 4);

    // Click tells whether the button took the click, not whether the box opened: it is true here
    // although the box refuses, but was false for the opened box 0.
    ASSERT_TRUE(Click(4));
    EXPECT_EQ(world().CountBullet(), 4) << "four bullets buy no box";
    EXPECT_EQ(toasts().bottomText->text(), ItemBox::kNoBulletsTerm);
    EXPECT_TRUE(Box(4).button()->interactable()) << "the box stays closed";
    EXPECT_EQ(panel().countItem, 4);
    // Three free openings and one paid one; the refused click adds no save.
    EXPECT_EQ(countingWorld().saves.size(), saves + 4) << "each opening saves at once";
}

TEST_F(RewardBoxes, ExactlyFiveBulletsBuyABoxAndLeaveNone) {
    world().CountBullet(5);
    OpenBoxes();
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(Click(i));
    }
    // The price follows the number of boxes already opened, not the position in the row: box 6 is
    // the fourth opened, so it costs 5 and leaves 5 - 5 = 0.
    ASSERT_TRUE(Click(6));
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(panel().countItem, 4);
}

TEST_F(RewardBoxes, AnItemOutsideTheTablePaysNothingButTheBoxCountsAndSaves) {
    OpenBoxes();
    // Set once the boxes are filled, because filling them writes the item ids.
    Box(0).itemID = 999;
    const std::size_t saves = countingWorld().saves.size();
    platform::LogCapture capture;
    ASSERT_TRUE(Click(0));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Item 999 names no counter"));
    EXPECT_EQ(panel().countItem, 1);
    EXPECT_EQ(countingWorld().saves.size(), saves + 1);
    EXPECT_FALSE(Box(0).button()->interactable());
}

TEST_F(RewardBoxes, BoxesWaitClosedUntilTheIntroFillsThemAndTheLockHoldsClicks) {
    // Opens the panel without waiting for the intro, so the state before the loot is decided can
    // be seen.
    Open();
    EXPECT_FALSE(Box(0).button()->interactable()) << "no box is clickable before the loot is decided";
    EXPECT_TRUE(panel().listSeletedItem.empty());
    Run(kIntroFrames);
    EXPECT_EQ(panel().listSeletedItem.size(), PanelSearchVictory::kBoxCount);
    for (std::size_t i = 0; i < PanelSearchVictory::kBoxCount; ++i) {
        EXPECT_TRUE(Box(i).button()->interactable());
        // Box i takes entry i of the list, so the two must keep the same order.
        EXPECT_EQ(Box(i).itemID, panel().listSeletedItem[i].item_id);
        EXPECT_FALSE(Box(i).textTitle->gameObject().activeSelf()) << "closed boxes hide their title";
        EXPECT_EQ(Box(i).itemImage->sprite(), "item_" + std::to_string(Box(i).itemID));
    }
    EXPECT_FALSE(panel().ctrSuffleBox->fxStartParticle->activeSelf());
    // The lock does not disable the button: the click still arrives, and the panel ignores it.
    panel().bLockBox = true;
    ASSERT_TRUE(Click(0));
    EXPECT_EQ(panel().countItem, 0) << "a locked panel opens no box";
    EXPECT_TRUE(Box(0).button()->interactable());
}

TEST_F(RewardBoxes, TheRowShakesByTheRandomSourceWhileItShakes) {
    OpenBoxes();
    CtrSuffleBox& row = *panel().ctrSuffleBox.get();
    row._isShaking = true;
    row.shakePower = 10.f;
    // Queued before the step that draws it. The offset is the drawn vector times shakePower, from
    // the initial position: 0.5 * 10 = 5 and -0.25 * 10 = -2.5.
    random->QueueInsideUnitSphere({platform::Vector3{0.5f, -0.25f, 0.f}});
    // Tilted first, so the zero angle below proves that the step straightens the box.
    Box(2).transform().localEulerZ(30.f);
    engine().Step();
    const platform::Vector3 at = row.transform().localPosition();
    EXPECT_FLOAT_EQ(at.x - row.initialPosition.x, 5.f);
    EXPECT_FLOAT_EQ(at.y - row.initialPosition.y, -2.5f);
    EXPECT_EQ(Box(2).transform().localEulerZ(), 0.f) << "the boxes stay upright";
}

}  // namespace
}  // namespace campz::test
