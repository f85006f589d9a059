/*
 * Drives the item choice and the survivor choice that slide in over the map detail, pressing real
 * buttons and running frames. Opening either one moves the detail's content aside and sets
 * isPanelAnim until the slide ends; closing brings the content back and redraws the detail. Item
 * choices stay in the panel until it closes, while a survivor choice takes effect on the press.
 * Sounds() empties its list when read, so a test calls it once to drop earlier clips before the
 * press it wants to hear.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "platform/time/Time.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "world_map/rules/SortieRules.h"

namespace campz::test {
namespace {

constexpr int32_t kArmor = 0;
constexpr int32_t kBomb = 1;
constexpr int32_t kKnife = 2;
constexpr int32_t kCan = 3;
// A slide in or out, and a little more.
constexpr int kSlideFrames = 20;
constexpr int kBackPauseFrames = 30;  // half a second
// The top bars' place in the layout.
constexpr float kTopBarY = 330.f;

class ChoicePanelsTest : public SortieFixture {
protected:
    // The time scale is global, and one test sets it to 0. Without this reset, later tests would
    // run with their slides frozen.
    void TearDown() override {
        platform::Time::timeScale(1.f);
        SortieFixture::TearDown();
    }
    // Runs the whole slide, because buttons are ignored while a panel moves. A failed ASSERT
    // leaves just this helper and not the calling test, so the first failure in the log is the one
    // to read.
    void OpenItems() {
        Open();
        ASSERT_TRUE(Press(detail->buttonItemChange));
        Run(kSlideFrames);
        ASSERT_FALSE(detail->isPanelAnim);
    }
    void OpenSurvivors() {
        Open();
        ASSERT_TRUE(Press(detail->buttonPlayerChange));
        Run(kSlideFrames);
        ASSERT_FALSE(detail->isPanelAnim);
    }
    // Entries stand in type order, so the type is also the position. There is no range check; pass
    // 0 to 7.
    PanelItemChange_Item& Item(int32_t type) { return *items->items[static_cast<std::size_t>(type)]; }
    bool Tap(int32_t type) { return Press(Item(type).button); }
    // Position in the result equals the item type, which lets a test compare the whole choice with
    // one list.
    std::vector<bool> Chosen() {
        std::vector<bool> chosen;
        for (const platform::Ref<PanelItemChange_Item>& item : items->items) {
            chosen.push_back(item->bCheck);
        }
        return chosen;
    }
    std::array<int32_t, 3> Slots() { return SortieRules::Slots(*world().currentPlayerInfo); }
    // Searches by indexPlayer because list position and survivor index drift apart once a survivor
    // gets no entry. With index 2 left out, survivor 4 stands at position 3. Returns null when no
    // entry matches, and the callers do not check.
    PanelPlayerChange_Item* Entry(int32_t index) {
        for (const platform::Ref<PanelPlayerChange_Item>& entry : survivors->listPlayerItem) {
            if (entry->indexPlayer == index) {
                return entry.get();
            }
        }
        return nullptr;
    }
    std::vector<int32_t> Marked() {
        std::vector<int32_t> marked;
        for (const platform::Ref<PanelPlayerChange_Item>& entry : survivors->listPlayerItem) {
            if (entry->objSelected->activeSelf()) {
                marked.push_back(entry->indexPlayer);
            }
        }
        return marked;
    }
    // Filtered entries stay in listPlayerItem and are merely switched off, so the active flag
    // decides what counts as listed.
    std::vector<int32_t> Listed() {
        std::vector<int32_t> listed;
        for (const platform::Ref<PanelPlayerChange_Item>& entry : survivors->listPlayerItem) {
            if (entry->gameObject().activeSelf()) {
                listed.push_back(entry->indexPlayer);
            }
        }
        return listed;
    }
    static int Count(const std::vector<std::string>& clips, std::string_view clip) {
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
};

TEST_F(ChoicePanelsTest, AGradeZeroSurvivorTakesOneItemAndATapCanOnlyUnchooseAtTheLimit) {
    PlayerInfo& survivor = Survivor(2, 0);
    survivor.playerItemSlot01 = kCan;
    OpenItems();
    EXPECT_EQ(popups->objPopupMap.get(), &items->gameObject()) << "the panel reads the back key itself";
    EXPECT_EQ(items->totalCountItem, 1);
    EXPECT_EQ(items->textTotalCount->text(), "/1");
    EXPECT_EQ(items->textCount->text(), "1");
    EXPECT_TRUE(Item(kCan).bCheck);
    EXPECT_EQ(Item(kCan).textCount->text(), "5");
    EXPECT_EQ(Item(kCan).bgImage->sprite(), Item(kCan).bgActive.name);
    Sounds();

    // A refused tap still makes the option sound, and it does not hold back the tap on the can
    // that follows at once.
    Tap(kBomb);
    EXPECT_FALSE(Item(kBomb).bCheck) << "the limit is reached";
    EXPECT_TRUE(Played(Sounds(), "common_btn_option"));
    Tap(kCan);
    EXPECT_FALSE(Item(kCan).bCheck);
    EXPECT_EQ(items->textCount->text(), "0");
    Tap(kCan);
    EXPECT_FALSE(Item(kCan).bCheck) << "a second tap within 0.1 s";
    // Seven frames at 60 per second are about 0.117 s, just past the 0.1 s in which a repeated tap
    // is dropped.
    Run(7);
    Tap(kCan);
    EXPECT_TRUE(Item(kCan).bCheck);
    EXPECT_EQ(Slots(), (std::array<int32_t, 3>{kCan, -1, -1})) << "nothing is written before the close";
}

TEST_F(ChoicePanelsTest, ClosingWritesTheChosenTypesInEntryOrderAndRefreshesTheDetail) {
    PlayerInfo& survivor = Survivor(2, 3);
    survivor.playerItemSlot01 = kCan;
    survivor.playerItemSlot02 = kArmor;
    survivor.playerItemSlot03 = kKnife;
    world().CountKnife(0);
    OpenItems();
    EXPECT_EQ(Chosen(), (std::vector<bool>{true, false, false, true, false, false, false, false}))
        << "the knife has run out";
    // Remembers how often the survivor card was drawn, so that the close can be shown to redraw it
    // exactly once.
    const std::size_t cards = DetailCard().shown.size();
    Sounds();

    ASSERT_TRUE(Press(items->buttonDone));
    // Read before any frame runs: the slots are written by the close itself and do not wait for
    // the slide out. isLoadPanel is released just as early, while isPanelAnim needs the slide to
    // finish.
    EXPECT_EQ(Slots(), (std::array<int32_t, 3>{kArmor, kCan, -1}));
    EXPECT_TRUE(Played(Sounds(), "common_btn_close"));
    EXPECT_EQ(DetailCard().shown.size(), cards + 1);
    EXPECT_EQ(detail->itemSlots[0]->imgItem->sprite(), "BattleItem_0");
    EXPECT_FALSE(detail->isLoadPanel);
    Run(kSlideFrames);
    EXPECT_FALSE(items->gameObject().activeSelf());
    EXPECT_FALSE(detail->isPanelAnim);
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, 0.f) << "the detail came back";
}

TEST_F(ChoicePanelsTest, WithNoItemInStockTheToastShowsAndClosingEmptiesTheSlots) {
    PlayerInfo& survivor = Survivor(2, 4);
    survivor.playerItemSlot01 = kBomb;
    World& w = world();
    using Setter = void (World::*)(int32_t);
    // The named pointer type selects the form of each function that takes an int32_t, so one loop
    // can empty all eight stocks.
    for (Setter stock : std::initializer_list<Setter>{
             &World::CountArmor, &World::CountBomb, &World::CountKnife, &World::CountCan, &World::CountGrip,
             &World::CountScope, &World::CountMagazine, &World::CountCompensator}) {
        (w.*stock)(0);
    }
    OpenItems();
    EXPECT_EQ(MiddleToast(), "장착 가능한 아이템이 없습니다.");
    EXPECT_EQ(Chosen(), std::vector<bool>(8, false));
    Tap(kBomb);
    EXPECT_FALSE(Item(kBomb).bCheck);
    // The bomb still stands in slot 1 of the record, so closing must clear it even though the
    // player changed nothing.
    items->ClosePanel();
    EXPECT_EQ(Slots(), (std::array<int32_t, 3>{-1, -1, -1}));
}

TEST_F(ChoicePanelsTest, TheSurvivorChoiceListsOwnedSurvivorsAndMakesAChoiceCurrentAtOnce) {
    // The first argument is the weapon type and the third the id shown on the card. The five
    // survivors are a current one, an infected one, one without an id, one away, and one free to
    // be chosen.
    Survivor(2, 0, 0);
    Survivor(1, 0, 2).stateSerum = 1;
    Survivor(2, 0, 3).playerID = -1;
    Survivor(2, 0, 4).stateDispatch = 1;
    PlayerInfo& fifth = Survivor(1, 4, 2);
    fifth.playerItemSlot01 = kCan;
    MgrData::Instance()->GetMapInfo(kSearchMap)->weaponType = 2;
    OpenSurvivors();
    EXPECT_EQ(survivors->bestWeaponType, 2);
    EXPECT_EQ(popups->objPopupMap.get(), &survivors->gameObject());
    ASSERT_EQ(survivors->listPlayerItem.size(), 4u) << "no entry for an id of -1";
    EXPECT_EQ(Marked(), std::vector<int32_t>{0});
    EXPECT_TRUE(Entry(1)->objInfections[0]->activeSelf());
    EXPECT_FALSE(Entry(4)->objInfections[0]->activeSelf());
    EXPECT_TRUE(Entry(3)->objDispatch->activeSelf());
    EXPECT_FLOAT_EQ(Entry(3)->canvasGroup->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(Entry(0)->canvasGroup->alpha(), 1.f);
    Sounds();

    // Survivor 1 is infected, 3 is away and 0 is already current, so each press is refused for a
    // different reason.
    for (int32_t ignored : {1, 3, 0}) {
        Press(Entry(ignored)->button);
        EXPECT_EQ(world().indexPlayer, 0) << ignored;
    }
    EXPECT_EQ(Count(Sounds(), "btn_researcher"), 3) << "ignored presses still sound";

    // The world's index, its current record and the mark must move together on the press, before
    // the panel closes.
    ASSERT_TRUE(Press(Entry(4)->button));
    EXPECT_EQ(world().indexPlayer, 4);
    EXPECT_EQ(world().currentPlayerInfo.get(), &fifth);
    EXPECT_EQ(Marked(), std::vector<int32_t>{4});

    ASSERT_TRUE(survivors->toggle->Press());
    EXPECT_TRUE(survivors->bCheckBestWeapon);
    // Survivors 0 and 3 carry type 2, the map's best. The current survivor 4 carries type 1 and is
    // hidden too: being chosen does not exempt an entry from the filter, and being away does not
    // remove one.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{0, 3}));
    survivors->ClickToggleBestWeapon();
    EXPECT_EQ(Listed(), (std::vector<int32_t>{0, 1, 3, 4}));

    const std::size_t cards = DetailCard().shown.size();
    ASSERT_TRUE(Press(survivors->buttonClose));
    EXPECT_EQ(DetailCard().shown.size(), cards + 1);
    EXPECT_EQ(DetailCard().shown.back(), 2);
    EXPECT_TRUE(detail->itemSlots[2]->gameObject().activeSelf()) << "grade 4 shows three slots";
    EXPECT_TRUE(countingWorld().saves.empty()) << "the choice saves nothing";
}

TEST_F(ChoicePanelsTest, WhileAPanelMovesItsOpenAndCloseButtonsDoNothing) {
    PlayerInfo& survivor = Survivor(2, 1);
    survivor.playerItemSlot01 = kCan;
    Open();
    ASSERT_TRUE(Press(detail->buttonItemChange));
    EXPECT_TRUE(detail->isPanelAnim);
    EXPECT_TRUE(detail->isLoadPanel);
    // Called directly, with no frame run since the press, so the slide is certainly still going
    // and the refusal comes from the method itself.
    detail->OpenPlayerChange();
    EXPECT_FALSE(survivors->gameObject().activeSelf());
    items->ClosePanel();
    EXPECT_TRUE(detail->isLoadPanel) << "the close waits for the move";
    detail->ClosePanel();
    EXPECT_TRUE(detail->gameObject().activeSelf());
    // Twice the slide length leaves room for a wrongly accepted close to show itself, and the done
    // button must end at full size.
    Run(kSlideFrames * 2);
    EXPECT_FALSE(detail->isPanelAnim);
    EXPECT_FLOAT_EQ(items->buttonDone->gameObject().transform().localScale().x, 1.f);
}

TEST_F(ChoicePanelsTest, TheBackKeyClosesAChoicePanelOncePerHalfSecondOfRealTimeEvenWhileItMoves) {
    Survivor(2, 1);
    Open();
    ASSERT_TRUE(Press(detail->buttonItemChange));
    Sounds();
    // Held from the next frame, while the panel still slides in.
    HoldBack(kSlideFrames);
    Run(kSlideFrames);
    // Unlike the close button, the key acts during the slide. The 20 held frames are a third of a
    // second, less than the pause between two closes, so one close is all they can give.
    EXPECT_EQ(Count(Sounds(), "common_btn_close"), 1);
    EXPECT_FALSE(items->gameObject().activeSelf()) << "held on, the key closed the panel once";
    // The slide in was cut short: every part went back to its place away, none drifted.
    EXPECT_FLOAT_EQ(items->topBar->transform().anchoredPosition().y, kTopBarY + PanelItemChange::kTopBarRise);
    EXPECT_FLOAT_EQ(items->content->transform().anchoredPosition().x, PanelItemChange::kAwayX);
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, 0.f);
    // Lets the half-second pause run out, so that the first close of the next part is not
    // swallowed by this one.
    Run(kBackPauseFrames * 3);

    // Paused, the slide out never ends: the key closes again only after half a second of real time.
    ASSERT_TRUE(Press(detail->buttonPlayerChange));
    Run(kSlideFrames);
    // Scaled time stops the slide but not the key's pause, which is what keeps the panel open for
    // a second close.
    platform::Time::timeScale(0.f);
    Sounds();
    // With the first close on held frame 1, half a second later is frame 31. The first 30 frames
    // therefore hold one close, and the next two bring the other.
    HoldBack(kBackPauseFrames + 2);
    Run(kBackPauseFrames);
    EXPECT_EQ(Count(Sounds(), "common_btn_close"), 1);
    Run(2);
    EXPECT_EQ(Count(Sounds(), "common_btn_close"), 1) << "the second close, half a second later";
    EXPECT_TRUE(survivors->gameObject().activeSelf());
}

TEST_F(ChoicePanelsTest, HidingTheDetailUnderAChoiceKeepsItsMovedOutPlaceAndTheCloseBringsItBack) {
    Survivor();
    OpenItems();
    // The sign tells the two places apart: minus is where a choice pushes the content, plus is
    // where it waits before the detail is shown.
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, -MapDetailMotion::kContentAwayX);
    // Hiding usually resets the motion. Doing so under an open choice would lose the moved-out
    // place that the later close starts from.
    detail->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, -MapDetailMotion::kContentAwayX);
    detail->gameObject().SetActive(true);
    items->ClosePanel();
    Run(kSlideFrames);
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, 0.f);

    // Without a choice open, hiding returns it to its created place.
    detail->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, MapDetailMotion::kContentAwayX);
    EXPECT_FLOAT_EQ(detail->background->alpha(), 0.f);
}

}  // namespace
}  // namespace campz::test
