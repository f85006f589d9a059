#include "camp/rules/StatRows.h"

#include "game_state/records/PlayerInfo.h"
#include "platform/text/NumberText.h"
#include "tables/character.h"
#include "tables/weapon.h"

namespace {

using platform::NumberText;
using Pattern = NumberText::Pattern;

bool BestMore(float value, float min, float max) {
    return value >= min + StatRows::kBestShare * (max - min);
}

bool BestLess(float value, float min, float max) {
    return value <= max - StatRows::kBestShare * (max - min);
}

std::string Span(const std::string& low, const std::string& high) {
    return low + "-" + high;
}

StatRows::Row Whole(int32_t value, int32_t min, int32_t max, bool best) {
    return {NumberText::Format(value), Span(NumberText::Format(min), NumberText::Format(max)), best};
}

StatRows::Row Fixed(float value, float min, float max, Pattern pattern, bool best) {
    return {NumberText::Format(value, pattern),
            Span(NumberText::Format(min, pattern), NumberText::Format(max, pattern)), best};
}

StatRows::Row Scaled(float value, float min, float max, float scale) {
    return {NumberText::Format(value * scale) + "%",
            Span(NumberText::Format(min * scale), NumberText::Format(max * scale)),
            BestMore(value, min, max)};
}

float F(int32_t value) {
    return static_cast<float>(value);
}

}  // namespace

std::string StatRows::Row::Text() const {
    std::string text = best ? std::string(kBestOpen) + value + std::string(kBestClose) : value;
    return text + std::string(kRangeOpen) + range + std::string(kRangeClose);
}

StatRows::Row StatRows::Build(Stat stat, const PlayerInfo& info, const weaponRow& w, int32_t weaponType) {
    switch (stat) {
        case Stat::VelkrastDamage:
            return Scaled(info.velkrastDamage, w._min_velkrast_dmg, w._max_velkrast_dmg, 100.f);
        case Stat::Penetration:
            return Scaled(F(info.penetrationRate), F(w._min_penetration_rate), F(w._max_penetration_rate),
                          0.1f);
        case Stat::AttackSpeed: {
            // Written as shots per second, so the slow end of the delays comes first.
            const float delay = info.attackDelay;
            return {NumberText::Format(1.f / delay, Pattern::Fixed2) + "/s",
                    Span(NumberText::Format(1.f / w._max_attack_delay, Pattern::Fixed2),
                         NumberText::Format(1.f / w._min_attack_delay, Pattern::Fixed2)),
                    BestLess(delay, w._min_attack_delay, w._max_attack_delay)};
        }
        case Stat::Burst:
            return Whole(
                info.burstNum, w._min_burst_num, w._max_burst_num,
                w._burst_mode == 1 && BestMore(F(info.burstNum), F(w._min_burst_num), F(w._max_burst_num)));
        case Stat::Magazine:
            return Whole(info.magazine, w._min_magazine, w._max_magazine,
                         BestMore(F(info.magazine), F(w._min_magazine), F(w._max_magazine)));
        case Stat::Reload: {
            Row row = Fixed(info.reload, w._min_reload, w._max_reload, Pattern::Fixed2,
                            BestLess(info.reload, w._min_reload, w._max_reload));
            row.value += "s";
            row.range += "s";
            return row;
        }
        case Stat::MoveSpeed:
            return Fixed(info.moveSpeed, w._min_move_speed, w._max_move_speed, Pattern::Fixed2,
                         BestMore(info.moveSpeed, w._min_move_speed, w._max_move_speed));
        case Stat::Moa:
            if (weaponType == kShotgunType) {
                return Fixed(info.moaClick, w._min_moa_click, w._max_moa_click, Pattern::Fixed3,
                             BestMore(info.moaClick, w._min_moa_click, w._max_moa_click));
            }
            return Fixed(info.moaPress, w._min_moa_press, w._max_moa_press, Pattern::Fixed3,
                         BestLess(info.moaPress, w._min_moa_press, w._max_moa_press));
    }
    return {};
}

std::array<StatRows::Row, StatRows::kCount> StatRows::All(const PlayerInfo& info, const weaponRow& weapon,
                                                          int32_t weaponType) {
    std::array<Row, kCount> rows;
    for (std::size_t i = 0; i < kCount; ++i) {
        rows[i] = Build(static_cast<Stat>(i), info, weapon, weaponType);
    }
    return rows;
}

std::string_view StatRows::MoaTerm(int32_t weaponType) {
    return weaponType == kShotgunType ? kSpreadTerm : kRecoilTerm;
}

const weaponRow* StatRows::BaseWeapon(const PlayerInfo& info) {
    const characterRow* row = PlayerInfo::CharacterRow(info.playerID);
    if (row == nullptr) {
        return nullptr;
    }
    return weapon::Instance().GetRow("Weapon_" + std::to_string(row->_weapon_id));
}
