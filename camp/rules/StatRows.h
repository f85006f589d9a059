#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class PlayerInfo;
class weaponRow;

// The eight weapon stat rows of a survivor against the ranges of its weapon: each row's value with its
// unit, whether the value lies in the best fifth of the range (bounds included; mirrored for the stats
// where less is better), and the range text. The book's sheet writes the same range texts.
struct StatRows {
    static constexpr std::string_view kBestOpen = "<color=#01BB43>";
    static constexpr std::string_view kBestClose = "</color>";
    static constexpr std::string_view kRangeOpen = " <color=#4b5963>[";
    static constexpr std::string_view kRangeClose = "]</color>";
    // The last row's label: spread for shotguns (weapon type 1), recoil for the others.
    static constexpr std::string_view kSpreadTerm = "산탄범위";
    static constexpr std::string_view kRecoilTerm = "반동";
    static constexpr int32_t kShotgunType = 1;
    static constexpr float kBestShare = 0.8f;

    enum class Stat { VelkrastDamage, Penetration, AttackSpeed, Burst, Magazine, Reload, MoveSpeed, Moa };
    static constexpr std::size_t kCount = 8;

    struct Row {
        std::string value;
        std::string range;
        bool best = false;

        // The value (coloured when best) followed by the grey range.
        std::string Text() const;
    };

    // One row; weaponType picks spread or recoil for the last one.
    static Row Build(Stat stat, const PlayerInfo& info, const weaponRow& weapon, int32_t weaponType);
    // The rows in the popup's order: head-hit damage, penetration, attack speed, burst, magazine,
    // reload, move speed, spread or recoil.
    static std::array<Row, kCount> All(const PlayerInfo& info, const weaponRow& weapon, int32_t weaponType);
    // The range text of one row alone, as Build writes it: no survivor needed.
    static std::string Range(Stat stat, const weaponRow& weapon, int32_t weaponType);
    static std::string_view MoaTerm(int32_t weaponType);
    // The ranges come from the base weapon row "Weapon_<weapon id>" at every grade; null for an unknown
    // survivor or row.
    static const weaponRow* BaseWeapon(const PlayerInfo& info);
};
