#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game_state/records/MapItemInfo.h"
#include "world_map/map/MapRewardInfo_Type.h"

// The world map's rules over a map's row and its stage progress: whether its icon is open, its stars and
// their capacity, whether a chest waits, the kinds of loot it yields and the claim of a stage chest.
class MapRules {
public:
    enum class IconState { Locked, Open };
    static constexpr int32_t kDifficulties = 3;
    static constexpr int32_t kChests = 3;
    static constexpr int32_t kStarsPerDifficulty = 30;

    // What a claimed chest pays: badges of one grade (1 bronze, 2 silver, 3 gold), and its toast.
    struct ChestGrant {
        int32_t grade = 0;
        int32_t amount = 0;
        std::string_view toast;
    };

    // Open from the map's level on.
    static IconState MapIconState(int32_t mapLevel, int32_t groupLevel);
    // The stars of the ten stages of the three difficulties.
    static int32_t StarTotals(const MapItemInfo& info);
    // 30 per open difficulty: Normal opens with a star on the last Easy stage, Hard on the last Normal one.
    static int32_t StarCapacity(const MapItemInfo& info);
    // The stars of one difficulty's ten stages; 0 for a difficulty outside 0-2.
    static int32_t Stars(const MapItemInfo& info, int32_t difficulty);
    // Refreshes the chest states (in memory) and tells whether any of the nine is claimable.
    static bool HasClaimableChest(MapItemInfo& info);
    // The difficulty's stage list; null outside 0-2.
    static std::vector<MapStageInfo>* StageList(MapItemInfo& info, int32_t difficulty);
    static const std::vector<MapStageInfo>* StageList(const MapItemInfo& info, int32_t difficulty);
    // The state of a chest (index 0-2 for 10, 20, 30 stars); null outside the ranges.
    static int32_t* Chest(MapItemInfo& info, int32_t difficulty, int32_t index);
    // A claimable chest becomes claimed and its grant is returned; any other chest gives nothing, so a
    // chest is never paid twice.
    static std::optional<ChestGrant> ClaimChest(MapItemInfo& info, int32_t difficulty, int32_t index);
    // The kinds of loot the map yields, in the order of its loot slots; none for an unknown map.
    static const std::vector<MapRewardInfo_Type>& Loot(int32_t mapID);
};
