/*
 * Builds the per-map records, draws the day's special maps, finds table rows and makes survivor
 * ids. The records in listMapInfo are shared pointers, so whoever holds one sees a later change of
 * its weapon type. Table look-ups go through one first-match search and return pointers into the
 * table's own rows. Of the methods here only CheckSpecialStage saves; after the others that change
 * records, saving is left to the caller.
 */
#include "game_state/data/MgrData.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "platform/time/TimeSpan.h"
#include "tables/map.h"
#include "tables/map_help_reward.h"
#include "tables/promote_recipe.h"
#include "tables/velkrast_rate_table.h"

namespace {

constexpr int64_t kTicksPerSecond = platform::TimeSpan::TicksPerSecond;
constexpr int64_t kIdRange = int64_t{1} << 31;
// Draws per id within one second: 0 to 99 added to the seconds.
constexpr int32_t kDrawRange = 100;
// Draws tried before the second's ids count as taken.
constexpr int32_t kMaxDraws = 100;

// Whole seconds from 1970-01-01T08:00:00 UTC to now; a half second goes to the even neighbour.
int64_t SecondsSinceIdEpoch() {
    const int64_t epoch = platform::DateTime::UnixEpoch.Ticks() + 8 * platform::TimeSpan::TicksPerHour;
    const int64_t ticks = platform::Time::UtcNow().Ticks() - epoch;
    int64_t seconds = ticks / kTicksPerSecond;
    int64_t rest = ticks % kTicksPerSecond;
    // Division truncates towards zero, so a time before the epoch is turned into a floor with a
    // positive rest. A quarter second before it gives 0 and a negative rest, then -1 with three
    // quarters left, which rounds up to 0.
    if (rest < 0) {
        --seconds;
        rest += kTicksPerSecond;
    }
    // On an exact half only an odd second goes up: 2.5 stays 2, while 3.5 becomes 4.
    const bool roundUp = rest > kTicksPerSecond / 2 || (rest == kTicksPerSecond / 2 && seconds % 2 != 0);
    return roundUp ? seconds + 1 : seconds;
}

// Maps a value of either sign into 0 to 2^31 - 1, so that the cast always fits. The second
// addition and modulo are for negatives: -1 becomes 2147483647.
int32_t Wrapped(int64_t value) {
    return static_cast<int32_t>(((value % kIdRange) + kIdRange) % kIdRange);
}

constexpr int32_t kNoMap = -1;
constexpr int32_t kWeaponTypes = 4;
// Special maps exist from this day on.
constexpr int32_t kSpecialStageDay = 5;

platform::RandomSource& Random() {
    return platform::Engine::Current().random();
}

int32_t DrawWeaponType() {
    return Random().RangeInt(0, kWeaponTypes);
}

// A special map drawn with the chance `rate` and taken out of the candidates; -1 when the draw fails
// or no candidate is left.
int32_t DrawSpecialMap(float rate, std::vector<int32_t>& candidates) {
    // The chance is drawn even when no candidate is left, so an empty list does not change how
    // many random numbers this step uses.
    const bool drawn = rate > Random().Value01();
    if (!drawn || candidates.empty()) {
        return kNoMap;
    }
    const int32_t pick = Random().RangeInt(0, static_cast<int32_t>(candidates.size()));
    const auto at = candidates.begin() + pick;
    const int32_t id = *at;
    candidates.erase(at);
    return id;
}

// The pointer leads into `rows` itself, so it holds only as long as that vector is not changed or
// reloaded.
template <class Row, class Match>
const Row* FirstRow(const std::vector<Row>& rows, Match match) {
    const auto found = std::find_if(rows.begin(), rows.end(), match);
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace

// Checks only against the survivors in World's listPlayer, so a new survivor must be added there
// before the next id is requested, or both could get the same one. Without a World the first draw
// is taken as it is.
int32_t MgrData::GetUniqueID() {
    std::vector<int32_t> held;
    if (const World* world = World::Instance()) {
        for (const auto& survivor : world->listPlayer) {
            held.push_back(survivor->uniqueID);
        }
    }
    const auto isHeld = [&held](int32_t id) { return std::find(held.begin(), held.end(), id) != held.end(); };
    const int64_t seconds = SecondsSinceIdEpoch();
    platform::RandomSource& random = platform::Engine::Current().random();
    for (int32_t draw = 0; draw < kMaxDraws; ++draw) {
        const int32_t id = Wrapped(seconds + random.Next(0, kDrawRange));
        if (!isHeld(id)) {
            return id;
        }
    }
    // Starts just past the range of the draws: with seconds at 1000 the draws cover 1000 to 1099
    // and this search begins at 1100. It is reached after a hundred misses in a row and goes up
    // one by one, with no further random draw.
    for (int64_t next = seconds + kDrawRange;; ++next) {
        const int32_t id = Wrapped(next);
        if (!isHeld(id)) {
            return id;
        }
    }
}

void MgrData::InitMapInfo() {
    // Drops the list's hold on the old records. A shared pointer taken earlier keeps pointing to
    // its old record, not to the new one for the same map.
    listMapInfo.clear();
    for (const mapRow& row : map::Instance().Rows) {
        AddMapInfo(row._id, DrawWeaponType());
    }
}

void MgrData::AddMapInfo(int32_t id, int32_t weaponType) {
    if (id == kNoMap) {
        return;
    }
    auto info = std::make_shared<MapItemInfo>();
    info->mapID = id;
    info->weaponType = weaponType;
    listMapInfo.push_back(std::move(info));
}

void MgrData::SetBestWeaponType() {
    for (const auto& info : listMapInfo) {
        // Changes the records in place, so pointers to them stay valid and see the new type.
        info->weaponType = DrawWeaponType();
    }
}

int32_t MgrData::GetBestWeaponType(int32_t mapID) const {
    const std::shared_ptr<MapItemInfo> info = GetMapInfo(mapID);
    // 0 is also a type that can be drawn, so a caller who must tell a missing record apart needs
    // GetMapInfo.
    return info ? info->weaponType : 0;
}

std::shared_ptr<MapItemInfo> MgrData::GetMapInfo(int32_t mapID) const {
    const auto found = std::find_if(listMapInfo.begin(), listMapInfo.end(),
                                    [mapID](const auto& info) { return info->mapID == mapID; });
    return found != listMapInfo.end() ? *found : nullptr;
}

void MgrData::CheckSpecialStage() {
    const World* world = World::Instance();
    if (world == nullptr || world->CountDay() < kSpecialStageDay) {
        mapIdHelp = kNoMap;
        mapIdBoss = kNoMap;
    } else {
        std::vector<int32_t> candidates;
        for (const mapRow& row : map::Instance().Rows) {
            if (row._level <= world->groupInfo.Level()) {
                candidates.push_back(row._id);
            }
        }
        const auto& rates = velkrast_rate_table::Instance().Rows;
        const float helpRate = rates.empty() ? 0.f : rates.front()._rate_map_help;
        const float bossRate = rates.empty() ? 0.f : rates.front()._rate_map_boss;
        // The help map is drawn first and leaves the candidates, which keeps the two maps
        // different. From maps 1, 2 and 3 a help map 2 leaves 1 and 3 for the boss; if only one
        // map is open and becomes the help map, there is no boss map.
        mapIdHelp = DrawSpecialMap(helpRate, candidates);
        mapIdBoss = DrawSpecialMap(bossRate, candidates);
    }
    // Saved on both paths, so the -1 values of the early days are stored as well.
    SaveData_Map();
}

const mapRow* MgrData::GetMapData(int32_t id) {
    return FirstRow(map::Instance().Rows, [id](const mapRow& row) { return row._id == id; });
}

const map_help_rewardRow* MgrData::GetMapHelpData(int32_t id) {
    return FirstRow(map_help_reward::Instance().Rows,
                    [id](const map_help_rewardRow& row) { return row._id == id; });
}

const promote_recipeRow* MgrData::GetPlayerUpradeRecipe(int32_t playerTier, int32_t playerGrade,
                                                        int32_t weaponType) {
    return FirstRow(promote_recipe::Instance().Rows, [=](const promote_recipeRow& row) {
        return row._char_tier == playerTier && row._promote_grade == playerGrade &&
               row._weapon_type == weaponType;
    });
}

std::vector<std::pair<int32_t, int32_t>> MgrData::GetPlayerUpgradeItems(const promote_recipeRow& row) {
    const std::pair<int32_t, int32_t> places[] = {
        {row._recipe_1_item, row._recipe_1_count}, {row._recipe_2_item, row._recipe_2_count},
        {row._recipe_3_item, row._recipe_3_count}, {row._recipe_4_item, row._recipe_4_count},
        {row._recipe_5_item, row._recipe_5_count}, {row._recipe_6_item, row._recipe_6_count},
    };
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& place : places) {
        // An empty place may lie between filled ones, so all six are checked. The same item in two
        // places stays two entries; counts are not added up.
        if (place.first != -1) {
            items.push_back(place);
        }
    }
    return items;
}
