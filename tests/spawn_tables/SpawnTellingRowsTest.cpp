/*
 * Pins down the rows of the spawn tables where a mistake would show most: first and last rows, the
 * four rows that map_101 orders differently, rows of weight zero, and the lightest and heaviest
 * rows of two zones. The expected values are literals, so the tests do not depend on the rules by
 * which the tables were made. Each test reads the tables through the shared views and changes
 * nothing, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/spawn_tables/SpawnTables.h"

namespace {

using campz::test::SpawnTable;
using campz::test::SpawnTableNamed;
using campz::test::SpawnTables;

// The cells are text because they are compared with what GetStringData returns, column by column.
// Their order must match the columns array in the test below.
struct TellingRow {
    const char* table;
    const char* row;
    // map_id, level_min, level_max, enermy_id, rate_min, rate_max, rate
    const char* cells[7];
};

TEST(SpawnTellingRows, StandInFull) {
    // In these rows rate_max is rate_min + rate - 1: 6701 with a weight of 100 ends at 6800. A
    // weight of 0 therefore ends one below its start, as in 901 to 900, and the row after it
    // starts at 901 again.
    const TellingRow rows[] = {
        {"map_101", "MapEnermy_00", {"101", "1", "-1", "1001", "1", "280", "280"}},
        {"map_101", "MapEnermy_28", {"101", "5", "-1", "1091", "6701", "6800", "100"}},
        {"map_101", "MapEnermy_79", {"101", "1000", "-1", "4011", "11701", "11800", "100"}},
        {"map_101_hell", "MapEnermy_79", {"101", "740", "-1", "4011", "11611", "11760", "150"}},
        {"map_102", "MapEnermy_29", {"102", "5", "-1", "1091", "6901", "6970", "70"}},
        {"map_103_hell", "MapEnermy_00", {"103", "1", "-1", "1001", "1", "250", "250"}},
        {"map_104", "MapEnermy_40", {"104", "70", "-1", "5001", "7571", "7770", "200"}},
        {"map_104_hell", "MapEnermy_40", {"104", "25", "-1", "5001", "6271", "6470", "200"}},
        {"map_201", "MapEnermy_00", {"201", "1", "-1", "1001", "1", "250", "250"}},
        {"map_201", "MapEnermy_79", {"201", "950", "-1", "4011", "11791", "11860", "70"}},
        {"map_201_hell", "MapEnermy_05", {"201", "1", "-1", "1006", "901", "900", "0"}},
        {"map_201_hell", "MapEnermy_06", {"201", "1", "-1", "1007", "901", "1800", "900"}},
        {"map_204_hell", "MapEnermy_79", {"204", "690", "-1", "4011", "15091", "15260", "170"}},
        {"map_301", "MapEnermy_00", {"301", "1", "-1", "1001", "1", "250", "250"}},
        {"map_301", "MapEnermy_79", {"301", "900", "-1", "4011", "17001", "17300", "300"}},
        {"map_301_hell", "MapEnermy_79", {"301", "640", "-1", "4011", "16911", "17260", "350"}},
        {"map_304_hell", "MapEnermy_05", {"304", "1", "-1", "1006", "1051", "1050", "0"}},
        {"map_305_hell", "MapEnermy_05", {"305", "1", "-1", "1006", "1501", "1500", "0"}},
        {"map_305_hell", "MapEnermy_07", {"305", "1", "-1", "1008", "1501", "1500", "0"}},
        {"map_305_hell", "MapEnermy_08", {"305", "1", "-1", "1009", "1501", "1850", "350"}},
        {"map_305_hell", "MapEnermy_20", {"305", "1", "-1", "1023", "4101", "4100", "0"}},
        {"map_305_hell", "MapEnermy_21", {"305", "1", "-1", "1024", "4101", "4450", "350"}},
    };
    const char* columns[] = {"map_id", "level_min", "level_max", "enermy_id", "rate_min", "rate_max", "rate"};
    for (const TellingRow& expected : rows) {
        // A wrong table name throws here, while a wrong row name is expected to come back as null
        // and is caught by the next line.
        const MapEnermyRow* row = SpawnTableNamed(expected.table).rowByName(expected.row);
        // ASSERT, not EXPECT: the loop below dereferences the row, so a missing one must end the
        // test.
        ASSERT_NE(row, nullptr) << expected.table << " " << expected.row;
        for (int32_t c = 0; c < 7; ++c) {
            EXPECT_EQ(row->GetStringData(columns[c]), expected.cells[c])
                << expected.table << " " << expected.row << " " << columns[c];
        }
    }
}

// The rows swap places but keep the weight ranges of their common positions. Enemy 1091 has common
// position 29 and so the later range 6701 to 6800, although it stands in row 28, ahead of 1063
// with 6601 to 6700. Read in row order, the ranges here do not ascend.
TEST(SpawnTellingRows, Map101HoldsItsFourDepartingRowsWithTheSlicesOfTheCommonOrder) {
    struct Departing {
        int32_t enemy;
        int32_t level;
        int32_t rateMin;
        int32_t rateMax;
    };
    // Listed in the order of rows 28 to 31, so entry k is compared with row 28 + k.
    const Departing departing[] = {
        {1091, 5, 6701, 6800}, {1063, 10, 6601, 6700}, {1043, 10, 6901, 7000}, {1073, 20, 6801, 6900}};
    const std::vector<MapEnermyRow>& rows = *SpawnTableNamed("map_101").rows;
    for (std::size_t k = 0; k < 4; ++k) {
        const MapEnermyRow& row = rows[28 + k];
        EXPECT_EQ(row._enermy_id, departing[k].enemy) << "row " << 28 + k;
        EXPECT_EQ(row._level_min, departing[k].level) << "row " << 28 + k;
        EXPECT_EQ(row._rate_min, departing[k].rateMin) << "row " << 28 + k;
        EXPECT_EQ(row._rate_max, departing[k].rateMax) << "row " << 28 + k;
    }
    // The hell table of the same map and other tables of zone 1 hold the common order in these
    // rows, which shows that the departure belongs to map_101 alone among those compared here.
    for (const char* other : {"map_101_hell", "map_102", "map_103", "map_104", "map_104_hell"}) {
        const std::vector<MapEnermyRow>& same = *SpawnTableNamed(other).rows;
        EXPECT_EQ((std::vector<int32_t>{same[28]._enermy_id, same[29]._enermy_id, same[30]._enermy_id,
                                        same[31]._enermy_id}),
                  (std::vector<int32_t>{1063, 1091, 1073, 1043}))
            << other;
    }
}

// Ties each zero to its place in three ways: its own empty range, the next row starting where it
// starts, and a weight of 50 in the same row of the normal table.
TEST(SpawnTellingRows, ZeroWeightRowsAreTheHellRowsOfCommonZombiesOfWeightFifty) {
    const std::map<std::string, std::vector<std::size_t>> zeroRows = {
        {"map_201_hell", {5, 9, 18, 22}},
        {"map_304_hell", {5, 8, 18, 21}},
        {"map_305_hell", {5, 6, 7, 18, 19, 20}},
    };
    for (const SpawnTable& table : SpawnTables()) {
        const std::vector<MapEnermyRow>& rows = *table.rows;
        std::vector<std::size_t> zero;
        for (std::size_t r = 0; r < 80; ++r) {
            if (rows[r]._rate != 0) {
                continue;
            }
            zero.push_back(r);
            // An empty range is written as an end one below its start, such as 901 to 900.
            EXPECT_EQ(rows[r]._rate_max, rows[r]._rate_min - 1) << table.name << " row " << r;
            // The zero row takes up no numbers, so the next row begins at the same value.
            EXPECT_EQ(rows[r + 1]._rate_min, rows[r]._rate_min) << table.name << " row " << r;
            EXPECT_EQ((*campz::test::NormalTwin(table).rows)[r]._rate, 50) << table.name << " row " << r;
        }
        // A table that is not in the map must have no zero rows at all, so a new zero in any of
        // the 32 tables fails here.
        const auto stated = zeroRows.find(table.name);
        EXPECT_EQ(zero, stated == zeroRows.end() ? std::vector<std::size_t>{} : stated->second) << table.name;
    }
}

// Separates being kept from being drawable. The level filter looks at levels only, so a zero row
// still takes a place in the list although it adds no weight.
TEST(SpawnTellingRows, ZeroWeightRowsStayInTheSpawnListAndAddNothing) {
    struct Case {
        const char* table;
        int32_t kept;
        int32_t drawable;
        int32_t weight;
    };
    // The gap between kept and drawable is the number of zero rows listed in the test above: 46 -
    // 42 = 4, 54 - 50 = 4 and 54 - 48 = 6.
    for (const Case& c : {Case{"map_201_hell", 46, 42, 7990}, Case{"map_304_hell", 54, 50, 8250},
                          Case{"map_305_hell", 54, 48, 8200}}) {
        const SpawnTable& table = SpawnTableNamed(c.table);
        // Level 1 is low enough to keep just the rows that start there, which include the zero
        // rows: for map_201_hell these are 5, 9, 18 and 22.
        const campz::test::Kept kept = campz::test::KeptAt(table, 1);
        int32_t drawable = 0;
        for (const std::size_t r : kept.rows) {
            drawable += (*table.rows)[r]._rate > 0 ? 1 : 0;
        }
        EXPECT_EQ(kept.count(), c.kept) << c.table;
        EXPECT_EQ(drawable, c.drawable) << c.table;
        EXPECT_EQ(kept.weight, c.weight) << c.table;
    }
}

// Where the lightest and the heaviest rows of a zone's six normal tables stand.
TEST(SpawnTellingRows, LightestAndHeaviestNormalRowsOfZonesTwoAndThree) {
    using Places = std::map<std::string, std::vector<std::size_t>>;
    struct Extremes {
        int32_t zone;
        Places lightest;
        Places heaviest;
    };
    // The lightest rows recur 18 apart, which is the same special kind in bands B, C and D: 37, 55
    // and 73 in map_203, or 34, 52 and 70 in map_304. The heaviest rows lie in band A.
    const Extremes zones[] = {
        {2, {{"map_203", {37, 41, 55, 59, 73, 77}}}, {{"map_204", {5, 18}}}},
        {3,
         {{"map_304", {34, 52, 70}}, {"map_306", {31, 34, 35, 38, 49, 52, 53, 56, 67, 70, 71, 74}}},
         {{"map_302", {8, 21}}}},
    };
    for (const Extremes& zone : zones) {
        Places lightest;
        Places heaviest;
        for (const SpawnTable& table : SpawnTables()) {
            if (table.zone() != zone.zone || table.hell) {
                continue;
            }
            for (std::size_t r = 0; r < 80; ++r) {
                const int32_t rate = (*table.rows)[r]._rate;
                // Makes 20 and 1250 true extremes: without this check a lighter or heavier row
                // elsewhere in the zone would go unnoticed, since only exact matches are collected
                // below.
                EXPECT_TRUE(rate >= 20 && rate <= 1250) << table.name << " row " << r;
                if (rate == 20) {
                    lightest[table.name].push_back(r);
                }
                if (rate == 1250) {
                    heaviest[table.name].push_back(r);
                }
            }
        }
        // A table gets a key only once it has a matching row, so comparing whole maps also proves
        // that the zone's other normal tables have none.
        EXPECT_EQ(lightest, zone.lightest) << "zone " << zone.zone;
        EXPECT_EQ(heaviest, zone.heaviest) << "zone " << zone.zone;
    }
}

}  // namespace
