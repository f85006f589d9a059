/*
 * Checks how a survivor's stat becomes a row of value, range and highlight. StatRows::Build reads
 * the value from the PlayerInfo and the limits from a weapon row passed in beside it, Range gives
 * the limits alone, and Text joins the parts with colour tags. The fixture holds its own weapon
 * row with round limits, so the expected strings do not depend on the table's balance numbers.
 */
#include "camp/rules/StatRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "tables/weapon.h"
#include "tests/support/CampFixture.h"

namespace {

using campz::test::CampFixture;
using Stat = StatRows::Stat;

class StatRowsTest : public CampFixture {
protected:
    // The member is a copy, so overwriting its fields leaves the shared table row untouched. A
    // name before :: is looked up among types and namespaces only, so weapon:: still means the
    // table although the member has the same name. The limits are picked so that four fifths or
    // one fifth of each span falls on a short decimal.
    StatRowsTest() : weapon(*weapon::Instance().GetRow("Weapon_101")) {
        weapon._min_velkrast_dmg = 1.f;
        weapon._max_velkrast_dmg = 2.25f;
        weapon._min_penetration_rate = 100;
        weapon._max_penetration_rate = 600;
        weapon._min_attack_delay = 0.25f;
        weapon._max_attack_delay = 1.5f;
        weapon._burst_mode = 1;
        weapon._min_burst_num = 0;
        weapon._max_burst_num = 10;
        weapon._min_magazine = 10;
        weapon._max_magazine = 20;
        weapon._min_reload = 1.f;
        weapon._max_reload = 3.5f;
        weapon._min_move_speed = 2.f;
        weapon._max_move_speed = 3.25f;
        weapon._min_moa_click = 0.25f;
        weapon._max_moa_click = 1.5f;
        weapon._min_moa_press = 1.f;
        weapon._max_moa_press = 2.25f;
    }

    weaponRow weapon;
};

TEST_F(StatRowsTest, EachRowHighlightsItsBestFifthBoundsIncluded) {
    struct Case {
        const char* name;
        Stat stat;
        int32_t weaponType;
        std::function<void(PlayerInfo&, weaponRow&)> set;
        std::string value;
        std::string range;
        bool best;
    };
    // The highlight goes by (value - min) / (max - min). Where more is better it starts at 0.8:
    // damage 2 in 1 to 2.25 gives 1 / 1.25 = 0.8. Where less is better it ends at 0.2: delay 0.5
    // in 0.25 to 1.5 gives 0.25 / 1.25 = 0.2. Attack speed is shown as 1 / delay but judged on the
    // delay; judged on the rate, 2.00 in 0.67 to 4.00 would be only 0.4. Moa flips with the weapon
    // type: high is best for type 1, low for type 0.
    const std::vector<Case> cases = {
        {"head-hit at 0.8", Stat::VelkrastDamage, 0,
         [](PlayerInfo& p, weaponRow&) { p.velkrastDamage = 2.f; }, "200%", "100-225", true},
        {"head-hit below", Stat::VelkrastDamage, 0,
         [](PlayerInfo& p, weaponRow&) { p.velkrastDamage = 1.99f; }, "199%", "100-225", false},
        {"penetration at 0.8", Stat::Penetration, 0,
         [](PlayerInfo& p, weaponRow&) { p.penetrationRate = 500; }, "50%", "10-60", true},
        {"penetration below", Stat::Penetration, 0,
         [](PlayerInfo& p, weaponRow&) { p.penetrationRate = 499; }, "49.9%", "10-60", false},
        {"attack speed, short delay", Stat::AttackSpeed, 0,
         [](PlayerInfo& p, weaponRow&) { p.attackDelay = 0.5f; }, "2.00/s", "0.67-4.00", true},
        {"attack speed, long delay", Stat::AttackSpeed, 0,
         [](PlayerInfo& p, weaponRow&) { p.attackDelay = 0.51f; }, "1.96/s", "0.67-4.00", false},
        {"burst at 0.8", Stat::Burst, 0, [](PlayerInfo& p, weaponRow&) { p.burstNum = 8; }, "8", "0-10",
         true},
        {"burst below", Stat::Burst, 0, [](PlayerInfo& p, weaponRow&) { p.burstNum = 7; }, "7", "0-10",
         false},
        {"burst without burst mode", Stat::Burst, 0,
         [](PlayerInfo& p, weaponRow& w) {
             p.burstNum = 10;
             // 10 is the top of the range, so only the missing burst mode keeps the row from being
             // highlighted.
             w._burst_mode = 0;
         },
         "10", "0-10", false},
        {"magazine at 0.8", Stat::Magazine, 0, [](PlayerInfo& p, weaponRow&) { p.magazine = 18; }, "18",
         "10-20", true},
        {"magazine below", Stat::Magazine, 0, [](PlayerInfo& p, weaponRow&) { p.magazine = 17; }, "17",
         "10-20", false},
        {"reload at the fast fifth", Stat::Reload, 0, [](PlayerInfo& p, weaponRow&) { p.reload = 1.5f; },
         "1.50s", "1.00-3.50s", true},
        {"reload slower", Stat::Reload, 0, [](PlayerInfo& p, weaponRow&) { p.reload = 1.51f; }, "1.51s",
         "1.00-3.50s", false},
        {"move speed at 0.8", Stat::MoveSpeed, 0, [](PlayerInfo& p, weaponRow&) { p.moveSpeed = 3.f; },
         "3.00", "2.00-3.25", true},
        {"move speed below", Stat::MoveSpeed, 0, [](PlayerInfo& p, weaponRow&) { p.moveSpeed = 2.99f; },
         "2.99", "2.00-3.25", false},
        {"shotgun spread", Stat::Moa, 1, [](PlayerInfo& p, weaponRow&) { p.moaClick = 1.25f; }, "1.250",
         "0.250-1.500", true},
        {"recoil at the low fifth", Stat::Moa, 0, [](PlayerInfo& p, weaponRow&) { p.moaPress = 1.25f; },
         "1.250", "1.000-2.250", true},
        {"recoil higher", Stat::Moa, 0, [](PlayerInfo& p, weaponRow&) { p.moaPress = 1.3f; }, "1.300",
         "1.000-2.250", false},
    };
    for (const Case& c : cases) {
        PlayerInfo info;
        // Each case edits its own copy, so the cleared burst mode cannot leak into the cases after
        // it.
        weaponRow row = weapon;
        c.set(info, row);
        const StatRows::Row built = StatRows::Build(c.stat, info, row, c.weaponType);
        EXPECT_EQ(built.value, c.value) << c.name;
        EXPECT_EQ(built.range, c.range) << c.name;
        EXPECT_EQ(built.best, c.best) << c.name;
    }
}

TEST_F(StatRowsTest, TextColoursTheBestValueAndGreysTheRange) {
    const StatRows::Row best{"200%", "100-225", true};
    EXPECT_EQ(best.Text(), "<color=#01BB43>200%</color> <color=#4b5963>[100-225]</color>");
    const StatRows::Row plain{"7", "0-10", false};
    EXPECT_EQ(plain.Text(), "7 <color=#4b5963>[0-10]</color>");
    EXPECT_EQ(StatRows::MoaTerm(1), "산탄범위");
    EXPECT_EQ(StatRows::MoaTerm(0), "반동");
    // Only type 1 has a term of its own here; type 2 shares the one of type 0.
    EXPECT_EQ(StatRows::MoaTerm(2), "반동");
}

TEST_F(StatRowsTest, RangesComeFromTheBaseWeaponAtEveryGrade) {
    PlayerInfo info;
    info.playerID = 0;
    info.playerGrade = 3;
    const weaponRow* base = StatRows::BaseWeapon(info);
    ASSERT_NE(base, nullptr);
    // Lowering the same record to grade 0 makes its own WeaponRow the expected base. The pointers
    // are compared, so both calls must give the very same row and not an equal copy.
    info.playerGrade = 0;
    EXPECT_EQ(base, info.WeaponRow());
    info.playerID = 9999;
    EXPECT_EQ(StatRows::BaseWeapon(info), nullptr);
}

TEST_F(StatRowsTest, ARangeAloneReadsAsTheRowsRangeAndNeedsNoSurvivor) {
    weapon._min_attack_delay = 0.25f;
    weapon._max_attack_delay = 0.5f;
    weapon._min_reload = 1.5f;
    weapon._max_reload = 2.f;
    // A short delay means a high rate, so the ends swap: the maximum delay 0.5 gives the low end
    // 2.00 and the minimum 0.25 gives 4.00. Reload keeps its order and carries the unit once,
    // after the upper end.
    EXPECT_EQ(StatRows::Range(Stat::AttackSpeed, weapon, 0), "2.00-4.00");
    EXPECT_EQ(StatRows::Range(Stat::Reload, weapon, 0), "1.50-2.00s");
    EXPECT_EQ(StatRows::Range(Stat::Moa, weapon, 1), "0.250-1.500");
    EXPECT_EQ(StatRows::Range(Stat::Moa, weapon, 2), "1.000-2.250");
    PlayerInfo info;
    info.attackDelay = 0.3f;
    EXPECT_EQ(StatRows::Build(Stat::AttackSpeed, info, weapon, 0).range,
              StatRows::Range(Stat::AttackSpeed, weapon, 0));
}

}  // namespace
