/*
 * Holds the spawn tables to rules for their row names, enemy order, weight slices, hell offsets
 * and level ladders. Two numberings run through the tests: the row within a table and the position
 * in the common enemy order, and CommonPosition() leads from the first to the second. Slices
 * follow the position; the levels of zones 2 and 3 are stated by row, those of zone 1 by position.
 * Two tests also count the tables that pass their filter, so that a filter matching nothing cannot
 * pass unnoticed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/spawn_tables/SpawnTables.h"

namespace {

using campz::test::BandOf;
using campz::test::CommonEnemyOrder;
using campz::test::CommonPosition;
using campz::test::SpawnTable;
using campz::test::SpawnTables;

TEST(SpawnTables, ThereAreThirtyTwoWithEightyRowsNamedByPosition) {
    ASSERT_EQ(SpawnTables().size(), 32u);
    for (const SpawnTable& table : SpawnTables()) {
        // ASSERT instead of EXPECT, because the loop below indexes 80 entries of both vectors.
        ASSERT_EQ(table.rows->size(), 80u) << table.name;
        ASSERT_EQ(table.rowNames->size(), 80u) << table.name;
        for (int32_t k = 0; k < 80; ++k) {
            const std::string name = fmt::format("MapEnermy_{:02}", k);
            MapEnermyRow* const row = &(*table.rows)[k];
            EXPECT_EQ((*table.rowNames)[k], name) << table.name;
            // Addresses are compared, so the lookups by name, by id and through the interface must
            // all give the row inside the table, not an equal copy.
            EXPECT_EQ(table.rowByName(name), row) << table.name << " " << name;
            EXPECT_EQ(table.rowById(k), row) << table.name << " " << name;
            EXPECT_EQ(table.generic->GetGenRow(name), row) << table.name << " " << name;
        }
        EXPECT_EQ(table.rowByName("MapEnermy_05")->_enermy_id, 1006) << table.name;
        EXPECT_EQ(table.rowByName("MapEnermy_79")->_enermy_id, 4011) << table.name;
    }
}

TEST(SpawnTables, RowsListTheCommonEnemyOrderUnderTheirMapWithoutUpperBound) {
    for (const SpawnTable& table : SpawnTables()) {
        for (std::size_t r = 0; r < 80; ++r) {
            const MapEnermyRow& row = (*table.rows)[r];
            // In map_101 row 28 holds the enemy of position 29, so the expected id has to be
            // looked up by position instead of by row.
            EXPECT_EQ(row._enermy_id, CommonEnemyOrder()[CommonPosition(table, r)])
                << table.name << " row " << r;
            EXPECT_EQ(row._map_id, table.mapId) << table.name << " row " << r;
            EXPECT_EQ(row._level_max, -1) << table.name << " row " << r;
        }
    }
}

TEST(SpawnTables, SlicesRunInTheCommonOrderFromOneToTheTableTotal) {
    for (const SpawnTable& table : SpawnTables()) {
        // Puts the rows into common order. Every position has to be filled, since one left out
        // would stay null and be dereferenced below.
        std::vector<const MapEnermyRow*> byPosition(80);
        for (std::size_t r = 0; r < 80; ++r) {
            byPosition[CommonPosition(table, r)] = &(*table.rows)[r];
        }
        int32_t sum = 0;
        for (std::size_t p = 0; p < 80; ++p) {
            const MapEnermyRow& row = *byPosition[p];
            // sum holds the weights of all earlier positions. After a first rate of 250 the first
            // slice is 1 to 250 and the next starts at 251. A rate of 0 makes an empty slice that
            // ends one below its start.
            EXPECT_EQ(row._rate_min, sum + 1) << table.name << " position " << p;
            EXPECT_EQ(row._rate_max, row._rate_min + row._rate - 1) << table.name << " position " << p;
            EXPECT_TRUE(row._rate >= 0 && row._rate <= 1250 && row._rate % 10 == 0)
                << table.name << " position " << p << ": " << row._rate;
            sum += row._rate;
        }
        EXPECT_EQ(sum, table.total) << table.name;
        EXPECT_EQ(byPosition[79]->_rate_max, table.total) << table.name;
    }
}

TEST(SpawnTables, HellTwinMovesEveryWeightByItsBand) {
    // Indexed by band: the 26 common zombies, then three bands of 18 special kinds. Over a whole
    // table that makes 26 × -50 + 18 × 0 + 18 × 20 + 18 × 50 = -40, the difference between the
    // totals checked below.
    const int32_t offsets[] = {-50, 0, 20, 50};
    int hellTables = 0;
    for (const SpawnTable& hell : SpawnTables()) {
        if (!hell.hell) {
            continue;
        }
        ++hellTables;
        const SpawnTable& normal = campz::test::NormalTwin(hell);
        for (std::size_t r = 0; r < 80; ++r) {
            const MapEnermyRow& row = (*hell.rows)[r];
            // The hell table keeps the common order, so its twin's row may stand elsewhere (map_101).
            for (const MapEnermyRow& twin : *normal.rows) {
                // Twins are matched by enemy id, and the band comes from the hell row, whose index
                // is also its common position.
                if (twin._enermy_id == row._enermy_id) {
                    EXPECT_EQ(row._rate, twin._rate + offsets[BandOf(r)]) << hell.name << " row " << r;
                    EXPECT_LE(row._level_min, twin._level_min) << hell.name << " row " << r;
                }
            }
        }
        EXPECT_EQ(hell.total, normal.total - 40) << hell.name;
    }
    EXPECT_EQ(hellTables, 16);
}

// Only map_102, map_103 and map_104 keep the common order where it lets a later row in earlier.
bool LevelsMayFall(const SpawnTable& table) {
    return table.zone() == 1 && !table.hell && table.mapId != 101;
}

TEST(SpawnTables, LevelsNeverFallDownTheRowsAndCommonZombiesSpawnFromLevelOne) {
    for (const SpawnTable& table : SpawnTables()) {
        const std::vector<MapEnermyRow>& rows = *table.rows;
        for (std::size_t r = 0; r < 80; ++r) {
            if (r < 26) {
                EXPECT_EQ(rows[r]._level_min, 1) << table.name << " row " << r;
            }
            // In the tables that may fall, rows 28 to 31 have the levels 10, 5, 20 and 10, so rows
            // 29 and 31 are lower than the row above. Rows 29 to 31 skip this check and have their
            // exact values compared below.
            if (r > 0 && !(LevelsMayFall(table) && r >= 29 && r <= 31)) {
                EXPECT_GE(rows[r]._level_min, rows[r - 1]._level_min) << table.name << " row " << r;
            }
        }
        if (LevelsMayFall(table)) {
            EXPECT_EQ((std::vector<int32_t>{rows[28]._level_min, rows[29]._level_min, rows[30]._level_min,
                                            rows[31]._level_min}),
                      (std::vector<int32_t>{10, 5, 20, 10}))
                << table.name;
        }
    }
}

// The ladder of a zone and variant: a run of level-1 rows, then the rising levels in row order.
struct Ladder {
    int32_t zone;
    bool hell;
    // Together with the length of rising this has to make 80, one level per row.
    std::size_t levelOneRows;
    std::vector<int32_t> rising;
};

// Appends from, from + step and so on, with to as the inclusive limit, and returns the list so
// that calls can be nested, the innermost giving the lowest levels. Steps({}, 20, 280, 20) gives
// 14 levels. step has to be positive, or the loop would not advance towards its end.
std::vector<int32_t> Steps(std::vector<int32_t> levels, int32_t from, int32_t to, int32_t step) {
    for (int32_t level = from; level <= to; level += step) {
        levels.push_back(level);
    }
    return levels;
}

// Joins two lists end to end; it does not add their elements. head is taken by value, so a named
// left operand stays unchanged.
std::vector<int32_t> operator+(std::vector<int32_t> head, const std::vector<int32_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(SpawnTables, ZonesTwoAndThreeShareOneRisingLadderPerZoneAndVariant) {
    // 14 levels up to 280, 20 up to 880 and the last two make 36, which with 44 rows at level 1
    // fill the 80 rows.
    const std::vector<int32_t> zone3 =
        Steps(Steps({}, 20, 280, 20), 310, 880, 30) + std::vector<int32_t>{890, 900};
    const Ladder ladders[] = {
        {2, false, 39,
         Steps(Steps(Steps({}, 10, 50, 10), 70, 330, 20), 360, 930, 30) + std::vector<int32_t>{940, 950}},
        {2, true, 46, Steps(Steps(Steps({}, 5, 30, 5), 40, 50, 10), 70, 330, 20) + Steps({}, 360, 690, 30)},
        {3, false, 44, zone3},
        // The normal ladder ten rows later.
        {3, true, 54, std::vector<int32_t>(zone3.begin(), zone3.end() - 10)},
    };
    int checked = 0;
    for (const Ladder& ladder : ladders) {
        ASSERT_EQ(ladder.levelOneRows + ladder.rising.size(), 80u) << ladder.zone << " " << ladder.hell;
        for (const SpawnTable& table : SpawnTables()) {
            if (table.zone() != ladder.zone || table.hell != ladder.hell) {
                continue;
            }
            ++checked;
            for (std::size_t r = 0; r < 80; ++r) {
                // In the normal tables of zone 3, rows 0 to 43 expect level 1 and row 44 takes
                // rising[0], which is 20.
                const int32_t level = r < ladder.levelOneRows ? 1 : ladder.rising[r - ladder.levelOneRows];
                EXPECT_EQ((*table.rows)[r]._level_min, level) << table.name << " row " << r;
            }
        }
    }
    // Two zones with six maps each, in a normal and a hell variant: 2 × 6 × 2 = 24.
    EXPECT_EQ(checked, 24);
}

// Zone 1 lists the levels of the special enemies in the order in which they join: band B, C, then D.
TEST(SpawnTables, ZoneOneLetsTheSpecialEnemiesInByTheStatedLevels) {
    // Index 0 stands for position 26, the first special enemy. 18 single levels, 14 up to 380, 20
    // up to 980 and the last two make 54.
    const std::vector<int32_t> normal =
        Steps(
            Steps(std::vector<int32_t>{5, 5, 10, 5, 20, 10, 20, 20, 30, 30, 30, 40, 50, 60, 70, 80, 90, 100},
                  120, 380, 20),
            410, 980, 30) +
        std::vector<int32_t>{990, 1000};
    std::vector<int32_t> hell = Steps(std::vector<int32_t>(10, 1), 5, 80, 5);
    // The first 26 hell levels are ten ones and 16 steps up to 80. From there the list runs ten
    // places behind the normal one: hell[26] is normal[16], 90, and the last, hell[53], is
    // normal[43], 740.
    while (hell.size() < normal.size()) {
        hell.push_back(normal[hell.size() - 10]);
    }
    ASSERT_EQ(normal.size(), 54u);
    ASSERT_EQ(hell.back(), 740);
    for (const SpawnTable& table : SpawnTables()) {
        if (table.zone() != 1) {
            continue;
        }
        for (std::size_t r = 26; r < 80; ++r) {
            // The lists go by position, so the moved rows of map_101 find their level through this
            // step. For these rows p has to be at least 26, or the unsigned p - 26 would wrap
            // around.
            const std::size_t p = CommonPosition(table, r);
            EXPECT_EQ((*table.rows)[r]._level_min, (table.hell ? hell : normal)[p - 26])
                << table.name << " row " << r;
        }
    }
}

}  // namespace
