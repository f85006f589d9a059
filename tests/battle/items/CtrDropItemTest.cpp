/*
 * Plays drop boxes in a running battle, from the random draw that picks their content to the
 * payment made when the survivor touches them. The fixture scripts the draw, makes the box out of
 * sight, and later moves it onto the survivor so that a physics step delivers the trigger. Payment
 * is read as a difference in World's counters, which keeps the battle's starting stock out of the
 * result. The order matters: queue the draw, make the box, take the counts, then meet.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/content/DropItemContent.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/items/CtrDropItem.h"
#include "battle/player/CtrPlayer.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/UserGameData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "tests/battle/enemy/UnitFixture.h"

namespace campz::test {
namespace {

// Boxes are made here, far above the survivor, so none is touched before Meet moves it. The last
// test also compares a carried box against this exact position to show that it was not put down.
constexpr platform::Vector3 kOutOfSight{0.f, 20.f, 0.f};
constexpr platform::Vector3 kAway{5.f, -2.f, 0.f};

// A quiet search battle with the survivor away from where boxes are put down.
struct DropItemTest : UnitTest {
    DropItemTest() {
        QuietBattle();
        Survivor(kAway);
    }
    void Survivor(platform::Vector3 at) { driver->player()->transform().position(at); }
    // A box made from the template as an enemy makes it, with its content draw given.
    CtrDropItem& Box(int32_t draw) {
        // The draw has to be queued before the box exists, because the box rolls its content while
        // it is being made.
        random->QueueRangeInt({draw});
        platform::GameObject* box =
            platform::Object::Instantiate(DropItemContent::kDropItemPath, kOutOfSight, 0.f);
        EXPECT_NE(box, nullptr);
        return *box->GetComponent<CtrDropItem>();
    }
    // Puts the box at the survivor's feet and lets the physics step see them meet.
    void Meet(CtrDropItem& box) {
        // Meet relies on the survivor standing at kAway, so a test that moved the survivor must
        // bring it back first.
        box.transform().position(kAway);
        driver->Step();
    }
    // The queue may already hold records from earlier in the battle, so callers compare two
    // readings instead of expecting a fixed number.
    static int32_t CurrencyEvents() {
        int32_t count = 0;
        for (const ServerEventLogger::EventEntry& entry : ServerEventLogger::Instance()->QueuedEvents()) {
            count += entry.event_type == "CURRENCY_CHANGE" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DropItemTest, TheDrawMapsToTheSixteenItemsAtTheTableBoundariesWithTheirShares) {
    struct Case {
        int32_t draw;
        int32_t index;
    };
    // The pairs are the first and last draw of a range, so a boundary moved by one fails: 499 is
    // still item 0 and 500 is item 1. Items 6 to 11 are checked at their first draw alone; the
    // sweep below covers their ends.
    for (const Case c :
         {Case{0, 0},    Case{499, 0},  Case{500, 1},  Case{549, 1},  Case{550, 2},  Case{599, 2},
          Case{600, 3},  Case{639, 3},  Case{640, 4},  Case{669, 4},  Case{670, 5},  Case{699, 5},
          Case{700, 6},  Case{730, 7},  Case{760, 8},  Case{790, 9},  Case{820, 10}, Case{850, 11},
          Case{880, 12}, Case{909, 12}, Case{910, 13}, Case{929, 13}, Case{930, 14}, Case{969, 14},
          Case{970, 15}, Case{999, 15}}) {
        EXPECT_EQ(CtrDropItem::ItemOfDraw(c.draw), c.index) << "draw " << c.draw;
    }
    std::array<int32_t, CtrDropItem::kItemCount> shares{};
    // Sweeping the draws 0 to 999 turns the table into shares per thousand: item 13 takes 910 to
    // 929 and so 20, and the sixteen shares add up to 1000.
    for (int32_t draw = 0; draw < 1000; ++draw) {
        ++shares[static_cast<std::size_t>(CtrDropItem::ItemOfDraw(draw))];
    }
    EXPECT_EQ(shares, (std::array<int32_t, CtrDropItem::kItemCount>{500, 50, 50, 40, 30, 30, 30, 30, 30, 30,
                                                                    30, 30, 30, 20, 40, 30}));

    // A box made from the template rolls at once: closed, its item's picture, the item hidden.
    CtrDropItem& box = Box(930);
    EXPECT_EQ(box.indexItem, 14);
    EXPECT_EQ(box.itemCount, 1);
    EXPECT_EQ(box.imgBox->sprite(), box.spriteCloseBox.name);
    EXPECT_EQ(box.imgItem->sprite(), box.spriteItems[14].name);
    // Items 13 and 14 must have different pictures, or the check above would also pass for a
    // picture chosen one place off.
    EXPECT_NE(box.spriteItems[14].name, box.spriteItems[13].name);
    EXPECT_FALSE(box.objItem->activeSelf());
    EXPECT_EQ(box.textCount->text(), "+1");
}

// The amount is one, plus one more for each full ten levels: 9 gives 1, 19 gives 2 and 25 gives 3.
// Caps stay at 1 even with the food level at 25. After the box is made the level is raised by ten,
// which would add one to the payment if opening read it again.
TEST_F(DropItemTest, ResourceAmountsFollowTheFindLevelAsItStoodWhenTheBoxWasMade) {
    struct Case {
        int32_t draw;
        void (World::*level)(int32_t);
        int32_t (World::*count)() const;
        int32_t findLevel;
        int32_t amount;
    };
    for (const Case c : {Case{500, &World::LevelFindFood, &World::CountFood, 0, 1},
                         Case{500, &World::LevelFindFood, &World::CountFood, 9, 1},
                         Case{550, &World::LevelFindWater, &World::CountWater, 10, 2},
                         Case{600, &World::LevelFindWood, &World::CountWood, 25, 3},
                         Case{670, &World::LevelFindParts, &World::CountParts, 19, 2},
                         Case{0, &World::LevelFindFood, &World::CountCap, 25, 1}}) {
        World& w = world();
        (w.*c.level)(c.findLevel);
        CtrDropItem& box = Box(c.draw);
        EXPECT_EQ(box.itemCount, c.amount) << "draw " << c.draw << " level " << c.findLevel;
        EXPECT_EQ(box.textCount->text(), "+" + std::to_string(c.amount));
        (w.*c.level)(c.findLevel + 10);  // read when the box was made, not when it opens
        const int32_t before = (w.*c.count)();
        Meet(box);
        EXPECT_EQ((w.*c.count)() - before, c.amount) << "what \"+n\" shows is what is paid";
        (w.*c.level)(0);
        Survivor(kAway + platform::Vector3{3.f, 0.f, 0.f});
        driver->Step();
        Survivor(kAway);
    }
}

TEST_F(DropItemTest, OpeningPaysAtOnceThenTheBoxFadesWhileTheItemRisesAndTheBoxHidesForGood) {
    World& w = world();
    CtrDropItem& box = Box(0);
    const int32_t caps = w.CountCap();
    const int32_t events = CurrencyEvents();
    Meet(box);
    EXPECT_EQ(w.CountCap(), caps + 1) << "paid at the moment of opening";
    EXPECT_EQ(CurrencyEvents(), events + 1) << "caps are a currency";
    EXPECT_EQ(driver->Lines("sound play_common_sfx_dropitem").size(), 1u);
    EXPECT_FALSE(box.collider2D->enabled());
    EXPECT_EQ(box.imgBox->sprite(), box.spriteOpenBox.name);
    EXPECT_TRUE(box.objItem->activeSelf());
    EXPECT_FLOAT_EQ(box.objItem->transform().localPosition().y, CtrDropItem::kRiseFromY);

    driver->Run(kSecond / 5 - 1);
    EXPECT_FLOAT_EQ(box.imgBox->alpha(), 1.f) << "the fade waits 0.2 s";
    // The two runs together end one frame short of half a second after opening: later than 0.4 s,
    // when the fade is over, and well before the rise ends at 1 s.
    driver->Run(kSecond / 2 - kSecond / 5);
    EXPECT_FLOAT_EQ(box.imgBox->alpha(), 0.f) << "and takes 0.2 s";
    EXPECT_GT(box.objItem->transform().localPosition().y, CtrDropItem::kRiseFromY);
    EXPECT_TRUE(box.gameObject().activeSelf());

    // Leaving and walking in again during the rise, or any later contact, pays nothing.
    Survivor(kAway + platform::Vector3{3.f, 0.f, 0.f});
    driver->Step();
    Survivor(kAway);
    driver->Step();
    // Opening switched the collider off, so the physics step would no longer report a contact;
    // calling the handler directly shows that the box itself refuses a second payment.
    box.OnTriggerEnter2D(*driver->player()->gameObject().GetComponent<platform::Collider2D>());
    EXPECT_EQ(w.CountCap(), caps + 1);
    EXPECT_EQ(driver->Lines("sound play_common_sfx_dropitem").size(), 1u);

    driver->Run(kSecond / 2);
    EXPECT_FALSE(box.gameObject().activeSelf()) << "hidden when the rise ends, 1 s after opening";
    EXPECT_FLOAT_EQ(box.objItem->transform().localPosition().y, CtrDropItem::kRiseToY);
    // A Ref tells whether the object still exists, which being inactive does not: the box is
    // hidden, not destroyed.
    platform::Ref<platform::GameObject> kept(box.gameObject());
    driver->Run(10 * kSecond);
    EXPECT_TRUE(kept.alive()) << "a box stays in the scene until it ends";
}

TEST_F(DropItemTest, WhatABoxPaysIsLeftForTheNextSave) {
    World& w = world();
    w.bStart = true;
    w.InitializeData();
    // The load's own first-frame saves land first.
    driver->Run(2);
    // This save makes the stored count equal to the live one, the starting point for the two
    // comparisons after the box opens.
    w.SaveData();
    const auto stored = [] { return UserGameDataStore::StoredSection(&GameData::UserGameData::worldData); };
    ASSERT_TRUE(stored().has_value());
    const int32_t caps = w.CountCap();
    ASSERT_EQ(stored()->countCap, caps);
    Meet(Box(0));
    EXPECT_EQ(w.CountCap(), caps + 1);
    EXPECT_EQ(stored()->countCap, caps) << "opening saves nothing";
    w.SaveData();
    EXPECT_EQ(stored()->countCap, caps + 1) << "the next save keeps it";
}

TEST_F(DropItemTest, ABattleItemIsPaidWithoutACurrencyRecordAndOnlyTheSurvivorOpensABox) {
    World& w = world();
    // Draw 790 is item 9, whose payment shows up in the bomb count.
    CtrDropItem& box = Box(790);
    // An enemy's zone, or any collider not tagged "Player", walking in opens nothing.
    platform::GameObject& other = platform::GameObject::Create("Stranger");
    other.AddComponent<platform::BoxCollider2D>().isTrigger = true;
    other.transform().position(kAway + platform::Vector3{0.f, 6.f, 0.f});
    box.transform().position(other.transform().position());
    driver->Step();
    box.OnTriggerEnter2D(*other.GetComponent<platform::Collider2D>());
    EXPECT_TRUE(box.collider2D->enabled());
    EXPECT_FALSE(box.objItem->activeSelf());

    const int32_t bombs = w.CountBomb();
    const int32_t events = CurrencyEvents();
    // The same box still opens for the survivor, so the stranger's contact has not used it up.
    Meet(box);
    EXPECT_EQ(w.CountBomb(), bombs + 1);
    EXPECT_EQ(CurrencyEvents(), events) << "battle items keep no currency record";
}

TEST_F(DropItemTest, EnemiesCarryTheBoxTemplateAndOnlyAnOrdinaryDeathPutsTheBoxDown) {
    CtrEnermy& unit = Spawn(1001, 1);
    // Setting the drop also makes a box, which takes a content draw of its own, so two draws are
    // queued.
    random->QueueRangeInt({69, 0});
    unit.SetDropItem();
    ASSERT_TRUE(unit.objItemBox.alive());
    CtrDropItem* carried = unit.objItemBox->GetComponent<CtrDropItem>();
    ASSERT_NE(carried, nullptr) << "the enemies' box is the drop box";
    unit.DamageKill();
    EXPECT_EQ(carried->transform().position(), unit.transform().position());

    // A worker's death form blows itself up: its box stays unopened out of sight.
    CtrEnermy& worker = Spawn(5002, 1, "Enermy 04_00 Worker");
    random->QueueRangeInt({0, 0});
    worker.SetDropItem();
    ASSERT_TRUE(worker.objItemBox.alive());
    platform::Ref<platform::GameObject> kept = worker.objItemBox;
    worker.DamageKill();
    driver->Run(3 * kSecond);
    ASSERT_TRUE(kept.alive());
    EXPECT_EQ(kept->transform().position(), kOutOfSight);
    // Opening disables the collider, so an enabled one means an unopened box.
    EXPECT_TRUE(kept->GetComponent<CtrDropItem>()->collider2D->enabled());
}

}  // namespace
}  // namespace campz::test
