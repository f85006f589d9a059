/*
 * Turns the map reward tables into loot candidates and does the arithmetic of a roll. Candidates
 * picks a table by map id and copies the matching rows; AnyDrawable tells whether a roll can hit
 * one of them, DrawRate yields a number, Find maps it to an entry, and DrawCount and ByLevel
 * settle the amount. The functions keep no state, so the candidate list belongs to the caller.
 */
#include "battle/result/MapRewardLoot.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "tables/map01_reward.h"
#include "tables/map01_reward_hell.h"
#include "tables/map02_reward.h"
#include "tables/map02_reward_hell.h"
#include "tables/map03_reward.h"
#include "tables/map03_reward_hell.h"

namespace {

constexpr int32_t kZone1Last = 199;
constexpr int32_t kZone2Last = 299;
constexpr float kLevelStep = 0.1f;

// There is no lower bound: ids up to 199 read the first table, 200 to 299 the second and higher
// ones the third, so 250 reads map02.
const std::vector<MapRewardRow>& LootRows(int32_t mapID, bool hell) {
    if (mapID <= kZone1Last) {
        return hell ? map01_reward_hell::Instance().Rows : map01_reward::Instance().Rows;
    }
    if (mapID <= kZone2Last) {
        return hell ? map02_reward_hell::Instance().Rows : map02_reward::Instance().Rows;
    }
    return hell ? map03_reward_hell::Instance().Rows : map03_reward::Instance().Rows;
}

platform::RandomSource& Random() {
    return platform::Engine::Current().random();
}

}  // namespace

std::vector<MapRewardItemData> MapRewardLoot::Candidates(int32_t mapID, bool hell) {
    std::vector<MapRewardItemData> candidates;
    for (const MapRewardRow& row : LootRows(mapID, hell)) {
        if (row._map_id != mapID) {
            continue;
        }
        MapRewardItemData entry = EntryOf(row);
        entry.rate_min = row._rate_min;
        entry.rate_max = row._rate_max;
        candidates.push_back(std::move(entry));
    }
    return candidates;
}

// Both ends of a slice count, and the result points into the caller's vector, so it must not
// outlive or survive a change to that vector.
const MapRewardItemData* MapRewardLoot::Find(const std::vector<MapRewardItemData>& candidates, int32_t rate) {
    for (const MapRewardItemData& entry : candidates) {
        if (entry.rate_min <= rate && rate <= entry.rate_max) {
            return &entry;
        }
    }
    return nullptr;
}

bool MapRewardLoot::AnyDrawable(const std::vector<MapRewardItemData>& candidates, bool skipSerum) {
    for (const MapRewardItemData& entry : candidates) {
        // Draws run from 1 to 9999, so a fixed reward's 0..0 slice fails on rate_max.
        const bool reachable =
            entry.rate_min <= entry.rate_max && entry.rate_min < kRateEnd && entry.rate_max >= kFirstRate;
        if (reachable && !(skipSerum && entry.item_id == kSerumItem)) {
            return true;
        }
    }
    return false;
}

int32_t MapRewardLoot::DrawRate() {
    return Random().RangeInt(kFirstRate, kRateEnd);
}

int32_t MapRewardLoot::DrawCount(const MapRewardItemData& entry) {
    return Random().RangeInt(entry.count_min, entry.count_max);
}

int32_t MapRewardLoot::ByLevel(int32_t count, int32_t level) {
    if (level == 0) {
        return count;
    }
    // A count of 7 at level 3 becomes 7 x 1.3 = 9.1, cut to 9.
    const float factor = static_cast<float>(level) * kLevelStep + 1.f;
    return static_cast<int32_t>(static_cast<float>(count) * factor);
}

bool MapRewardLoot::TakesVehicleBonus(int32_t itemID) {
    return itemID != 301 && (itemID < 401 || itemID > 403);
}
