/*
 * Narrows the survivor list to those with the wanted weapon, then settles on one position;
 * filtering comes first, so null entries never reach the damage comparison.
 */
#include "world_map/arcade/PickArcadeSurvivor.h"

#include "game_state/records/PlayerInfo.h"

namespace {

constexpr int32_t kNoSurvivor = -1;

}  // namespace

std::vector<int32_t> ArcadeSurvivors(const std::vector<std::shared_ptr<PlayerInfo>>& list, int32_t weapon) {
    std::vector<int32_t> eligible;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PlayerInfo* survivor = list[i].get();
        if (survivor != nullptr && survivor->playerID != kNoSurvivor &&
            survivor->playerWeaponType == weapon) {
            eligible.push_back(static_cast<int32_t>(i));
        }
    }
    return eligible;
}

std::optional<int32_t> PickArcadeSurvivor(const std::vector<std::shared_ptr<PlayerInfo>>& list,
                                          int32_t weapon, const PlayerInfo& current) {
    const std::vector<int32_t> eligible = ArcadeSurvivors(list, weapon);
    if (eligible.empty()) {
        return std::nullopt;
    }
    // This is the record's own index rather than a searched position, so the two must agree for
    // the result to index list.
    if (current.playerWeaponType == weapon) {
        return current.index;
    }
    // The strict comparison starts from 0: damages 0, 12 and 12 at positions 1, 4 and 6 give 4,
    // while all zeros leave 1.
    int32_t best = eligible.front();
    float bestDamage = 0.f;
    for (const int32_t i : eligible) {
        const float damage = list[static_cast<std::size_t>(i)]->GetPlayerDamage();
        if (damage > bestDamage) {
            bestDamage = damage;
            best = i;
        }
    }
    return best;
}
