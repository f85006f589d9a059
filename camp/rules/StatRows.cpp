/*
 * Builds the weapon stat rows of a survivor: the rolled value as text, the range the weapon
 * allows, and whether the roll counts as among the best. All runs Build for each stat, and Build
 * combines Value, Range and Best, which each switch over the same stats. A new stat therefore
 * needs a case in all three. Value reads the survivor's record, Range reads the weapon row, and
 * Best compares the two. The weapon type matters only for the Moa stat, where shotguns use other
 * fields than the rest.
 */
#include "camp/rules/StatRows.h"

#include "game_state/records/PlayerInfo.h"
#include "platform/text/NumberText.h"
#include "tables/character.h"
#include "tables/weapon.h"

namespace {

using platform::NumberText;
using Pattern = NumberText::Pattern;

// For stats where higher is better: the value must have climbed at least kBestShare of the way
// from min to max. When min equals max, the threshold is that single value, so a roll equal to it
// counts as best.
bool BestMore(float value, float min, float max) {
    return value >= min + StatRows::kBestShare * (max - min);
}

// The mirror of BestMore for stats where lower is better, measured down from max.
bool BestLess(float value, float min, float max) {
    return value <= max - StatRows::kBestShare * (max - min);
}

std::string Span(const std::string& low, const std::string& high) {
    return low + "-" + high;
}

std::string WholeSpan(int32_t min, int32_t max) {
    return Span(NumberText::Format(min), NumberText::Format(max));
}

std::string FixedSpan(float min, float max, Pattern pattern) {
    return Span(NumberText::Format(min, pattern), NumberText::Format(max, pattern));
}

// Scales both ends before formatting, so that the range is in the same unit as the value beside
// it.
std::string ScaledSpan(float min, float max, float scale) {
    return Span(NumberText::Format(min * scale), NumberText::Format(max * scale));
}

float F(int32_t value) {
    return static_cast<float>(value);
}

using Stat = StatRows::Stat;

std::string Value(Stat stat, const PlayerInfo& p, int32_t weaponType) {
    switch (stat) {
        case Stat::VelkrastDamage:
            return NumberText::Format(p.velkrastDamage * 100.f) + "%";
        case Stat::Penetration:
            // The rate is stored in tenths of a per cent: 125 is shown as 12.5%.
            return NumberText::Format(F(p.penetrationRate) * 0.1f) + "%";
        case Stat::AttackSpeed:
            // The record holds the delay between attacks, and the row shows its inverse: a delay
            // of 0.25 reads 4.00/s.
            return NumberText::Format(1.f / p.attackDelay, Pattern::Fixed2) + "/s";
        case Stat::Burst:
            return NumberText::Format(p.burstNum);
        case Stat::Magazine:
            return NumberText::Format(p.magazine);
        case Stat::Reload:
            return NumberText::Format(p.reload, Pattern::Fixed2) + "s";
        case Stat::MoveSpeed:
            return NumberText::Format(p.moveSpeed, Pattern::Fixed2);
        case Stat::Moa:
            // Range, Best and MoaTerm make the same shotgun test. They must agree, or a row would
            // set one field's value against another's range or label.
            return NumberText::Format(weaponType == StatRows::kShotgunType ? p.moaClick : p.moaPress,
                                      Pattern::Fixed3);
    }
    return {};
}

bool Best(Stat stat, const PlayerInfo& p, const weaponRow& w, int32_t weaponType) {
    switch (stat) {
        case Stat::VelkrastDamage:
            return BestMore(p.velkrastDamage, w._min_velkrast_dmg, w._max_velkrast_dmg);
        case Stat::Penetration:
            return BestMore(F(p.penetrationRate), F(w._min_penetration_rate), F(w._max_penetration_rate));
        case Stat::AttackSpeed:
            // Compares the stored delays rather than the displayed rate, so the shorter delay is
            // the better one although the row shows a higher number for it.
            return BestLess(p.attackDelay, w._min_attack_delay, w._max_attack_delay);
        case Stat::Burst:
            // Burst size can only count as best on a weapon whose burst mode is 1; on others the
            // row is still written, without the highlight.
            return w._burst_mode == 1 && BestMore(F(p.burstNum), F(w._min_burst_num), F(w._max_burst_num));
        case Stat::Magazine:
            return BestMore(F(p.magazine), F(w._min_magazine), F(w._max_magazine));
        case Stat::Reload:
            return BestLess(p.reload, w._min_reload, w._max_reload);
        case Stat::MoveSpeed:
            return BestMore(p.moveSpeed, w._min_move_speed, w._max_move_speed);
        case Stat::Moa:
            // The direction flips with the weapon: a shotgun's roll is best near the top of its
            // range, any other weapon's near the bottom.
            return weaponType == StatRows::kShotgunType
                       ? BestMore(p.moaClick, w._min_moa_click, w._max_moa_click)
                       : BestLess(p.moaPress, w._min_moa_press, w._max_moa_press);
    }
    return false;
}

}  // namespace

// The highlight wraps the value alone; the range follows in its own markup whether or not the roll
// is best.
std::string StatRows::Row::Text() const {
    std::string text = best ? std::string(kBestOpen) + value + std::string(kBestClose) : value;
    return text + std::string(kRangeOpen) + range + std::string(kRangeClose);
}

std::string StatRows::Range(Stat stat, const weaponRow& w, int32_t weaponType) {
    switch (stat) {
        case Stat::VelkrastDamage:
            return ScaledSpan(w._min_velkrast_dmg, w._max_velkrast_dmg, 100.f);
        case Stat::Penetration:
            return ScaledSpan(F(w._min_penetration_rate), F(w._max_penetration_rate), 0.1f);
        // Delays from 0.2 to 0.5 give "2.00-5.00".
        case Stat::AttackSpeed:
            // Written as shots per second, so the slow end of the delays comes first.
            return Span(NumberText::Format(1.f / w._max_attack_delay, Pattern::Fixed2),
                        NumberText::Format(1.f / w._min_attack_delay, Pattern::Fixed2));
        case Stat::Burst:
            return WholeSpan(w._min_burst_num, w._max_burst_num);
        case Stat::Magazine:
            return WholeSpan(w._min_magazine, w._max_magazine);
        case Stat::Reload:
            return FixedSpan(w._min_reload, w._max_reload, Pattern::Fixed2) + "s";
        case Stat::MoveSpeed:
            return FixedSpan(w._min_move_speed, w._max_move_speed, Pattern::Fixed2);
        case Stat::Moa:
            return weaponType == kShotgunType
                       ? FixedSpan(w._min_moa_click, w._max_moa_click, Pattern::Fixed3)
                       : FixedSpan(w._min_moa_press, w._max_moa_press, Pattern::Fixed3);
    }
    return {};
}

StatRows::Row StatRows::Build(Stat stat, const PlayerInfo& info, const weaponRow& w, int32_t weaponType) {
    // The order is text, range, flag. The first two are both strings, so swapping them would still
    // compile and show the range as the value.
    return {Value(stat, info, weaponType), Range(stat, w, weaponType), Best(stat, info, w, weaponType)};
}

std::array<StatRows::Row, StatRows::kCount> StatRows::All(const PlayerInfo& info, const weaponRow& weapon,
                                                          int32_t weaponType) {
    std::array<Row, kCount> rows;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The index is cast straight to a stat, so the enumerators must run from 0 to kCount - 1
        // without gaps, and their order is the order of the rows.
        rows[i] = Build(static_cast<Stat>(i), info, weapon, weaponType);
    }
    return rows;
}

std::string_view StatRows::MoaTerm(int32_t weaponType) {
    return weaponType == kShotgunType ? kSpreadTerm : kRecoilTerm;
}

// Goes from the survivor's id to its character row, and from there to the weapon table by a text
// key: weapon id 12 looks up "Weapon_12". An id without a character row gives null, so callers
// must test the result before building rows from it.
const weaponRow* StatRows::BaseWeapon(const PlayerInfo& info) {
    const characterRow* row = PlayerInfo::CharacterRow(info.playerID);
    if (row == nullptr) {
        return nullptr;
    }
    return weapon::Instance().GetRow("Weapon_" + std::to_string(row->_weapon_id));
}
