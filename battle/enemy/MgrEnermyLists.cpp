/*
 * Turns a map id and the current level into a weighted spawn list, and hands the templates those
 * enemies need to the pool. The build empties the list, goes by zone to the map's loader, and
 * every loader ends in one shared row filter that appends entries and sums their weights. The
 * weighted pick then walks the same list, so the sum and the entries must change together.
 * Registration from the list comes after the build, since it reads the entries' template names.
 * One list of names, shared by enemies and effects, keeps a template from being registered twice.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "battle/enemy/MgrEnermy.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/Log.h"
#include "tables/enermy.h"
#include "tables/spawn/map_101.h"
#include "tables/spawn/map_101_hell.h"
#include "tables/spawn/map_102.h"
#include "tables/spawn/map_102_hell.h"
#include "tables/spawn/map_103.h"
#include "tables/spawn/map_103_hell.h"
#include "tables/spawn/map_104.h"
#include "tables/spawn/map_104_hell.h"
#include "tables/spawn/map_201.h"
#include "tables/spawn/map_201_hell.h"
#include "tables/spawn/map_202.h"
#include "tables/spawn/map_202_hell.h"
#include "tables/spawn/map_203.h"
#include "tables/spawn/map_203_hell.h"
#include "tables/spawn/map_204.h"
#include "tables/spawn/map_204_hell.h"
#include "tables/spawn/map_205.h"
#include "tables/spawn/map_205_hell.h"
#include "tables/spawn/map_206.h"
#include "tables/spawn/map_206_hell.h"
#include "tables/spawn/map_301.h"
#include "tables/spawn/map_301_hell.h"
#include "tables/spawn/map_302.h"
#include "tables/spawn/map_302_hell.h"
#include "tables/spawn/map_303.h"
#include "tables/spawn/map_303_hell.h"
#include "tables/spawn/map_304.h"
#include "tables/spawn/map_304_hell.h"
#include "tables/spawn/map_305.h"
#include "tables/spawn/map_305_hell.h"
#include "tables/spawn/map_306.h"
#include "tables/spawn/map_306_hell.h"

namespace {

// -1 in level_max: no upper bound.
constexpr int32_t kNoBound = -1;
// What the zone-2 and zone-3 loaders write over that -1.
constexpr int32_t kWrittenBound = 999999999;
// Both ends of these id ranges are inclusive.
constexpr int32_t kFirstFly = 1991;
constexpr int32_t kLastFly = 1993;
constexpr int32_t kFirstBear = 4011;
constexpr int32_t kLastBear = 4019;

// Every enemy template a stage or arcade battle may place, registered up front.
constexpr std::array<const char*, 21> kAllEnermyTemplates = {
    "Enermy 00_00 Man",     "Enermy 00_01 Girl",    "Enermy 00_02 Dog",       "Enermy 00_03 Baby",
    "Enermy 00_04 Lady",    "Enermy 00_05 Half",    "Enermy 00_06 Leeches",   "Enermy 00_07 Parasite",
    "Enermy 00_08 Crow",    "Enermy 00_09 Fireman", "Enermy 00_10 Radiation", "Enermy 00_11 Horse",
    "Enermy 00_12 Clown",   "Enermy 00_13 TwoHead", "Enermy 00_99 Fly",       "Enermy 01_00 Doctor",
    "Enermy 02_00 Gorilla", "Enermy 03_00 Rugby",   "Enermy 03_01 Bear",      "Enermy 04_00 Worker",
    "Enermy 05_00 Soldier",
};

// The rows of the map's table, the hell twin's while hell mode is on.
template <class Plain, class Hell>
std::vector<MapEnermyRow>& RowsOf(bool hell) {
    // Both branches are lvalues of the same type, so this returns the table's own rows and not a
    // copy. What the row filter writes therefore stays in the table. Only the chosen twin's
    // instance is asked for.
    return hell ? Hell::Instance().Rows : Plain::Instance().Rows;
}

}  // namespace

// ---- the spawn list -------------------------------------------------------------------------------------

void MgrEnermy::BuildMapEnermyList(int32_t _mapid) {
    // The loaders only append and never clear, so without this the last map's or wave's entries
    // would remain beside a weight that no longer counts them.
    listEnermyData.clear();
    // An id no loader serves leaves the list empty, and its weight with it.
    totalRate = 0;
    // The tests run in ascending order, so each needs only its upper bound. Id 205 fails the first
    // and lands in zone 2; 250 lands there too but matches no case, and 400 or more calls nothing.
    // Both end with an empty list and weight 0.
    if (_mapid <= 199) {
        GetMapEnermyListLevel_01(_mapid);
    } else if (_mapid <= 299) {
        GetMapEnermyListLevel_02(_mapid);
    } else if (_mapid <= 399) {
        GetMapEnermyListLevel_03(_mapid);
    }
}

void MgrEnermy::GetMapEnermyListLevel_01(int32_t _mapid) {
    switch (_mapid) {
        case 101:
            return LoadMapData_101();
        case 102:
            return LoadMapData_102();
        case 103:
            return LoadMapData_103();
        case 104:
            return LoadMapData_104();
        default:
            return;
    }
}

void MgrEnermy::GetMapEnermyListLevel_02(int32_t _mapid) {
    switch (_mapid) {
        case 201:
            return LoadMapData_201();
        case 202:
            return LoadMapData_202();
        case 203:
            return LoadMapData_203();
        case 204:
            return LoadMapData_204();
        case 205:
            return LoadMapData_205();
        case 206:
            return LoadMapData_206();
        default:
            return;
    }
}

void MgrEnermy::GetMapEnermyListLevel_03(int32_t _mapid) {
    switch (_mapid) {
        case 301:
            return LoadMapData_301();
        case 302:
            return LoadMapData_302();
        case 303:
            return LoadMapData_303();
        case 304:
            return LoadMapData_304();
        case 305:
            return LoadMapData_305();
        case 306:
            return LoadMapData_306();
        default:
            return;
    }
}

// Zone 1's tables are only read; zones 2 and 3 write their upper bound into the shared rows.
void MgrEnermy::LoadMapData_101() {
    // The hell flag is read here, at load time, and the entries are built from the rows' values. A
    // caller can thus set the flag for one build and clear it right after, as the final wave
    // change does.
    LoadMapRows(RowsOf<map_101, map_101_hell>(bHellMode), false);
}
void MgrEnermy::LoadMapData_102() {
    LoadMapRows(RowsOf<map_102, map_102_hell>(bHellMode), false);
}
void MgrEnermy::LoadMapData_103() {
    LoadMapRows(RowsOf<map_103, map_103_hell>(bHellMode), false);
}
void MgrEnermy::LoadMapData_104() {
    LoadMapRows(RowsOf<map_104, map_104_hell>(bHellMode), false);
}
void MgrEnermy::LoadMapData_201() {
    LoadMapRows(RowsOf<map_201, map_201_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_202() {
    LoadMapRows(RowsOf<map_202, map_202_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_203() {
    LoadMapRows(RowsOf<map_203, map_203_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_204() {
    LoadMapRows(RowsOf<map_204, map_204_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_205() {
    LoadMapRows(RowsOf<map_205, map_205_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_206() {
    LoadMapRows(RowsOf<map_206, map_206_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_301() {
    LoadMapRows(RowsOf<map_301, map_301_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_302() {
    LoadMapRows(RowsOf<map_302, map_302_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_303() {
    LoadMapRows(RowsOf<map_303, map_303_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_304() {
    LoadMapRows(RowsOf<map_304, map_304_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_305() {
    LoadMapRows(RowsOf<map_305, map_305_hell>(bHellMode), true);
}
void MgrEnermy::LoadMapData_306() {
    LoadMapRows(RowsOf<map_306, map_306_hell>(bHellMode), true);
}

// Expects an empty list, because it restarts the weight but leaves existing entries in place. The
// level is read during the call, so a caller may raise it for one build and lower it afterwards,
// as the second wave does.
void MgrEnermy::LoadMapRows(std::vector<MapEnermyRow>& rows, bool openUpperBound) {
    totalRate = 0;
    enermy& enemies = enermy::Instance();
    for (MapEnermyRow& row : rows) {
        // Runs before the level test, so even rows outside the window are rewritten. Later loads
        // find the written bound and leave it alone.
        if (openUpperBound && row._level_max == kNoBound) {
            row._level_max = kWrittenBound;
        }
        // For tables that are only read, the open bound is resolved in a local and the row keeps
        // its -1, which the entry then carries too.
        const int32_t upper =
            row._level_max == kNoBound ? std::numeric_limits<int32_t>::max() : row._level_max;
        // Both ends belong to the window: a row from 5 to 20 is kept at level 5 and at level 20,
        // and skipped at 21.
        if (level < row._level_min || level > upper) {
            continue;
        }
        const enermyRow* kind = enemies.GetRow("Enermy_" + std::to_string(row._enermy_id));
        // An unknown enemy costs only its own row. It is skipped before its weight is added, so no
        // part of the roll range is left without an entry.
        if (kind == nullptr) {
            platform::Log::Error("[MgrEnermy] Spawn row of enemy " + std::to_string(row._enermy_id) +
                                 " skipped: the enemy has no row");
            continue;
        }
        AddEnermyData(MapEnermyData{row._map_id, row._enermy_id, row._level_min, row._level_max,
                                    row._rate_min, row._rate_max, row._rate, kind->_prefab_name});
    }
}

void MgrEnermy::AddEnermyData(MapEnermyData _item) {
    // Leaving before the sum keeps a dropped fly from adding weight that no entry could answer
    // for.
    if (IsFlyEnermy(_item.enermyID)) {
        return;
    }
    // The weight is read before the entry is moved away.
    totalRate += _item.rate;
    listEnermyData.push_back(std::move(_item));
}

std::optional<MapEnermyData> MgrEnermy::FindMapEnermyData(int32_t _rate) const {
    // Summed in 64 bits so that adding up the weights cannot overflow.
    int64_t sum = 0;
    for (const MapEnermyData& entry : listEnermyData) {
        // With weights 30, 50 and 20, a roll of 30 gives the first entry, 31 to 80 the second and
        // 81 to 100 the third. Rolls therefore start at 1. An entry of weight 0 has an empty slice
        // and is never picked.
        if (sum < _rate && _rate <= sum + entry.rate) {
            return entry;
        }
        sum += entry.rate;
    }
    // Reached for a roll of 0 or less, a roll above the total, or an empty list.
    return std::nullopt;
}

// ---- pool registrations ---------------------------------------------------------------------------------

bool MgrEnermy::IsFlyEnermy(int32_t _id) {
    return _id >= kFirstFly && _id <= kLastFly;
}

bool MgrEnermy::CheckBearEnermy(int32_t _id) {
    return _id >= kFirstBear && _id <= kLastBear;
}

void MgrEnermy::SetEnermyItemsAll() {
    for (const char* name : kAllEnermyTemplates) {
        AddEnermyItem(name);
    }
}

void MgrEnermy::SetEnermyItemsFromList() {
    bool bear = false;
    for (const MapEnermyData& entry : listEnermyData) {
        AddEnermyItem(entry.templateName);
        bear = bear || CheckBearEnermy(entry.enermyID);
    }
    // Flies never enter the spawn list, so their template would not be registered by the loop, yet
    // bears release them.
    if (bear) {
        AddEnermyItem(std::string(kFlyTemplate));
    }
}

void MgrEnermy::AddEnermyItem(std::string _strItem) {
    if (std::find(listTemplate.begin(), listTemplate.end(), _strItem) != listTemplate.end()) {
        return;
    }
    // The name is noted before the lookup, so each name gets one attempt, whether or not a
    // template is found.
    listTemplate.push_back(_strItem);
    const auto found =
        std::find_if(templateEnermys.begin(), templateEnermys.end(),
                     [&_strItem](const platform::TemplateRef& t) { return t.name() == _strItem; });
    if (found != templateEnermys.end()) {
        RegisterTemplate(*found, _strItem);
    }
}

void MgrEnermy::AddEffectItem(std::string _strItem) {
    if (std::find(listTemplate.begin(), listTemplate.end(), _strItem) != listTemplate.end()) {
        return;
    }
    // Effects go into the same name list as enemies, so an effect named like a registered enemy
    // would count as already present. The bare name is stored; the prefix serves only the resource
    // lookup.
    listTemplate.push_back(_strItem);
    const std::string key = std::string(ResourcePool::kEffectPrefix) + _strItem;
    if (const std::optional<platform::TemplateRef> effect =
            ResourcePool::LoadAsset<platform::TemplateRef>(key)) {
        RegisterTemplate(*effect, _strItem);
    } else {
        platform::Log::Error("[MgrEnermy] No effect template \"" + key + "\"");
    }
}

void MgrEnermy::RegisterTemplate(const platform::TemplateRef& source, const std::string& name) {
    // The pool must be set before the first registration: the callers have already noted the name,
    // so a later call with it returns early and does not try again.
    PoolingSystem* pool = poolingSystem.get();
    if (pool == nullptr) {
        platform::Log::Error("[MgrEnermy] No pool to register \"" + name + "\" in");
        return;
    }
    pool->AddPoolingItem(PoolingSystem::PoolingItems{source, 1});
}
