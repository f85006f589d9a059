/*
 * Times building the game's tables from their compiled-in cells and reports how many rows one
 * build yields. The benchmark passes the table types as template arguments to a helper, which
 * builds a new instance of each and adds up the row counts. That total keeps the work visible to
 * the optimiser and becomes the figure shown beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "tables/arcade_reward_table.h"
#include "tables/char_skill.h"
#include "tables/character.h"
#include "tables/delete_reward_table.h"
#include "tables/dispatch_map_table.h"
#include "tables/enermy.h"
#include "tables/enermy_attack.h"
#include "tables/enermy_defence.h"
#include "tables/group_levelup_table.h"
#include "tables/map.h"
#include "tables/map01_reward.h"
#include "tables/map01_reward_hell.h"
#include "tables/map02_reward.h"
#include "tables/map02_reward_hell.h"
#include "tables/map03_reward.h"
#include "tables/map03_reward_hell.h"
#include "tables/map_help_reward.h"
#include "tables/mission_table.h"
#include "tables/playerbook_table.h"
#include "tables/promote_recipe.h"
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
#include "tables/sticky_reward.h"
#include "tables/sticky_reward_hell.h"
#include "tables/velkrast_rate_table.h"
#include "tables/weapon.h"

namespace {

// The comma fold runs left to right, so tables are built in the order listed. Two tables of 30 and
// 12 rows give 42, and an empty pack gives 0.
template <typename... Tables>
std::size_t BuildEach() {
    // The fold below is one full expression, so a handle that BuildAnother returns by value lives
    // until the semicolon. Whatever such handles own is released after the last build, still
    // inside the timed loop.
    std::size_t rows = 0;
    ((rows += TableHolder<Tables>::BuildAnother()->Rows.size()), ...);
    return rows;
}

// What the first use of every table costs together: all 56 built from their compiled-in cells.
void BM_BuildAllTables(benchmark::State& state) {
    // Declared outside the loop so that the last pass's total is still there for the counter.
    std::size_t rows = 0;
    for (auto _ : state) {
        // A new table needs its header included above and its type added to this list, or the
        // measured time leaves it out.
        rows = BuildEach<
            arcade_reward_table, char_skill, character, delete_reward_table, dispatch_map_table, enermy,
            enermy_attack, enermy_defence, group_levelup_table, map, map01_reward, map01_reward_hell,
            map02_reward, map02_reward_hell, map03_reward, map03_reward_hell, map_help_reward, mission_table,
            playerbook_table, promote_recipe, sticky_reward, sticky_reward_hell, velkrast_rate_table, weapon,
            map_101, map_101_hell, map_102, map_102_hell, map_103, map_103_hell, map_104, map_104_hell,
            map_201, map_201_hell, map_202, map_202_hell, map_203, map_203_hell, map_204, map_204_hell,
            map_205, map_205_hell, map_206, map_206_hell, map_301, map_301_hell, map_302, map_302_hell,
            map_303, map_303_hell, map_304, map_304_hell, map_305, map_305_hell, map_306, map_306_hell>();
        benchmark::DoNotOptimize(rows);
    }
    // Set from one pass, not summed over passes, so the figure does not grow with the iteration
    // count.
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
