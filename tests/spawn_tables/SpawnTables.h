#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/IGenTable.h"
#include "tables/spawn/MapEnermyRow.h"

namespace campz::test {

// One of the 32 spawn tables seen through what every one of them offers, with its stated total weight.
struct SpawnTable {
    std::string name;
    int32_t mapId = 0;
    bool hell = false;
    int32_t total = 0;
    std::vector<MapEnermyRow>* rows = nullptr;
    std::vector<std::string>* rowNames = nullptr;
    IGenTable* generic = nullptr;
    std::function<MapEnermyRow*(std::string_view)> rowByName;
    std::function<MapEnermyRow*(int32_t)> rowById;

    int32_t zone() const { return mapId / 100; }
};

// All 32 tables: map_101, map_101_hell, map_102, ... map_306_hell.
const std::vector<SpawnTable>& SpawnTables();
const SpawnTable& SpawnTableNamed(std::string_view name);
// The normal table of the hell table's map.
const SpawnTable& NormalTwin(const SpawnTable& hell);

// The 80 enemy ids in the order that the spawn tables share: band A (rows 0-25) the common zombies,
// bands B, C and D (rows 26-43, 44-61, 62-79) one variant each of the 18 special kinds.
const std::array<int32_t, 80>& CommonEnemyOrder();
// 0 to 3 for bands A to D.
int32_t BandOf(std::size_t position);

// The position in the common order of row `row`; only map_101 departs from it, in rows 28-31.
std::size_t CommonPosition(const SpawnTable& table, std::size_t row);

// What a spawn list built at one enemy level holds: the rows with level_min <= level <= level_max, where
// a level_max of -1 sets no upper bound, and the sum of their weights.
struct Kept {
    std::vector<std::size_t> rows;
    int32_t weight = 0;
    int32_t count() const { return static_cast<int32_t>(rows.size()); }
};
Kept KeptAt(const SpawnTable& table, int32_t level);

}  // namespace campz::test
