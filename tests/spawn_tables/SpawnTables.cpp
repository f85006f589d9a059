/*
 * Wraps separately typed table classes in one common record, so that tests can loop over them or
 * fetch one by name. The list is built on first use from each table's own instance and lives until
 * the program ends, so the references handed out stay valid. The records point at the live rows
 * and copy none of them. The remaining functions are plain lookups over that list: the shared
 * enemy order, the band of a position, and the rows that one level keeps.
 */
#include "tests/spawn_tables/SpawnTables.h"

#include <stdexcept>
#include <string>
#include <utility>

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

namespace campz::test {

namespace {

// The record keeps pointers into the table's instance, and both lookups capture it by reference,
// so a change made through one view shows in every other. The cast lets callers pass a plain
// number where the table's GetRow wants its own rowIds type.
template <typename Table>
SpawnTable View(std::string name, int32_t mapId, bool hell, int32_t total) {
    Table& table = Table::Instance();
    return SpawnTable{
        std::move(name),
        mapId,
        hell,
        total,
        &table.Rows,
        &table.rowNames,
        &table,
        [&table](std::string_view text) { return table.GetRow(text); },
        [&table](int32_t id) { return table.GetRow(static_cast<typename Table::rowIds>(id)); },
    };
}

}  // namespace

const std::vector<SpawnTable>& SpawnTables() {
    // Each map's normal table comes directly before its hell table, and the hell total is 40 lower
    // in each pair, as with 11800 and 11760 for map 101. The totals are written out by hand, not
    // summed from the rows, so a test can hold the rows against them.
    static const std::vector<SpawnTable> tables = {
        View<map_101>("map_101", 101, false, 11800), View<map_101_hell>("map_101_hell", 101, true, 11760),
        View<map_102>("map_102", 102, false, 11850), View<map_102_hell>("map_102_hell", 102, true, 11810),
        View<map_103>("map_103", 103, false, 11950), View<map_103_hell>("map_103_hell", 103, true, 11910),
        View<map_104>("map_104", 104, false, 11870), View<map_104_hell>("map_104_hell", 104, true, 11830),
        View<map_201>("map_201", 201, false, 11860), View<map_201_hell>("map_201_hell", 201, true, 11820),
        View<map_202>("map_202", 202, false, 12350), View<map_202_hell>("map_202_hell", 202, true, 12310),
        View<map_203>("map_203", 203, false, 11820), View<map_203_hell>("map_203_hell", 203, true, 11780),
        View<map_204>("map_204", 204, false, 15300), View<map_204_hell>("map_204_hell", 204, true, 15260),
        View<map_205>("map_205", 205, false, 11760), View<map_205_hell>("map_205_hell", 205, true, 11720),
        View<map_206>("map_206", 206, false, 18600), View<map_206_hell>("map_206_hell", 206, true, 18560),
        View<map_301>("map_301", 301, false, 17300), View<map_301_hell>("map_301_hell", 301, true, 17260),
        View<map_302>("map_302", 302, false, 12680), View<map_302_hell>("map_302_hell", 302, true, 12640),
        View<map_303>("map_303", 303, false, 11550), View<map_303_hell>("map_303_hell", 303, true, 11510),
        View<map_304>("map_304", 304, false, 11900), View<map_304_hell>("map_304_hell", 304, true, 11860),
        View<map_305>("map_305", 305, false, 11900), View<map_305_hell>("map_305_hell", 305, true, 11860),
        View<map_306>("map_306", 306, false, 11900), View<map_306_hell>("map_306_hell", 306, true, 11860),
    };
    return tables;
}

// A linear search by exact name. An unknown name throws instead of yielding null, so callers may
// use the result unchecked and a misspelt name ends the test with that name in the message.
const SpawnTable& SpawnTableNamed(std::string_view name) {
    for (const SpawnTable& table : SpawnTables()) {
        if (table.name == name) {
            return table;
        }
    }
    throw std::invalid_argument("no spawn table " + std::string(name));
}

// Only mapId is read: 201 gives "map_201". A normal table passed in therefore comes back as
// itself.
const SpawnTable& NormalTwin(const SpawnTable& hell) {
    return SpawnTableNamed("map_" + std::to_string(hell.mapId));
}

const std::array<int32_t, 80>& CommonEnemyOrder() {
    // Band A has 26 ids, as 1014 and 1015 are skipped. The later bands repeat the same 18 kinds
    // slot by slot, so positions 18 apart belong together: 26, 44 and 62 hold 1051, 1053 and 1052.
    // Moving an entry breaks that spacing and BandOf with it.
    static const std::array<int32_t, 80> order = {
        // Band A.
        1001,
        1002,
        1003,
        1004,
        1005,
        1006,
        1007,
        1008,
        1009,
        1010,
        1011,
        1012,
        1013,
        1016,
        1017,
        1018,
        1019,
        1020,
        1021,
        1022,
        1023,
        1024,
        1025,
        1026,
        1027,
        1028,
        // Band B.
        1051,
        1032,
        1063,
        1091,
        1073,
        1043,
        1081,
        1103,
        1111,
        1046,
        6003,
        2001,
        4003,
        1131,
        5001,
        1121,
        3002,
        4013,
        // Band C.
        1053,
        1031,
        1061,
        1092,
        1071,
        1042,
        1083,
        1101,
        1112,
        1045,
        6002,
        2002,
        4002,
        1132,
        5002,
        1122,
        3003,
        4012,
        // Band D.
        1052,
        1033,
        1062,
        1093,
        1072,
        1041,
        1082,
        1102,
        1113,
        1044,
        6001,
        2003,
        4001,
        1133,
        5003,
        1123,
        3001,
        4011,
    };
    return order;
}

// Position 25 gives 0, 26 gives 1 + 0 / 18 = 1, 43 still gives 1, 44 gives 2, and 79 gives 1 + 53
// / 18 = 3. There is no upper check: 80 would give 4.
int32_t BandOf(std::size_t position) {
    return position < 26 ? 0 : 1 + static_cast<int32_t>((position - 26) / 18);
}

std::size_t CommonPosition(const SpawnTable& table, std::size_t row) {
    // map_101 holds the common positions 29, 28, 31, 30 in its rows 28-31.
    if (table.name == "map_101" && row >= 28 && row <= 31) {
        // Swaps neighbours within the pairs 28/29 and 30/31: row 28 maps to 29 and row 29 back to
        // 28.
        return row % 2 == 0 ? row + 1 : row - 1;
    }
    return row;
}

// The result holds row indexes in table order, not ids. Rows of weight 0 are kept too, so count()
// can exceed the number of rows that add to the weight.
Kept KeptAt(const SpawnTable& table, int32_t level) {
    Kept kept;
    const std::vector<MapEnermyRow>& rows = *table.rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MapEnermyRow& row = rows[r];
        // Both bounds are inclusive: a row with level_min 5 and level_max -1 is out at level 4 and
        // in from level 5 on.
        if (row._level_min <= level && (row._level_max == -1 || level <= row._level_max)) {
            kept.rows.push_back(r);
            kept.weight += row._rate;
        }
    }
    return kept;
}

}  // namespace campz::test
