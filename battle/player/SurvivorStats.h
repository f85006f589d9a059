#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/player/PlayerData.h"

class PlayerInfo;

namespace platform {
class SkeletonAnimation;
}

// A survivor record as the battle's survivors take it: whether it can be fielded at all, and its stats
// from the character row, the weapon row of its grade and its own rolled values.
class SurvivorStats {
public:
    static constexpr int32_t kLastSurvivorId = 87;
    static constexpr int32_t kLastWeaponType = 3;

    // A weapon row that fires bursts.
    struct Burst {
        int32_t shots = 3;
        float delay = 0.05f;
    };
    struct Loaded {
        PlayerData data;
        // The skin of the survivor's grade.
        std::string skin;
        std::optional<Burst> burst;
    };

    // Why the record cannot be fielded (an id out of the table, no weapon row, a weapon type none of 0 to
    // 3); empty when it can.
    static std::string Fault(const PlayerInfo& info);
    // The stats of character row id with the record's values; none without the row.
    static std::optional<Loaded> Load(const PlayerInfo& info, int32_t id);
    // Both skeletons take the skin from their setup pose.
    static void Dress(const std::string& skin, platform::SkeletonAnimation* upper,
                      platform::SkeletonAnimation* lower);
};
