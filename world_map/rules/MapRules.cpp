/*
 * Works out a map's lock, stars, chests and loot from the records handed in. The star methods only
 * read the stage lists. The chest methods go through Chest, which points into the record itself,
 * so a claim changes that record directly. Payment is not made here: ClaimChest marks the chest
 * and returns what the caller has to pay.
 */
#include "world_map/rules/MapRules.h"

#include <array>
#include <map>
#include <utility>

namespace {

using T = MapRewardInfo_Type;

// Stages beyond kStagesPerLevel are ignored and a shorter list is summed as far as it goes, so an
// empty list gives 0.
int32_t Sum(const std::vector<MapStageInfo>& stages) {
    int32_t stars = 0;
    const std::size_t count = std::min<std::size_t>(stages.size(), MapItemInfo::kStagesPerLevel);
    for (std::size_t k = 0; k < count; ++k) {
        stars += stages[k].countStar;
    }
    return stars;
}

// The size is checked first, so a list that stops before the last stage counts as not finished.
bool LastHasStar(const std::vector<MapStageInfo>& stages) {
    const std::size_t last = MapItemInfo::kStagesPerLevel - 1;
    return stages.size() > last && stages[last].countStar > 0;
}

}  // namespace

// Equal levels are open: map level 3 is locked for group level 2 and open for 3.
MapRules::IconState MapRules::MapIconState(int32_t mapLevel, int32_t groupLevel) {
    return groupLevel < mapLevel ? IconState::Locked : IconState::Open;
}

int32_t MapRules::StarTotals(const MapItemInfo& info) {
    return Sum(info.listStageInfo_Easy) + Sum(info.listStageInfo_Normal) + Sum(info.listStageInfo_Hard);
}

// Easy always counts; a star in the last stage of easy or of normal adds one more difficulty each.
// With easy finished and normal not, the capacity is 2 × kStarsPerDifficulty. Hard's last stage
// adds nothing.
int32_t MapRules::StarCapacity(const MapItemInfo& info) {
    const int32_t easy = LastHasStar(info.listStageInfo_Easy) ? 1 : 0;
    const int32_t normal = LastHasStar(info.listStageInfo_Normal) ? 1 : 0;
    return kStarsPerDifficulty * (1 + easy + normal);
}

int32_t MapRules::Stars(const MapItemInfo& info, int32_t difficulty) {
    const std::vector<MapStageInfo>* stages = StageList(info, difficulty);
    return stages != nullptr ? Sum(*stages) : 0;
}

// Not a pure query: the chest states are brought up to date in the record first, since a chest
// earned by new stars would otherwise still read as before. The search ends at the first claimable
// chest.
bool MapRules::HasClaimableChest(MapItemInfo& info) {
    info.UpdateRewardStates();
    for (int32_t difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int32_t index = 0; index < kChests; ++index) {
            // Both loops stay within Chest's ranges, so the pointer is not null here.
            if (*Chest(info, difficulty, index) == MapItemInfo::kChestClaimable) {
                return true;
            }
        }
    }
    return false;
}

std::vector<MapStageInfo>* MapRules::StageList(MapItemInfo& info, int32_t difficulty) {
    // Casting const away is allowed because the record came in as non-const; the const version
    // holds the one switch for both.
    return const_cast<std::vector<MapStageInfo>*>(StageList(std::as_const(info), difficulty));
}

const std::vector<MapStageInfo>* MapRules::StageList(const MapItemInfo& info, int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return &info.listStageInfo_Easy;
        case 1:
            return &info.listStageInfo_Normal;
        case 2:
            return &info.listStageInfo_Hard;
        default:
            return nullptr;
    }
}

// The pointer leads into the record and is valid only as long as the record is. Numbers out of
// range give null, which callers with unchecked numbers must test.
int32_t* MapRules::Chest(MapItemInfo& info, int32_t difficulty, int32_t index) {
    if (difficulty < 0 || difficulty >= kDifficulties || index < 0 || index >= kChests) {
        return nullptr;
    }
    const std::array<std::array<int32_t*, kChests>, kDifficulties> chests = {{
        {&info.stageEasyReward01, &info.stageEasyReward02, &info.stageEasyReward03},
        {&info.stageNormalReward01, &info.stageNormalReward02, &info.stageNormalReward03},
        {&info.stageHardReward01, &info.stageHardReward02, &info.stageHardReward03},
    }};
    return chests[static_cast<std::size_t>(difficulty)][static_cast<std::size_t>(index)];
}

// The state is taken as it stands, without an update, so a chest just earned can be claimed only
// after UpdateRewardStates has run. A wrong number, a locked chest and a claimed one all give no
// grant.
std::optional<MapRules::ChestGrant> MapRules::ClaimChest(MapItemInfo& info, int32_t difficulty,
                                                         int32_t index) {
    int32_t* state = Chest(info, difficulty, index);
    if (state == nullptr || *state != MapItemInfo::kChestClaimable) {
        return std::nullopt;
    }
    // Claimed before anything is paid, so a second tap finds nothing to pay.
    *state = MapItemInfo::kChestClaimed;
    // The grant depends on the chest's index alone: 30 bronze, 5 silver or 1 gold badge, the same
    // in each difficulty.
    static constexpr std::array<ChestGrant, kChests> kGrants = {{
        {1, 30, "브론즈 뱃지 {[value01]}개를 획득했습니다."},
        {2, 5, "실버 뱃지 {[value01]}개를 획득했습니다."},
        {3, 1, "골드 뱃지 {[value01]}개를 획득했습니다."},
    }};
    return kGrants[static_cast<std::size_t>(index)];
}

const std::vector<MapRewardInfo_Type>& MapRules::Loot(int32_t mapID) {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid. The keys are the numbers MapIdOf makes; a new button needs a row here to show
    // loot.
    static const std::map<int32_t, std::vector<T>> kLoot = {
        {101, {T::Water}},
        {102, {T::Food}},
        {103, {T::Wood}},
        {104, {T::Fuel, T::Parts}},
        {201, {T::Wood, T::Serum}},
        {202, {T::Food, T::Water}},
        {203, {T::Food, T::Water, T::Wood, T::Fuel, T::Parts}},
        {204, {T::Wood, T::Parts, T::Fence, T::Armor}},
        {205, {T::Food, T::Water, T::Knife}},
        {206, {T::Food, T::Water, T::Wood, T::Parts}},
        {301, {T::Food, T::Water, T::Wood, T::Fuel, T::Parts, T::Magazine}},
        {302, {T::Cap, T::Food, T::Water}},
        {303, {T::Wood, T::Fuel}},
        {304, {T::Wood, T::Parts, T::Fence, T::Can}},
        {305, {T::Cap, T::Food, T::Water, T::Wood, T::Parts}},
        {306, {T::Bomb, T::Knife, T::Compensator, T::Magazine, T::Scope, T::Grip}},
    };
    static const std::vector<T> kNone;
    const auto found = kLoot.find(mapID);
    // An unlisted map such as 105 gets the shared empty list, not an error.
    return found != kLoot.end() ? found->second : kNone;
}
