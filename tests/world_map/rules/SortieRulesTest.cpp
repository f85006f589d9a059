/*
 * Checks the rules for the favoured weapon and the item slots, then the ItemChoice built on them,
 * using plain records. An ItemChoice reads a survivor's slots and the stocks when it is
 * constructed, changes through Toggle, and reaches a PlayerInfo again through WriteBack. Slots
 * hold item types, with -1 for an empty one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "game_state/records/PlayerInfo.h"
#include "world_map/rules/ItemChoice.h"
#include "world_map/rules/SortieRules.h"

namespace {

constexpr int32_t kArmor = 0;
constexpr int32_t kBomb = 1;
constexpr int32_t kKnife = 2;
constexpr int32_t kCan = 3;

PlayerInfo Carrying(int32_t grade, int32_t s1, int32_t s2, int32_t s3) {
    PlayerInfo info;
    info.playerGrade = grade;
    info.playerItemSlot01 = s1;
    info.playerItemSlot02 = s2;
    info.playerItemSlot03 = s3;
    return info;
}

ItemChoice::Stocks Full() {
    ItemChoice::Stocks stocks;
    stocks.fill(5);
    return stocks;
}

TEST(SortieRulesTest, TheBestWeaponTypeFollowsTheModeTheFavouriteTheStageAndTheMapNumber) {
    struct Case {
        BattleMode_Type mode;
        int32_t favourite, stage, mapNumber, mapBest;
        std::optional<int32_t> best;
    };
    // The stage rows agree with (favourite + stage + 2 * (mapNumber - 1)) % 4: favourite 3, stage
    // 9, map number 2 gives 3 + 9 + 2 = 14, and 14 % 4 = 2. A search ignores all of that and takes
    // the map's own type, and arcade has no answer at all.
    for (const Case& c : {
             Case{BattleMode_Type::SearchMode, 3, 9, 2, 1, 1},
             Case{BattleMode_Type::SearchMode, 0, 0, 1, 0, 0},
             Case{BattleMode_Type::StageMode, 0, 0, 1, 3, 0},
             Case{BattleMode_Type::StageMode, 0, 1, 1, 3, 1},
             Case{BattleMode_Type::StageMode, 0, 4, 1, 3, 0},
             Case{BattleMode_Type::StageMode, 0, 0, 2, 3, 2},
             Case{BattleMode_Type::StageMode, 3, 9, 2, 0, 2},
             Case{BattleMode_Type::StageMode, 2, 3, 16, 0, 3},
             // The remainder keeps the sign of the left side: no favourite yet on the first stage.
             Case{BattleMode_Type::StageMode, -1, 0, 1, 0, -1},
             Case{BattleMode_Type::ArcadeMode, 0, 0, 1, 2, std::nullopt},
         }) {
        EXPECT_EQ(SortieRules::BestWeaponType(c.mode, c.favourite, c.stage, c.mapNumber, c.mapBest), c.best)
            << "favourite " << c.favourite << " stage " << c.stage << " map number " << c.mapNumber;
    }
}

TEST(SortieRulesTest, AGradeUsesOneTwoOrThreeSlots) {
    const std::array<int32_t, 6> expected = {1, 2, 2, 3, 3, 3};
    for (int32_t grade = 0; grade < 6; ++grade) {
        EXPECT_EQ(SortieRules::UsableSlots(grade), expected[static_cast<std::size_t>(grade)]) << grade;
    }
}

TEST(ItemChoiceTest, SetUpChoosesOnlyTheUsableSlotsWhoseItemIsInStock) {
    ItemChoice::Stocks stocks = Full();
    stocks[kKnife] = 0;
    // Grade 1 uses two slots: the third slot's bomb is left out, the knife has no stock.
    const ItemChoice choice(Carrying(1, kKnife, kCan, kBomb), stocks);
    EXPECT_EQ(choice.limit(), 2);
    EXPECT_FALSE(choice.chosen(kKnife));
    EXPECT_TRUE(choice.chosen(kCan));
    EXPECT_FALSE(choice.chosen(kBomb));
    EXPECT_EQ(choice.ChosenCount(), 1);

    // The record still has its old slots, so this shows that writing back closes gaps: the can
    // moves from the second slot to the first.
    PlayerInfo written = Carrying(1, kKnife, kCan, kBomb);
    choice.WriteBack(written);
    EXPECT_EQ(SortieRules::Slots(written), (std::array<int32_t, 3>{kCan, -1, -1}));
}

TEST(ItemChoiceTest, AtTheLimitATapCanOnlyUnchoose) {
    // Toggle returns whether the choice changed. With the single place taken the bomb is refused,
    // and it must be accepted once the armour has been given up.
    ItemChoice choice(Carrying(0, kArmor, -1, -1), Full());
    ASSERT_EQ(choice.limit(), 1);
    EXPECT_FALSE(choice.Toggle(kBomb)) << "a second item at grade 0";
    EXPECT_TRUE(choice.chosen(kArmor));
    EXPECT_TRUE(choice.Toggle(kArmor));
    EXPECT_EQ(choice.ChosenCount(), 0);
    EXPECT_TRUE(choice.Toggle(kBomb));
    EXPECT_TRUE(choice.chosen(kBomb));

    ItemChoice::Stocks none = Full();
    none[kKnife] = 0;
    // Grade 4 leaves three free places, so the limit cannot be the reason for these refusals.
    ItemChoice empty(Carrying(4, -1, -1, -1), none);
    EXPECT_FALSE(empty.Toggle(kKnife)) << "no stock";
    EXPECT_FALSE(empty.Toggle(8)) << "no such type";
    EXPECT_FALSE(empty.Toggle(-1));
    EXPECT_EQ(empty.ChosenCount(), 0);
}

TEST(ItemChoiceTest, WritingBackEmptiesAllSlotsThenFillsThemInEntryOrder) {
    // The can sits before the armour here, but entry order is by type number, so armour (0) comes
    // back ahead of the can (3).
    PlayerInfo info = Carrying(4, kCan, kArmor, -1);
    ItemChoice(info, Full()).WriteBack(info);
    EXPECT_EQ(SortieRules::Slots(info), (std::array<int32_t, 3>{kArmor, kCan, -1}));

    ItemChoice::Stocks none{};
    // The record still names armour and can, yet zero stock chooses neither, and writing back then
    // clears both slots.
    const ItemChoice nothing(info, none);
    EXPECT_FALSE(nothing.AnyStock());
    nothing.WriteBack(info);
    EXPECT_EQ(SortieRules::Slots(info), (std::array<int32_t, 3>{-1, -1, -1}));
}

}  // namespace
