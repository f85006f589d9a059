/*
 * Checks a survivor record's arithmetic, number texts and random rolls in a game state whose
 * random source is scripted. SurvivorRules calls the getters on records built by hand, so the
 * results depend on the fields set and on the shared world, skill and table state. SurvivorRolls
 * recruits through the world instead, then compares the stats and the recorded draw bounds with
 * the weapon table rows. Scripted draws are consumed in call order, so a queue has to be filled
 * before the call that rolls and has to match the order in which PlayerInfo asks for values.
 */
#include "game_state/records/PlayerInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game_state/screens/IMgrNewItems.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "tables/char_skill.h"
#include "tables/character.h"
#include "tables/velkrast_rate_table.h"
#include "tables/weapon.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using FloatBounds = std::vector<std::pair<float, float>>;
using IntBounds = std::vector<std::pair<int32_t, int32_t>>;

// Survivor 2 carries weapon 1101 (type 1); survivor 0 carries weapon 2101 (type 2).
constexpr int32_t kTypeOneSurvivor = 2;
constexpr int32_t kTypeTwoSurvivor = 0;

// Builds a record outside the world's listPlayer, so it is not one of the owned survivors when a
// getter is called on it. Fields without a parameter keep their defaults.
PlayerInfo Survivor(float damage, int32_t level, int32_t weaponLevel, int32_t grade, int32_t tier = 1) {
    PlayerInfo info;
    info.weaponDamage = damage;
    info.playerLevel = level;
    info.playerWeaponLevel = weaponLevel;
    info.playerGrade = grade;
    info.playerTier = tier;
    return info;
}

// Puts the same base into food and water, so one helper serves both getters. The grade 4 cases pin
// the rounding: 2 gives 1, 3 gives 2 and 1 stays 1, which is half the base rounded up. Grade 1
// takes 10 down to 8, grade 3 takes it to 6, and an unknown grade leaves 10 as it is.
PlayerInfo Upkeep(int32_t base, int32_t grade) {
    PlayerInfo info;
    info.wasteFood = base;
    info.wasteWater = base;
    info.playerGrade = grade;
    return info;
}

class SurvivorRules : public campz::test::GameStateFixture {};

// The rules in single precision: each case computes one value the way the game does.
TEST_F(SurvivorRules, DamageCapUpkeepCurvesAndRollsFollowTheirFormulas) {
    World& state = world();
    // Read from the table, so the expected group bonus below moves with the data.
    const float levelBonus = velkrast_rate_table::Instance().Rows[0]._levelup_dmg_add_rate;
    struct Case {
        std::string rule;
        std::function<double()> actual;
        // Compared with EXPECT_EQ, without a tolerance. A float widens to double without loss, so
        // the expectation has to reach the very same float as the getter; writing 3.4 in place of
        // 3.4f could change the last bits.
        double expected;
    };
    // The experience cases work out as 10 per level, with survivors paying a further factor of 1.1
    // for each full 25 levels: 24 gives 240, 25 gives 250 * 1.1 = 275, 50 gives 500 * 1.21 = 605,
    // and 100 gives 1464.1, cut to 1464. Weapons stay at 10 per level through 50 and need 1010 at
    // 100.
    const std::vector<Case> cases = {
        {"damage at level 1", [] { return Survivor(1.5f, 1, 1, 0).GetPlayerDamage(); }, 150.f},
        {"damage with the grade factor", [] { return Survivor(1.5f, 1, 1, 2).GetPlayerDamage(); }, 450.f},
        {"damage at levels 25 with the group bonus",
         [&] {
             // One owned survivor of tier 3 at level 25 gives the group its bonus.
             auto member = std::make_shared<PlayerInfo>(Survivor(1.f, 25, 1, 0, 3));
             // The bonus comes from this member; the survivor measured next is a temporary outside
             // the list. The list is emptied again before returning because later cases run
             // against the same world.
             state.listPlayer = {member};
             const float damage = Survivor(1.5f, 25, 25, 0).GetPlayerDamage();
             state.listPlayer.clear();
             return damage;
         },
         150.f * 3.4f * 1.24f * 4.f * (1.f + levelBonus * 1.f * 3.f)},
        {"level cap of grade 0", [] { return Survivor(1.f, 1, 1, 0).GetPlayerMaxLevel(); }, 501},
        {"level cap with skill 9901, group level and books",
         [&] {
             // Worked through: grade 2 starts from 700, the skill's 12.7 adds 12 with its fraction
             // dropped, group level 5 adds 5 and three books add 2 each, which makes 723.
             MgrSkill::Instance()->skillDatas.try_emplace("9901", 9901, 12.7f, 0.f, 0.f);
             state.groupInfo.Level(5);
             state.CountBattleBook(3);
             const int32_t cap = Survivor(1.f, 1, 1, 2).GetPlayerMaxLevel();
             // The skill, the group level and the books are undone before returning. The next case
             // expects a plain 501 from the same state, which a leftover bonus would raise.
             MgrSkill::Instance()->skillDatas.clear();
             state.groupInfo.Level(1);
             state.CountBattleBook(0);
             return cap;
         },
         700 + 12 + 5 + 6},
        {"level cap of an unknown grade", [] { return Survivor(1.f, 1, 1, 9).GetPlayerMaxLevel(); }, 501},
        {"upkeep 1 at grade 4", [] { return Upkeep(1, 4).GetWasteFood(); }, 1},
        {"upkeep 3 at grade 4", [] { return Upkeep(3, 4).GetWasteWater(); }, 2},
        {"upkeep 2 at grade 4", [] { return Upkeep(2, 4).GetWasteFood(); }, 1},
        {"upkeep 10 at grade 1", [] { return Upkeep(10, 1).GetWasteFood(); }, 8},
        {"upkeep 10 at grade 3", [] { return Upkeep(10, 3).GetWasteWater(); }, 6},
        {"upkeep 10 at an unknown grade", [] { return Upkeep(10, 5).GetWasteFood(); }, 10},
        {"survivor experience at 1", [] { return PlayerInfo::GetNeedLevepUpExp(1); }, 10},
        {"survivor experience at 24", [] { return PlayerInfo::GetNeedLevepUpExp(24); }, 240},
        {"survivor experience at 25", [] { return PlayerInfo::GetNeedLevepUpExp(25); }, 275},
        {"survivor experience at 50", [] { return PlayerInfo::GetNeedLevepUpExp(50); }, 605},
        {"survivor experience at 100", [] { return PlayerInfo::GetNeedLevepUpExp(100); }, 1464},
        {"weapon experience at 1", [] { return PlayerInfo::GetNeedWeaponLevepUpExp(1); }, 10},
        {"weapon experience at 25", [] { return PlayerInfo::GetNeedWeaponLevepUpExp(25); }, 250},
        {"weapon experience at 50", [] { return PlayerInfo::GetNeedWeaponLevepUpExp(50); }, 500},
        {"weapon experience at 100", [] { return PlayerInfo::GetNeedWeaponLevepUpExp(100); }, 1010},
        {"weighted roll of an empty range", [] { return PlayerInfo::GetWasteRangeValue(0, 0); }, 0},
        {"weighted roll of a reversed range", [] { return PlayerInfo::GetWasteRangeValue(3, 1); }, 0},
        {"weighted roll of one value", [] { return PlayerInfo::GetWasteRangeValue(2, 2); }, 2},
        {"parts rate of grade 3", [] { return Survivor(1.f, 1, 1, 3).GetAddPartRate(); }, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual(), c.expected) << c.rule;
    }
}

TEST_F(SurvivorRules, TheWeightedRollFavoursHighValues) {
    // 10 to 15 weigh 10 to 15 (75 in all): a draw below 10 gives 10, the last one gives 15.
    random->QueueRangeInt({0, 9, 10, 74});
    std::vector<int32_t> rolls;
    for (int i = 0; i < 4; ++i) {
        rolls.push_back(PlayerInfo::GetWasteRangeValue(10, 15));
    }
    // Running totals of the weights decide the value: 10 owns draws 0 to 9, 11 owns 10 to 20, and
    // so on up to 15, which owns 60 to 74. So a draw of 9 still gives 10 while a draw of 10
    // already gives 11.
    EXPECT_EQ(rolls, (std::vector<int32_t>{10, 10, 11, 15}));
    // One draw per roll, with an exclusive upper bound: 10 + 11 + 12 + 13 + 14 + 15 = 75.
    EXPECT_EQ(random->intBounds, (IntBounds(4, {0, 75})));
}

TEST_F(SurvivorRules, ShortNumberTextsAcrossTheirThresholds) {
    // Digits with thousands separators run up to 9,999; from 10,000 the number is scaled and shown
    // with one decimal, and the suffix changes at each further factor of 1000. -12345 keeps its
    // digits because a negative number never reaches the 10,000 threshold. The last suffix, g,
    // covers 1e33 up to just below 1e36, and from there on the text is empty.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},         {-5, "-5"},          {1234.4, "1,234"}, {9999, "9,999"},  {-12345, "-12,345"},
        {12345, "12.3K"}, {10000, "10.0K"},    {1e6, "1.0M"},     {1.55e9, "1.6B"}, {2e12, "2.0T"},
        {3e15, "3.0a"},   {4e18, "4.0b"},      {5e21, "5.0c"},    {6e24, "6.0d"},   {7e27, "7.0e"},
        {8e30, "8.0f"},   {9.99e35, "999.0g"}, {1e36, ""},        {1e40, ""},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(PlayerInfo::CheckString(number), text) << number;
    }
    EXPECT_EQ(Survivor(1.5f, 1, 1, 0).GetPlayerDamageString(), "150");
}

// The lobby's badge manager while it exists: counts the side-menu checks.
class RecordingBadges : public platform::Behaviour, public IMgrNewItems {
public:
    platform::GameObject* objHidden_Setting_Save() override { return nullptr; }
    void Check_HiddenMenu() override { ++checks; }
    void Check_UpgradeBuilding() override {}
    int checks = 0;
};

class SurvivorRolls : public campz::test::GameStateFixture {
protected:
    // The survivor id doubles as a position in the character table, and the weapon row is found by
    // name: weapon 1101 gives "Weapon_1101", or "Weapon_1101_Upgrade" with the promotion suffix.
    // The row has to exist, since the result is dereferenced at once.
    const weaponRow& WeaponOf(int32_t survivor, const std::string& suffix = "") {
        const std::string name =
            "Weapon_" + std::to_string(character::Instance().Rows[survivor]._weapon_id) + suffix;
        return *weapon::Instance().GetRow(name);
    }
    // A new survivor is appended to listPlayer, so back() is the one just added. Its stats are
    // rolled during the call, so scripted draws must be queued beforehand.
    std::shared_ptr<PlayerInfo> Recruit(int32_t survivor) {
        world().AddNewPlayer(survivor, 1, 0);
        return world().listPlayer.back();
    }
};

TEST_F(SurvivorRolls, ANewSurvivorsStatsLandOnThousandthsAndItsWholeStatsInInclusiveRanges) {
    // Whole-number draws in the order they are taken: 0 and 74 feed the weighted rolls that give
    // food 10 and water 15, then come magazine 5, penetration 35 and burst 1.
    random->QueueRangeInt({0, 74, 5, 35, 1});
    // 1.0625 and 1.1875 have exact binary forms, so times 1000 they are true ties. A value that
    // only came close to a tie would not show which way ties are rounded.
    random->QueueRangeFloat({1.0625f, 1.1875f, 6.2f, 1.3f, 4.0f, 2.3f, 0.28f, 0.3f});
    const std::shared_ptr<PlayerInfo> lee = Recruit(kTypeOneSurvivor);
    const weaponRow& row = WeaponOf(kTypeOneSurvivor);

    EXPECT_EQ(lee->wasteFood, 10);
    EXPECT_EQ(lee->wasteWater, 15);
    EXPECT_EQ(lee->weaponDamage, 1062.f * 0.001f);    // 1062.5 to the even neighbour
    EXPECT_EQ(lee->velkrastDamage, 1188.f * 0.001f);  // 1187.5 to the even neighbour
    EXPECT_EQ(lee->attackRange, 6200.f * 0.001f);
    EXPECT_EQ(lee->moaPress, 300.f * 0.001f);
    EXPECT_EQ(lee->magazine, 5);
    EXPECT_EQ(lee->penetrationRate, 35);
    EXPECT_EQ(lee->burstNum, 1);
    EXPECT_EQ(lee->playerWeaponType, 1);
    // Compares addresses: the survivor refers to the table's own row, not to a copy.
    EXPECT_EQ(lee->WeaponRow(), &row);
    // Bounds are recorded in call order, so this also fixes the sequence of the rolls. Swapping
    // two of them in PlayerInfo would give each the value queued for the other.
    EXPECT_EQ(random->floatBounds, (FloatBounds{{row._min_damage, row._max_damage},
                                                {row._min_velkrast_dmg, row._max_velkrast_dmg},
                                                {row._min_range, row._max_range},
                                                {row._min_attack_delay, row._max_attack_delay},
                                                {row._min_reload, row._max_reload},
                                                {row._min_move_speed, row._max_move_speed},
                                                {row._min_moa_click, row._max_moa_click},
                                                {row._min_moa_press, row._max_moa_press}}));
    // The integer draw excludes its upper end, hence the table maximum plus 1; the float draws
    // above pass the maximum unchanged.
    EXPECT_EQ(random->intBounds, (IntBounds{{0, 75},
                                            {0, 75},
                                            {row._min_magazine, row._max_magazine + 1},
                                            {row._min_penetration_rate, row._max_penetration_rate + 1},
                                            {row._min_burst_num, row._max_burst_num + 1}}));
    EXPECT_EQ(random->pending(), 0u);
}

TEST_F(SurvivorRolls, TheFirstPromotionRerollsOnTheUpgradeRowKeepingTheBetterValueAndLaterOnesDoNot) {
    RecordingBadges& badges = platform::GameObject::Create("Lobby badges").AddComponent<RecordingBadges>();
    IMgrNewItems::slot.Fill(badges);
    const std::shared_ptr<PlayerInfo> lee = Recruit(kTypeOneSurvivor);
    const std::shared_ptr<PlayerInfo> cooper = Recruit(kTypeTwoSurvivor);
    // Fields cooper, the second recruit; the summed skill table checked further down is built from
    // the fielded survivor's skills.
    world().SetPlayerInfo(1);

    // Filled by position in the lambda below, so the two lists have to change together: two
    // swapped floats would still compile and compare the wrong stats. It holds copies because
    // SetPlayerUpgrade changes the survivor in place.
    struct Stats {
        float velkrast, range, delay, reload, speed, moaClick, moaPress;
        int32_t magazine, penetration, burst;
        float damage;
    };
    const auto stats = [](const PlayerInfo& p) {
        return Stats{p.velkrastDamage,  p.attackRange, p.attackDelay, p.reload,
                     p.moveSpeed,       p.moaClick,    p.moaPress,    p.magazine,
                     p.penetrationRate, p.burstNum,    p.weaponDamage};
    };
    // Lee's type 1 weapon rerolls five floats; cooper's type 2 weapon rerolls the moa pair as
    // well, seven in all.
    for (const auto& [survivor, moaRolled] : {std::pair{lee, false}, std::pair{cooper, true}}) {
        const Stats before = stats(*survivor);
        // Drops the bounds recorded while recruiting or in the previous pass, so the count and the
        // first entry checked below belong to this promotion alone.
        random->ClearBounds();
        // Higher velkrast, lower range, lower delay, higher reload, higher speed; spreads far lower.
        random->QueueRangeFloat({before.velkrast + 1.f, before.range - 1.f, before.delay - 0.5f,
                                 before.reload + 1.f, before.speed + 1.f});
        if (moaRolled) {
            random->QueueRangeFloat({-1.f, -2.f});
        }
        // The larger magazine is taken and the smaller penetration refused. Nothing is queued for
        // burst or weapon damage, which a promotion leaves alone.
        random->QueueRangeInt({before.magazine + 3, before.penetration - 3});
        survivor->SetPlayerUpgrade();
        const Stats after = stats(*survivor);

        EXPECT_EQ(survivor->playerGrade, 1);
        EXPECT_EQ(survivor->WeaponRow(), &WeaponOf(survivor->playerID, "_Upgrade"));
        EXPECT_EQ(random->floatBounds.size(), moaRolled ? 7u : 5u);
        EXPECT_EQ(random->floatBounds.front(), std::make_pair(survivor->WeaponRow()->_min_velkrast_dmg,
                                                              survivor->WeaponRow()->_max_velkrast_dmg));
        // An accepted roll is rounded to thousandths, so the expectation repeats that step. A
        // refused one leaves the old value untouched, as with range, where higher is better, and
        // reload, where lower is better.
        EXPECT_EQ(after.velkrast, platform::Mathf::Round((before.velkrast + 1.f) * 1000.f) * 0.001f);
        EXPECT_EQ(after.range, before.range);
        EXPECT_EQ(after.delay, platform::Mathf::Round((before.delay - 0.5f) * 1000.f) * 0.001f);
        EXPECT_EQ(after.reload, before.reload);
        EXPECT_EQ(after.moaClick, moaRolled ? -1.f : before.moaClick);
        EXPECT_EQ(after.moaPress, moaRolled ? -2.f : before.moaPress);
        EXPECT_EQ(after.magazine, before.magazine + 3);
        EXPECT_EQ(after.penetration, before.penetration);
        EXPECT_EQ(after.burst, before.burst);
        EXPECT_EQ(after.damage, before.damage);
        EXPECT_EQ(random->pending(), 0u);
    }

    // The skills take their promoted values, and the fielded survivor's summed table follows.
    std::vector<float> promoted;
    // Collected in table order and compared as a whole vector, so cooper's skills must match the
    // table rows in both number and order.
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        if (row._char_id == kTypeTwoSurvivor) {
            promoted.push_back(row._value_2_up);
        }
    }
    std::vector<float> held;
    for (const PlayerSkillInfo& skill : cooper->listSkills) {
        held.push_back(skill.value_02);
    }
    EXPECT_EQ(held, promoted);
    EXPECT_EQ(MgrSkill::Instance()->skillDatas.at("1105").value_02, 0.6f);

    // Later promotions neither roll nor rebuild the skills; the grade stops at 4 and each one counts.
    random->ClearBounds();
    const std::vector<PlayerSkillInfo> skillsAtGrade1 = cooper->listSkills;
    // A marker value: rebuilding the skills from the table would overwrite the 99.
    cooper->listSkills.front().value_01 = 99.f;
    // Starting from grade 1, the four calls give 2, 3, 4 and 4.
    for (int i = 0; i < 4; ++i) {
        cooper->SetPlayerUpgrade();
    }
    EXPECT_EQ(cooper->playerGrade, 4);
    EXPECT_TRUE(random->floatBounds.empty());
    EXPECT_TRUE(random->intBounds.empty());
    EXPECT_EQ(cooper->listSkills.front().value_01, 99.f);
    // Two first promotions and these four calls make 6, so the last call is counted and triggers
    // the badge check even though the grade no longer moves.
    EXPECT_EQ(world().groupInfo.totalCount_UpgradePlayer, 6);
    EXPECT_EQ(badges.checks, 6);
}

}  // namespace
