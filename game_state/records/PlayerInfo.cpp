/*
 * Rolls a survivor's stats from table rows and derives damage, upkeep, level cap and experience
 * needs from the record on demand. playerID picks the character row, that row and the grade pick
 * the weapon row, and the weapon row bounds the rolls, so identity and grade must be set before a
 * roll or a skill list. Damage reaches back through World to every owned survivor for the group
 * bonus. Promotion and level-ups change the record first and report to MgrMission afterwards;
 * without a World the bonus, the report and the save are skipped.
 */
#include "game_state/records/PlayerInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "game_state/missions/MgrMission.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/random/RandomSource.h"
#include "platform/text/NumberText.h"
#include "tables/char_skill.h"
#include "tables/character.h"
#include "tables/velkrast_rate_table.h"
#include "tables/weapon.h"

namespace {

// Also the last index of the reduction table in WasteAfterGrade: raising it needs another entry
// there.
constexpr int32_t kTopGrade = 4;
// The weapon type whose spread does not improve at the first promotion.
constexpr int32_t kWeaponTypeKeepingSpread = 1;
// Levels per doubling of damage and per step of the level bonus.
constexpr int32_t kLevelsPerStep = 25;
// The summed skill that raises the level cap by its first value.
constexpr const char* kSkillLevelCap = "9901";

// A float stat on a multiple of 0.001, a half going to the even neighbour.
float RollStat(platform::RandomSource& random, float min, float max) {
    return platform::Mathf::Round(random.RangeFloat(min, max) * 1000.f) * 0.001f;
}

int32_t RollInt(platform::RandomSource& random, int32_t min, int32_t max) {
    // RangeInt leaves out its upper bound, so the 1 added makes max itself reachable.
    return random.RangeInt(min, max + 1);
}

// The reduction is cut to a whole number, so a small upkeep may not fall at all: base 4 at grade 1
// gives 0.8, cut to 0, and stays 4, while base 10 at grade 2 loses 3 and becomes 7.
int32_t WasteAfterGrade(int32_t base, int32_t grade) {
    static constexpr std::array<float, 5> kReductionByGrade = {0.f, 0.2f, 0.3f, 0.4f, 0.5f};
    int32_t reduction = 0;
    if (grade >= 1 && grade <= kTopGrade) {
        reduction = std::max(static_cast<int32_t>(static_cast<float>(base) * kReductionByGrade[grade]), 0);
    }
    return std::max(base - reduction, 1);
}

}  // namespace

const characterRow* PlayerInfo::CharacterRow(int32_t playerID) {
    return character::Instance().GetRow(static_cast<character::rowIds>(playerID));
}

const weaponRow* PlayerInfo::WeaponRow() const {
    const characterRow* row = CharacterRow(playerID);
    if (row == nullptr) {
        return nullptr;
    }
    // Weapon id 7 gives "Weapon_7" at grade 0 and "Weapon_7_Upgrade" at grades 1 to 4, which share
    // one row.
    std::string name = "Weapon_" + std::to_string(row->_weapon_id);
    if (playerGrade >= 1) {
        name += "_Upgrade";
    }
    return weapon::Instance().GetRow(name);
}

float PlayerInfo::GetPlayerDamage() const {
    const int32_t level = playerLevel;
    const int32_t weaponLevel = playerWeaponLevel;
    // Each weapon level past 1 adds 10 percent and each survivor level past 1 adds 1 percent; the
    // two factors multiply. A weaponDamage of 1 with both levels at 11 gives 100 * 2.0 * 1.1 =
    // 220.
    float damage = weaponDamage * 100.f * (1.f + 0.1f * static_cast<float>(weaponLevel - 1)) *
                   (1.f + 0.01f * static_cast<float>(level - 1));
    // The two levels are divided separately, so their remainders are not pooled: levels 24 and 24
    // give no doubling, 25 and 1 give one, 50 and 25 give three (a factor of 8).
    damage *=
        platform::Mathf::Pow(2.f, static_cast<float>(level / kLevelsPerStep + weaponLevel / kLevelsPerStep));
    const World* world = World::Instance();
    // The bonus is summed over the whole owned list at each call. It rests on GetAddDmgRate, which
    // must not call back into this method, or the two would recurse without end.
    damage *= 1.f + (world != nullptr ? world->groupInfo.GetAddDamageRate() : 0.f);
    if (playerGrade >= 1) {
        // Grade 1 doubles the damage and grade 4 multiplies it by 5.
        damage *= static_cast<float>(playerGrade + 1);
    }
    return damage;
}

std::string PlayerInfo::GetPlayerDamageString() const {
    return CheckString(GetPlayerDamage());
}

std::string PlayerInfo::CheckString(double _num) {
    struct Scale {
        double divisor;
        const char* suffix;
    };
    static constexpr Scale kScales[] = {{1e3, "K"},  {1e6, "M"},  {1e9, "B"},  {1e12, "T"},
                                        {1e15, "a"}, {1e18, "b"}, {1e21, "c"}, {1e24, "d"},
                                        {1e27, "e"}, {1e30, "f"}, {1e33, "g"}};
    constexpr std::size_t kCount = std::size(kScales);
    if (!std::isfinite(_num)) {
        return "";
    }
    // Negative numbers also end here, whatever their size, and are written whole without a suffix.
    if (_num < 1e4) {
        return platform::NumberText::Format(_num, platform::NumberText::Pattern::N0);
    }
    // The first unit whose successor is larger than the number wins: 4,000,000 is not below 1e6,
    // so K is passed over, and being below 1e9 it reads "4.0M".
    for (std::size_t i = 0; i < kCount; ++i) {
        const double limit = i + 1 < kCount ? kScales[i + 1].divisor : 1e36;
        if (_num < limit) {
            // Grouped, so a value that rounds up to a thousand of its unit reads "1,000.0K".
            return platform::NumberText::Format(_num / kScales[i].divisor,
                                                platform::NumberText::Pattern::N1) +
                   kScales[i].suffix;
        }
    }
    return "";
}

float PlayerInfo::GetAddDmgRate() const {
    const auto& rows = velkrast_rate_table::Instance().Rows;
    const float rate = rows.empty() ? 0.f : rows[0]._levelup_dmg_add_rate;
    // Integer division makes the share grow in steps: nothing below level 25, and at level 60 with
    // tier 2 it is 2 * 2 = 4 times the rate.
    return rate * static_cast<float>(playerLevel / kLevelsPerStep) * static_cast<float>(playerTier);
}

int32_t PlayerInfo::GetAddPartRate() const {
    return playerGrade >= 2 && playerGrade <= kTopGrade ? (playerGrade - 1) * 100 : 0;
}

int32_t PlayerInfo::GetPlayerMaxLevel() const {
    // A grade 2 survivor without the cap skill, in a group of level 3 with a battle book count of
    // 5, may reach 700 + 3 + 10 = 713.
    int32_t cap = playerGrade >= 1 && playerGrade <= kTopGrade ? 500 + 100 * playerGrade : 500;
    if (const MgrSkill* skills = MgrSkill::Instance()) {
        const auto found = skills->skillDatas.find(kSkillLevelCap);
        if (found != skills->skillDatas.end()) {
            cap += static_cast<int32_t>(found->second.value_01);
        }
    }
    if (const World* world = World::Instance()) {
        cap += world->groupInfo.Level() + 2 * world->CountBattleBook();
    }
    return cap;
}

int32_t PlayerInfo::GetWasteFood() const {
    return WasteAfterGrade(wasteFood, playerGrade);
}

int32_t PlayerInfo::GetWasteWater() const {
    return WasteAfterGrade(wasteWater, playerGrade);
}

int32_t PlayerInfo::GetNeedLevepUpExp(int32_t _level) {
    // The growth steps up every 25 levels: level 24 needs 240, level 25 needs 250 * 1.1 = 275.
    const float growth = platform::Mathf::Pow(1.1f, static_cast<float>(_level / kLevelsPerStep));
    return static_cast<int32_t>(static_cast<float>(_level * 10) * growth);
}

int32_t PlayerInfo::GetNeedWeaponLevepUpExp(int32_t _level) {
    // The power is cut to a whole number before it is added, so it stays 1 up to level 69 (690
    // needed) and first becomes 2 at level 70 (710 needed).
    const auto growth = static_cast<int32_t>(platform::Mathf::Pow(1.01f, static_cast<float>(_level)));
    return (growth + _level) * 10 - 10;
}

void PlayerInfo::SetRandomValue() {
    const characterRow* row = CharacterRow(playerID);
    if (row == nullptr) {
        return;
    }
    // Upkeep and weapon type come from the character row alone, so they are set even when no
    // weapon row is found; the weapon stats then keep their earlier values.
    wasteFood = GetWasteRangeValue(row->_min_waste_food, row->_max_waste_food);
    wasteWater = GetWasteRangeValue(row->_min_waste_water, row->_max_waste_water);
    playerWeaponType = row->_weapon_type;
    const weaponRow* weapon = WeaponRow();
    if (weapon == nullptr) {
        return;
    }
    platform::RandomSource& random = platform::Engine::Current().random();
    weaponDamage = RollStat(random, weapon->_min_damage, weapon->_max_damage);
    velkrastDamage = RollStat(random, weapon->_min_velkrast_dmg, weapon->_max_velkrast_dmg);
    attackRange = RollStat(random, weapon->_min_range, weapon->_max_range);
    attackDelay = RollStat(random, weapon->_min_attack_delay, weapon->_max_attack_delay);
    reload = RollStat(random, weapon->_min_reload, weapon->_max_reload);
    moveSpeed = RollStat(random, weapon->_min_move_speed, weapon->_max_move_speed);
    moaClick = RollStat(random, weapon->_min_moa_click, weapon->_max_moa_click);
    moaPress = RollStat(random, weapon->_min_moa_press, weapon->_max_moa_press);
    magazine = RollInt(random, weapon->_min_magazine, weapon->_max_magazine);
    penetrationRate = RollInt(random, weapon->_min_penetration_rate, weapon->_max_penetration_rate);
    burstNum = RollInt(random, weapon->_min_burst_num, weapon->_max_burst_num);
}

// Needs playerGrade to be 1 or more already, since WeaponRow would otherwise return the row of the
// first roll. weaponDamage, burstNum and the upkeep are left as they were; damage gains from the
// grade factor in GetPlayerDamage.
void PlayerInfo::SetRandomValue_Upgrade() {
    const characterRow* row = CharacterRow(playerID);
    if (row == nullptr) {
        return;
    }
    playerWeaponType = row->_weapon_type;
    const weaponRow* weapon = WeaponRow();
    if (weapon == nullptr) {
        return;
    }
    platform::RandomSource& random = platform::Engine::Current().random();
    velkrastDamage =
        std::max(velkrastDamage, RollStat(random, weapon->_min_velkrast_dmg, weapon->_max_velkrast_dmg));
    attackRange = std::max(attackRange, RollStat(random, weapon->_min_range, weapon->_max_range));
    // Delay, reload and spread count as better when lower, hence min here and max for the others.
    attackDelay =
        std::min(attackDelay, RollStat(random, weapon->_min_attack_delay, weapon->_max_attack_delay));
    reload = std::min(reload, RollStat(random, weapon->_min_reload, weapon->_max_reload));
    moveSpeed = std::max(moveSpeed, RollStat(random, weapon->_min_move_speed, weapon->_max_move_speed));
    if (playerWeaponType != kWeaponTypeKeepingSpread) {
        moaClick = std::min(moaClick, RollStat(random, weapon->_min_moa_click, weapon->_max_moa_click));
        moaPress = std::min(moaPress, RollStat(random, weapon->_min_moa_press, weapon->_max_moa_press));
    }
    magazine = std::max(magazine, RollInt(random, weapon->_min_magazine, weapon->_max_magazine));
    penetrationRate = std::max(penetrationRate,
                               RollInt(random, weapon->_min_penetration_rate, weapon->_max_penetration_rate));
}

int32_t PlayerInfo::GetWasteRangeValue(int32_t _min, int32_t _max) {
    const int64_t span = static_cast<int64_t>(_max) - _min;
    const auto triangle = static_cast<int64_t>(static_cast<float>(span) * static_cast<float>(span + 1) / 2.f);
    // The sum of all values in the range, used as the total weight. For 2 to 4 it is 3 + 3 * 2 =
    // 9, so rolls 0 and 1 give 2, rolls 2 to 4 give 3, and rolls 5 to 8 give 4.
    const int64_t total = triangle + (span + 1) * _min;
    const int64_t roll = total > 0 ? platform::Engine::Current().random().RangeInt(
                                         0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)))
                                   : 0;
    if (_max < _min) {
        return 0;
    }
    int64_t runningSum = 0;
    for (int64_t value = _min; value <= _max; ++value) {
        runningSum += value;
        if (roll < runningSum) {
            return static_cast<int32_t>(value);
        }
    }
    // Reached when no value carries weight, as in the range 0 to 0.
    return _max;
}

void PlayerInfo::SetSkillList() {
    // Emptied first, so a second call replaces the skills and does not double them. The grade is
    // read here, not later: after leaving grade 0 the list must be rebuilt to show the promoted
    // values.
    listSkills.clear();
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        if (row._char_id != playerID) {
            continue;
        }
        PlayerSkillInfo skill;
        skill.skillID = row._skill_id;
        skill.unlockLevel = row._unlock_level;
        skill.targetType = row._target;
        const bool promoted = playerGrade != 0;
        skill.value_01 = promoted ? row._value_1_up : row._value_1;
        skill.value_02 = promoted ? row._value_2_up : row._value_2;
        skill.value_03 = promoted ? row._value_3_up : row._value_3;
        listSkills.push_back(skill);
    }
}

void PlayerInfo::SetPlayerUpgrade() {
    if (playerGrade == 0) {
        // The grade goes up before the re-roll and the skill list because both read it; set
        // afterwards, they would use the unpromoted row and values. SetSkillData follows once this
        // survivor's list is complete.
        playerGrade = 1;
        SetRandomValue_Upgrade();
        SetSkillList();
        if (MgrSkill* skills = MgrSkill::Instance()) {
            skills->SetSkillData();
        }
    } else {
        ++playerGrade;
    }
    // A call at grade 4 makes 5, which is taken back to 4, the highest grade the upkeep, parts and
    // level cap rules know.
    playerGrade = std::min(playerGrade, kTopGrade);
    World* world = World::Instance();
    if (world != nullptr) {
        MgrMission::Report(8, ++world->groupInfo.totalCount_UpgradePlayer);
    }
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_HiddenMenu();
    }
    if (world != nullptr) {
        // Saving comes last, so the new grade, stats and raised counter are all in place by then.
        world->SaveData();
    }
}

void PlayerInfo::AddPlayerLevel() {
    ++playerLevel;
    if (const World* world = World::Instance()) {
        // The achievement gets the group's total, not this survivor's level, so the raise must
        // come first to be counted, and it counts only for a survivor in World's list.
        MgrMission::Report(4, world->groupInfo.GetTotalPlayerLevel());
    }
}

void PlayerInfo::AddPlayerWeaponLevel() {
    ++playerWeaponLevel;
    if (const World* world = World::Instance()) {
        MgrMission::Report(5, world->groupInfo.GetTotalWeaponLevel());
    }
}
