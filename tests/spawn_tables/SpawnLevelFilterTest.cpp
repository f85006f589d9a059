/*
 * Checks which rows KeptAt() leaves for a given level and what their weights add up to. A row
 * counts from its _level_min on, that level included, and a _level_max of -1 sets no upper limit,
 * so raising the level adds rows and takes none away. Some tests compare named tables with fixed
 * numbers, while others walk through the tables and derive the expectation from the rows
 * themselves.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "tests/spawn_tables/SpawnTables.h"

namespace {

using campz::test::Kept;
using campz::test::KeptAt;
using campz::test::SpawnTable;
using campz::test::SpawnTableNamed;
using campz::test::SpawnTables;

struct KeptCase {
    const char* table;
    int32_t level;
    int32_t rows;
    // -1: only the row count is known.
    int32_t weight;
};

TEST(SpawnLevelFilter, KeepsTheRowsAndWeightsOfTheEdgeLevels) {
    // Neighbouring levels show that the lower bound is inclusive: map_201 keeps 43 rows at level
    // 49 and 44 at level 50, where the row with _level_min 50 joins.
    const KeptCase cases[] = {
        // Zone 1: the common zombies alone at level 1, the first ten special kinds too in hell mode.
        {"map_101", 1, 26, 6300},
        {"map_102", 1, 26, 6500},
        {"map_103", 1, 26, 6300},
        {"map_104", 1, 26, 6200},
        {"map_101_hell", 1, 36, 6100},
        {"map_102_hell", 1, 36, 6340},
        {"map_103_hell", 1, 36, 6340},
        {"map_104_hell", 1, 36, 5870},
        {"map_101", 5, 29, 6700},
        {"map_102", 5, 29, 6870},
        {"map_101", 100, 44, 8200},
        // Zone 2.
        {"map_201", 1, 39, 8740},
        {"map_202", 1, 39, 7000},
        {"map_203", 1, 39, 7520},
        {"map_204", 1, 39, 10500},
        {"map_205", 1, 39, 7060},
        {"map_206", 1, 39, 14350},
        {"map_201", 49, 43, -1},
        {"map_201", 50, 44, -1},
        {"map_201", 449, 61, -1},
        {"map_201", 450, 62, -1},
        {"map_201", 480, 63, -1},
        {"map_201", 690, 70, -1},
        {"map_201_hell", 1, 46, 7990},
        {"map_204_hell", 1, 46, 10080},
        {"map_202_hell", 5, 47, -1},
        {"map_206_hell", 689, 79, -1},
        // Zone 3.
        {"map_301", 1, 44, 10100},
        {"map_302", 1, 44, 8960},
        {"map_303", 1, 44, 8250},
        {"map_304", 1, 44, 8300},
        {"map_305", 1, 44, 8300},
        {"map_306", 1, 44, 8300},
        {"map_301", 19, 44, 10100},
        {"map_301", 20, 45, -1},
        {"map_302", 400, 62, -1},
        {"map_303", 430, 63, -1},
        {"map_304", 640, 70, -1},
        {"map_301_hell", 1, 54, 11200},
        {"map_302_hell", 1, 54, 8920},
        {"map_303_hell", 1, 54, 8100},
        {"map_304_hell", 1, 54, 8250},
        {"map_305_hell", 1, 54, 8200},
        {"map_306_hell", 1, 54, 8090},
        {"map_305_hell", 19, 54, 8200},
        {"map_305_hell", 20, 55, -1},
        {"map_306_hell", 639, 79, -1},
    };
    for (const KeptCase& c : cases) {
        const Kept kept = KeptAt(SpawnTableNamed(c.table), c.level);
        EXPECT_EQ(kept.count(), c.rows) << c.table << " at level " << c.level;
        if (c.weight != -1) {
            EXPECT_EQ(kept.weight, c.weight) << c.table << " at level " << c.level;
        }
    }
}

TEST(SpawnLevelFilter, LevelFiveInZoneOneTakesOnlyTheKindsOpenAtFive) {
    const Kept first = KeptAt(SpawnTableNamed("map_101"), 5);
    // Rows 0 to 28 are the 26 common zombies and the three special kinds that open at level 5.
    std::vector<std::size_t> rows(29);
    std::iota(rows.begin(), rows.end(), 0);
    EXPECT_EQ(first.rows, rows);
    // map_102 keeps the common order, so its leeches in row 28 wait for level 10 behind the fireman.
    const Kept second = KeptAt(SpawnTableNamed("map_102"), 5);
    // The count stays 29, but the rows are now 0 to 27 and 29.
    rows.back() = 29;
    EXPECT_EQ(second.rows, rows);
    const SpawnTable& table = SpawnTableNamed("map_101");
    const Kept hundred = KeptAt(table, 100);
    // 44 rows are kept at level 100, so the last one is row 43.
    EXPECT_EQ((*table.rows)[hundred.rows.back()]._enermy_id, 4013);
    EXPECT_EQ((*table.rows)[hundred.rows.back()]._level_min, 100);
}

TEST(SpawnLevelFilter, LevelFourKeepsWhatLevelOneKeepsAndNoLevelBelowOneKeepsAnything) {
    for (const SpawnTable& table : SpawnTables()) {
        // The lowest _level_min above 1 is 5, so no row joins between levels 1 and 4. None is
        // below 1, so level 0 and less keep nothing.
        EXPECT_EQ(KeptAt(table, 4).rows, KeptAt(table, 1).rows) << table.name;
        for (const int32_t level : {0, -1, std::numeric_limits<int32_t>::min()}) {
            const Kept kept = KeptAt(table, level);
            EXPECT_EQ(kept.count(), 0) << table.name << " at level " << level;
            EXPECT_EQ(kept.weight, 0) << table.name << " at level " << level;
        }
    }
}

// The level from which a table keeps every row: its last row's level_min.
int32_t FullTableLevel(const SpawnTable& table) {
    // The first index is the zone less one, so zone() has to be 1 to 3; the second is 1 for hell.
    // map_201 gives 950 and its hell twin 690. The numbers are written out instead of read from
    // the rows, so a table whose last level shifts fails the test below.
    const int32_t levels[3][2] = {{1000, 740}, {950, 690}, {900, 640}};
    return levels[table.zone() - 1][table.hell ? 1 : 0];
}

TEST(SpawnLevelFilter, FromTheFullTableLevelOnEveryRowIsKeptWithTheTableTotal) {
    for (const SpawnTable& table : SpawnTables()) {
        const int32_t full = FullTableLevel(table);
        // The largest int32_t shows that no upper bound cuts in at high levels.
        for (const int32_t level : {full, full + 1, std::numeric_limits<int32_t>::max()}) {
            const Kept kept = KeptAt(table, level);
            EXPECT_EQ(kept.count(), 80) << table.name << " at level " << level;
            EXPECT_EQ(kept.weight, table.total) << table.name << " at level " << level;
        }
        // One level lower, the last row alone is missing: map_201 keeps rows 0 to 78 at level 949.
        const Kept below = KeptAt(table, full - 1);
        EXPECT_EQ(below.count(), 79) << table.name;
        EXPECT_EQ(below.rows.back(), 78u) << table.name;
    }
}

TEST(SpawnLevelFilter, HellAdmitsAtLeastAsManyRowsAsTheNormalTableAtEveryLevel) {
    for (const SpawnTable& hell : SpawnTables()) {
        if (!hell.hell) {
            continue;
        }
        const SpawnTable& normal = campz::test::NormalTwin(hell);
        for (const MapEnermyRow& row : *normal.rows) {
            // Levels around the normal table's own steps are enough. Between two steps its count
            // stands still, while the hell count can only grow with the level, so the start of a
            // step is the tightest spot.
            for (const int32_t level : {row._level_min - 1, row._level_min}) {
                EXPECT_GE(KeptAt(hell, level).count(), KeptAt(normal, level).count())
                    << hell.name << " at level " << level;
            }
        }
    }
}

// Kept rows are a run from row 0 wherever the levels never fall, so the kept weight is the last kept
// row's rate_max; in map_101 a cut inside rows 28-31 shows the slices of the common order instead.
TEST(SpawnLevelFilter, KeptWeightIsTheLastKeptSliceWhereRowsKeepTheCommonOrder) {
    for (const SpawnTable& table : SpawnTables()) {
        // Zone 1 is left out because the levels fall in places in map_102 to map_104, and map_101
        // has its rows in another order.
        if (table.zone() == 1) {
            continue;
        }
        for (const MapEnermyRow& open : *table.rows) {
            const Kept kept = KeptAt(table, open._level_min);
            // Indices rise from row to row, so a last index of size - 1 means that no row was
            // skipped. Without a gap the rates add up to the end of the last slice.
            ASSERT_EQ(kept.rows.back() + 1, kept.rows.size()) << table.name;
            EXPECT_EQ(kept.weight, (*table.rows)[kept.rows.back()]._rate_max)
                << table.name << " at level " << open._level_min;
        }
    }
    const SpawnTable& departing = SpawnTableNamed("map_101");
    // Row 28 of map_101 is the enemy at position 29 of the common order, whose slice ends at 6800.
    // Position 28 waits for level 10, so its weight of 100 is missing from the sum: 6800 - 100 =
    // 6700.
    EXPECT_EQ(KeptAt(departing, 5).weight, 6700);
    EXPECT_EQ((*departing.rows)[28]._rate_max, 6800);
}

}  // namespace
