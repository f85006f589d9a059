/*
 * Exercises the survivor list: its rows, slot purchases for bullets, level-ups, healing, leader
 * choice and sliding in and out. SetUp gives three survivors and five slots, and Open() creates
 * the list on the lobby canvas and lets its entrance finish. Tests click through a row or its
 * level-up block and then compare the row, the list's counters, the world and the stored save.
 * World changes that bypass the rows are followed by UpdatePlayerList before the rows are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/recruit/PanelPlayerSearch.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/PanelPlayer.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "camp/survivors/PanelPlayer_Item.h"
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"
#include "camp/widgets/GradeFace.h"
#include "game_state/resources/ResourcePool.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/UICanvasView.h"

namespace campz::test {
namespace {

using camp::PanelPlayer;
using camp::PanelPlayer_Item;
using camp::SurvivorActions;

class SurvivorListTest : public SurvivorTabFixture {
protected:
    void SetUp() override {
        KeepSaves();
        Own(3);
        // Three survivors in five slots give rows 0 to 2 with survivors, 3 and 4 empty, and row 5
        // for buying.
        world().totalCountPlayerSlot = 5;
        OpenLobby();
    }
    PanelPlayer& Open() {
        // An existing list is shown again instead of being created twice. The frames below let it
        // finish sliding in before a test reads it.
        if (!list_.alive()) {
            platform::GameObject* copy =
                ResourcePool::Instantiate(PanelPlayer::kTemplate, *lobby().canvasPanels);
            list_ = copy->GetComponent<PanelPlayer>();
        }
        list_->gameObject().SetActive(true);
        driver().Run(30);
        return *list_;
    }
    // Needs an open list and an index below its row count, as nothing checks either.
    PanelPlayer_Item& row(std::size_t i) { return *list_->listPlayerItem[i]; }
    // The three row states exclude one another: a survivor row is active and unlocked, an empty
    // slot is locked without the buy part, and a buy row is locked with it.
    bool Survivor(std::size_t i) { return row(i).objActive->activeSelf() && !row(i).objLock->activeSelf(); }
    bool Empty(std::size_t i) {
        return !row(i).objActive->activeSelf() && row(i).objLock->activeSelf() &&
               !row(i).objBuy->activeSelf();
    }
    bool Buy(std::size_t i) {
        return !row(i).objActive->activeSelf() && row(i).objLock->activeSelf() && row(i).objBuy->activeSelf();
    }

    platform::Ref<PanelPlayer> list_;
};

TEST_F(SurvivorListTest, SurvivorRowsEmptySlotsAndABuyRowWhoseAPurchaseAddsASlotAndTheNextPrice) {
    // 350 bullets pay for the slots at 100 and 200 and leave 50, too few for the third at 300.
    world().CountBullet(350);
    Open();
    ASSERT_EQ(list_->listPlayerItem.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Survivor(i)) << i;
    }
    EXPECT_TRUE(Empty(3));
    EXPECT_TRUE(Empty(4));
    ASSERT_TRUE(Buy(5));
    // Bullet prices go by the slots owned: 100 with 5, then 200 with 6.
    EXPECT_EQ(row(5).priceSlot, 100);
    EXPECT_EQ(row(5).textSlotAdd->text(), "100");
    EXPECT_EQ(list_->textCountPlayer->text(), "3");
    EXPECT_EQ(list_->textTotalCountPlayer->text(), "5");
    EXPECT_EQ(list_->textBullet->text(), "350");
    // The figure sits after the row's looked-up parts and the survivor part keeps its places.
    EXPECT_EQ(row(0).textName->gameObject().name(), "textName");
    EXPECT_EQ(row(0).objCheck->name(), "objCheck");

    row(5).ClickAddSlot();
    EXPECT_EQ(world().totalCountPlayerSlot, 6);
    EXPECT_EQ(world().CountBullet(), 250);
    EXPECT_EQ(Saved().totalCountPlayerSlot, 6);
    // The bought row turns into an empty slot in place, and a new buy row is added after it.
    EXPECT_TRUE(Empty(5));
    ASSERT_EQ(list_->listPlayerItem.size(), 7u);
    EXPECT_TRUE(Buy(6));
    EXPECT_EQ(row(6).priceSlot, 200);

    row(6).ClickAddSlot();
    EXPECT_EQ(world().totalCountPlayerSlot, 7);
    row(7).ClickAddSlot();  // 300 bullets asked, 50 held
    EXPECT_EQ(world().totalCountPlayerSlot, 7);
    EXPECT_EQ(world().CountBullet(), 50);
    EXPECT_TRUE(Buy(7));

    // With bullets to spare, only the limit of 100 slots can refuse the click, and it must not
    // take any.
    world().CountBullet(100000);
    world().totalCountPlayerSlot = 100;
    row(7).ClickAddSlot();
    EXPECT_EQ(world().totalCountPlayerSlot, 100);
    EXPECT_EQ(world().CountBullet(), 100000);
}

TEST_F(SurvivorListTest, EachRowsLevelUpBlockLevelsItsOwnSurvivorAndRewritesTheListsCounters) {
    world().listPlayer[1]->playerLevel = 1;
    // Level 1 costs 11, so 30 leaves 19.
    world().Exp(30);
    Open();
    ASSERT_TRUE(row(1).itemLevelUp.alive());
    camp::PanelPlayer_Item_LevelUp& block = *row(1).itemLevelUp;
    // The block carries the index of its own row, so the click raises survivor 1 and leaves
    // survivor 0 alone.
    EXPECT_EQ(block.indexPlayer, 1);
    EXPECT_EQ(block.textPlayerLevel_Need->text(), "11");

    block.ClickPlayerLevelUp();
    EXPECT_EQ(world().listPlayer[1]->playerLevel, 2);
    EXPECT_EQ(world().listPlayer[0]->playerLevel, 1);
    EXPECT_EQ(world().Exp(), 19);
    EXPECT_EQ(list_->textExp->text(), "19");
}

TEST_F(SurvivorListTest, AHealTakesOneSerumCountsItSavesAndSwitchesTheRowWithoutSerumNothingHappens) {
    world().listPlayer[1]->stateSerum = 1;
    world().listPlayer[2]->stateSerum = 1;
    // Enough for one of the two infected survivors, so the second heal must fail.
    world().CountSerum(1);
    Open();
    EXPECT_TRUE(row(1).objSerum->activeSelf());
    // An infected survivor's row offers the serum in place of the upgrade part.
    EXPECT_FALSE(row(1).objUpgrade->activeSelf());
    EXPECT_TRUE(row(0).objUpgrade->activeSelf());
    // Kept for comparison because this is a running total, not a count for this test.
    const int used = world().groupInfo.totalCount_UseSerum;
    SoundsSince();
    row(1).ClickHeal();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"sfx_swap", "common_sfx_tooltip"}));
    EXPECT_EQ(world().CountSerum(), 0);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);
    EXPECT_EQ(world().groupInfo.totalCount_UseSerum, used + 1);
    EXPECT_EQ(BottomToast(), std::string(SurvivorActions::kCuredTerm));
    EXPECT_EQ(Saved().listPlayer->at(1).stateSerum, 0);
    EXPECT_TRUE(row(1).objUpgrade->activeSelf());
    EXPECT_FALSE(row(1).objSerum->activeSelf());
    EXPECT_EQ(list_->textSerum->text(), "0");

    // Without serum the click is silent, and the survivor and the row stay as they were.
    row(2).ClickHeal();
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(world().listPlayer[2]->stateSerum, 1);
    EXPECT_TRUE(row(2).objSerum->activeSelf());
}

TEST_F(SurvivorListTest, SelectingMovesTheOneCheckMarkSavesAndRefusesASurvivorAway) {
    world().listPlayer[2]->stateDispatch = 1;
    Open();
    EXPECT_TRUE(row(0).objCheck->activeSelf());
    EXPECT_FALSE(row(1).objCheck->activeSelf());
    // Goes through the button's event, so it also proves that the row is wired to it. The refusal
    // below calls the method directly.
    row(1).btnCheck->onClick.Invoke();
    EXPECT_FALSE(row(0).objCheck->activeSelf());
    EXPECT_TRUE(row(1).objCheck->activeSelf());
    EXPECT_EQ(world().indexPlayer, 1);
    EXPECT_EQ(Saved().indexPlayer, 1);

    row(2).ClickPlayerItem();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kAwayLeaderTerm));
    // A refused choice must leave the old check mark in place, or the list would show no leader or
    // two.
    EXPECT_TRUE(row(1).objCheck->activeSelf());
    EXPECT_FALSE(row(2).objCheck->activeSelf());
    EXPECT_EQ(world().indexPlayer, 1);
}

TEST_F(SurvivorListTest, ThePromotionButtonHidesAtGradeFourUpOrGradeOneUpToTierThree) {
    struct Case {
        int grade, tier;
        bool shown;
    };
    // Grade 1 is hidden at tier 3 and shown at tier 4, while grade 4 is hidden even at tier 5.
    const std::vector<Case> cases = {{0, 1, true}, {1, 3, false}, {1, 4, true},
                                     {2, 2, true}, {3, 5, true},  {4, 5, false}};
    // The three survivors from SetUp are dropped so that row i stands for case i.
    world().listPlayer.clear();
    Survivors(static_cast<int>(cases.size()), 2, 3);
    world().totalCountPlayerSlot = static_cast<int32_t>(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Written before Open(), so the rows are filled from these grades and tiers.
        world().listPlayer[i]->playerGrade = cases[i].grade;
        world().listPlayer[i]->playerTier = cases[i].tier;
    }
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(row(i).objButtonTraining->activeSelf(), cases[i].shown) << i;
        EXPECT_EQ(row(i).textGrade->text(), std::string(GradeFace::kGradeTerms[cases[i].grade])) << i;
    }
}

TEST_F(SurvivorListTest, UpdatePlayerListFollowsTheSurvivorListAfterRemovalsAndAdditions) {
    Open();
    world().RemovePlayerInfo(1);
    // One survivor fewer in the same five slots, so row 2 turns from survivor to empty.
    list_->UpdatePlayerList();
    EXPECT_TRUE(Survivor(0));
    EXPECT_TRUE(Survivor(1));
    EXPECT_TRUE(Empty(2));
    EXPECT_EQ(list_->textCountPlayer->text(), "2");

    world().totalCountPlayerSlot = 8;
    Survivors(7, 2, 3);
    list_->UpdatePlayerList();
    // The list had six rows, five slots and the buy row. It grows to one row per slot, and the
    // former buy row 5 now holds a survivor.
    ASSERT_EQ(list_->listPlayerItem.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(Survivor(i)) << i;
        EXPECT_EQ(row(i).indexPlayer, static_cast<int32_t>(i));
    }
    EXPECT_TRUE(Empty(7));
}

TEST_F(SurvivorListTest, ShowingSlidesInAndSwitchesTheLobbyCanvasOffHidingSnapsAway) {
    platform::GameObject* copy = ResourcePool::Instantiate(PanelPlayer::kTemplate, *lobby().canvasPanels);
    list_ = copy->GetComponent<PanelPlayer>();
    // Read before the list is shown, because showing it moves the bar away from its resting place
    // at once.
    const float restY = list_->topBar->transform().localPosition().y;
    list_->gameObject().SetActive(true);
    // No frame has run yet, so this is the start of the slide: the bar raised and the background
    // fully transparent.
    EXPECT_FLOAT_EQ(list_->topBar->transform().localPosition().y, restY + PanelPlayer::kTopBarRise);
    EXPECT_FLOAT_EQ(list_->background->color().a, 0.f);
    EXPECT_TRUE(lobby().CanvasViewLobby() != nullptr);
    driver().Run(30);
    EXPECT_FLOAT_EQ(list_->topBar->transform().localPosition().y, restY);
    EXPECT_FLOAT_EQ(list_->contentObject->transform().localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(list_->background->color().a, 1.f);
    // The canvas list is only reachable through the concrete view type.
    const auto* view = dynamic_cast<const UI::UISystem::UICanvasView*>(lobby().CanvasViewLobby());
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Canvas.empty());
    // The lobby's own canvas is off while the list covers it.
    EXPECT_FALSE(view->Canvas[0]->enabled());

    list_->gameObject().SetActive(false);
    // No frames run between hiding and this check, so the content has to jump away rather than
    // slide.
    EXPECT_FLOAT_EQ(list_->contentObject->transform().localPosition().x, PanelPlayer::kContentAway);
    // Called on the hidden list: it must open exactly one search panel and leave the list hidden.
    list_->ClickPlayerSearch();
    driver().Run(3);
    int lists = 0;
    for (platform::GameObject* child : lobby().canvasPanels->children()) {
        lists += child->GetComponent<camp::PanelPlayerSearch>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(lists, 1);
    EXPECT_FALSE(list_->gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
