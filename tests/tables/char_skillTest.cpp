/*
 * Checks the survivors' skill rows from several sides: their order and names, the shape of each
 * survivor's block, the values per skill id, the promoted values and the overall counts. The
 * expected figures stand in tables at the top, and the survivor tier from the character table
 * decides how long a block is. RowsOf gathers one block, while other tests address rows by
 * position, so inserting or reordering data rows shifts the position lists used further down.
 */
#include "tables/char_skill.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tables/character.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// The expected cells, one entry per TABLE_ROW line of the data, kept in data order because rows
// are compared by position.
constexpr char_skill::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<char_skillRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/char_skill.inc"
#undef TABLE_ROW
};

// The two special skills of every survivor, by survivor id.
constexpr std::pair<int32_t, int32_t> kSpecialSkills[88] = {
    {1105, 1302}, {1104, 2002}, {2101, 1105}, {1601, 1701}, {1504, 1405}, {1601, 1205}, {1205, 1507},
    {1505, 1405}, {1503, 2301}, {1507, 1404}, {1601, 1405}, {1206, 1502}, {1202, 1601}, {1304, 2303},
    {1406, 1403}, {1507, 1107}, {1503, 1206}, {1502, 2001}, {2002, 1402}, {1404, 2301}, {1207, 1403},
    {1106, 1406}, {1106, 2202}, {2001, 1801}, {1204, 2302}, {1507, 1501}, {1505, 1401}, {1302, 1701},
    {2101, 1206}, {1301, 1305}, {1504, 1204}, {1401, 1204}, {2002, 2202}, {1406, 1701}, {2303, 2302},
    {1202, 1403}, {1401, 1403}, {2301, 1303}, {1501, 1304}, {1506, 1204}, {1303, 1803}, {1505, 1401},
    {1505, 2202}, {1301, 1404}, {2002, 2202}, {1302, 1402}, {1103, 1501}, {1205, 1506}, {1206, 1205},
    {1801, 1501}, {2302, 1501}, {1104, 2202}, {2301, 1305}, {1204, 2001}, {1105, 1504}, {1402, 1503},
    {1701, 1403}, {1506, 1701}, {1401, 1207}, {1801, 1601}, {1107, 1402}, {1105, 1701}, {1803, 1106},
    {2303, 1301}, {1103, 1403}, {1803, 1302}, {1506, 1505}, {1207, 1406}, {1301, 2001}, {1305, 1303},
    {1402, 1304}, {1107, 1104}, {1106, 1305}, {2302, 1303}, {1202, 2002}, {1305, 2303}, {1502, 2302},
    {2301, 1103}, {1503, 2303}, {1504, 1301}, {1202, 1401}, {2303, 1501}, {1701, 1301}, {1301, 1701},
    {2202, 1301}, {1501, 1701}, {2202, 1701}, {1401, 1501},
};

// The range of one parameter over all rows of a skill id: unpromoted low and high, promoted low and high.
struct ParameterRange {
    // The four bounds are taken separately over the rows of an id, so low and upLow may come from
    // different rows. They are compared for exact float equality and must be written as the data
    // has them.
    float low;
    float high;
    float upLow;
    float upHigh;
    // Stays true for entries that give just the four numbers; kUnused alone turns it off, which
    // switches the check from a range to -1 in every row.
    bool used = true;
};

// A parameter that the skill id does not use: -1 in every row.
constexpr ParameterRange kUnused = {-1.0f, -1.0f, -1.0f, -1.0f, false};

// The rows field counts all rows with the id, including those where a parameter is left at -1. For
// 1201 that is 440, five steps for each of 88 survivors.
struct SkillIdRule {
    int32_t id;
    int rows;
    ParameterRange parameters[3];
};

// Every skill id: how many rows carry it and the range of each parameter where it is set.
const SkillIdRule kSkillIds[] = {
    {1103, 3, {{0.07f, 0.15f, 0.07f, 0.15f}, {5.0f, 5.0f, 5.0f, 5.0f}, {1.0f, 1.0f, 3.0f, 3.0f}}},
    {1104, 3, {{0.3f, 0.5f, 0.9f, 1.5f}, kUnused, kUnused}},
    {1105, 4, {{7.0f, 7.0f, 7.0f, 7.0f}, {0.2f, 0.5f, 0.6f, 1.5f}, kUnused}},
    {1106, 4, {{30.0f, 30.0f, 30.0f, 30.0f}, {0.1f, 0.6f, 0.3f, 1.8f}, kUnused}},
    {1107, 3, {{60.0f, 60.0f, 60.0f, 60.0f}, {0.4f, 0.6f, 1.2f, 1.8f}, kUnused}},
    {1201, 440, {{0.1f, 0.1f, 0.3f, 0.3f}, kUnused, kUnused}},
    {1202, 4, {{0.25f, 0.25f, 0.25f, 0.25f}, {0.5f, 1.0f, 1.5f, 3.0f}, kUnused}},
    {1204, 5, {{7.0f, 7.0f, 7.0f, 7.0f}, {0.2f, 1.0f, 0.6f, 3.0f}, kUnused}},
    {1205, 4, {{0.6f, 2.0f, 1.8f, 6.0f}, kUnused, kUnused}},
    {1206, 4, {{30.0f, 30.0f, 30.0f, 30.0f}, {0.2f, 1.0f, 0.6f, 3.0f}, kUnused}},
    {1207, 3, {{60.0f, 60.0f, 60.0f, 60.0f}, {0.2f, 0.8f, 0.6f, 2.4f}, kUnused}},
    {1301, 8, {{0.1f, 0.5f, 0.3f, 1.5f}, kUnused, kUnused}},
    {1302, 4, {{0.05f, 0.15f, 0.07f, 0.15f}, {5.0f, 7.0f, 5.0f, 7.0f}, {0.1f, 1.0f, 0.3f, 1.0f}}},
    {1303, 4, {{7.0f, 7.0f, 7.0f, 7.0f}, {0.14f, 0.2f, 0.42f, 0.6f}, kUnused}},
    {1304, 3, {{30.0f, 30.0f, 30.0f, 30.0f}, {0.1f, 0.2f, 0.3f, 0.6f}, kUnused}},
    {1305, 5, {{60.0f, 60.0f, 60.0f, 60.0f}, {0.05f, 0.2f, 0.15f, 0.6f}, kUnused}},
    {1401, 7, {{0.02f, 0.7f, 0.06f, 0.21f}, kUnused, kUnused}},
    {1402, 5, {{0.02f, 0.08f, 0.06f, 0.24f}, {0.75f, 1.0f, 0.75f, 1.0f}, kUnused}},
    {1403, 6, {{0.01f, 0.05f, 0.03f, 0.15f}, kUnused, kUnused}},
    {1404, 3, {{7.0f, 7.0f, 7.0f, 7.0f}, {0.01f, 0.1f, 0.03f, 0.3f}, kUnused}},
    {1405, 3, {{30.0f, 30.0f, 30.0f, 30.0f}, {0.01f, 0.04f, 0.03f, 0.12f}, kUnused}},
    {1406, 4, {{60.0f, 75.0f, 60.0f, 75.0f}, {0.02f, 0.05f, 0.06f, 0.15f}, kUnused}},
    {1501, 8, {{0.05f, 0.25f, 0.15f, 0.75f}, kUnused, kUnused}},
    {1502, 3, {{0.1f, 0.15f, 0.3f, 0.45f}, {0.5f, 0.5f, 0.5f, 0.5f}, kUnused}},
    {1503, 4, {{0.04f, 0.13f, 0.12f, 0.39f}, kUnused, kUnused}},
    {1504, 4, {{0.007f, 0.02f, 0.021f, 0.06f}, kUnused, kUnused}},
    {1505, 5, {{7.0f, 12.0f, 4.0f, 10.0f}, {0.1f, 0.25f, 0.2f, 0.75f}, kUnused}},
    {1506, 4, {{30.0f, 30.0f, 30.0f, 30.0f}, {0.07f, 0.25f, 0.21f, 0.75f}, kUnused}},
    {1507, 4, {{60.0f, 80.0f, 60.0f, 80.0f}, {0.07f, 0.15f, 0.21f, 0.45f}, kUnused}},
    {1601, 5, {{0.02f, 0.05f, 0.06f, 0.15f}, kUnused, kUnused}},
    {1701, 10, {{1.0f, 7.0f, 3.0f, 21.0f}, kUnused, kUnused}},
    {1801, 3, {{0.05f, 0.15f, 0.15f, 0.45f}, kUnused, kUnused}},
    {1803, 3, {{10.0f, 12.0f, 4.0f, 10.0f}, {0.1f, 0.3f, 0.3f, 0.39f}, kUnused}},
    {2001, 4, {{0.05f, 0.25f, 0.15f, 0.75f}, {7.0f, 7.0f, 7.0f, 7.0f}, {1.0f, 1.0f, 3.0f, 3.0f}}},
    {2002, 5, {{0.05f, 0.2f, 0.15f, 0.6f}, kUnused, kUnused}},
    {2101, 2, {{1.0f, 1.0f, 3.0f, 3.0f}, kUnused, kUnused}},
    {2202, 7, {{0.06f, 0.1f, 0.18f, 0.3f}, {0.1f, 0.2f, 0.1f, 0.2f}, {2.0f, 3.0f, 2.0f, 3.0f}}},
    {2301, 5, {{2.0f, 10.0f, 6.0f, 30.0f}, kUnused, kUnused}},
    {2302, 5, {{2.0f, 10.0f, 6.0f, 30.0f}, kUnused, kUnused}},
    {2303, 6, {{2.0f, 10.0f, 6.0f, 30.0f}, kUnused, kUnused}},
    {9903, 36, {{1.0f, 2.0f, 3.0f, 6.0f}, kUnused, kUnused}},
};

// Survivors 0-79 in the text order of their ids, then 80-87.
std::vector<int32_t> SurvivorOrder() {
    std::vector<int32_t> order;
    for (int32_t id = 0; id < 80; ++id) {
        order.push_back(id);
    }
    // Comparing as text puts 10 to 19 between 1 and 2, so the order begins 0, 1, 10, 11 and
    // survivor 10 comes third.
    std::sort(order.begin(), order.end(),
              [](int32_t a, int32_t b) { return std::to_string(a) < std::to_string(b); });
    // These are appended after the sort. Sorted along with the rest, 80 to 87 would land between 8
    // and 9.
    for (int32_t id = 80; id < 88; ++id) {
        order.push_back(id);
    }
    return order;
}

// Scans the whole table and keeps row order, so a survivor's special skills come first in the
// result. The pointers lead into the shared table's Rows; an unknown id gives an empty list and no
// log line.
std::vector<const char_skillRow*> RowsOf(int32_t survivor) {
    std::vector<const char_skillRow*> rows;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        if (row._char_id == survivor) {
            rows.push_back(&row);
        }
    }
    return rows;
}

TEST(char_skillTable, HasItsRowsColumnsAndNamesInOrder) {
    char_skill& table = char_skill::Instance();
    EXPECT_EQ(char_skillRow::Length, 10);
    EXPECT_EQ(campz::test::CountColumnKinds<char_skillRow>(), (campz::test::ColumnKindCount{4, 6, 0}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    // Runs on across survivors, so each block must start where the one before it ended; one block
    // of the wrong length makes the names after it fail too.
    std::size_t index = 0;
    for (const int32_t survivor : SurvivorOrder()) {
        // The character table is indexed by survivor id. Tier 4 and above have one row more, the
        // 9903 row.
        const int rows = character::Instance().Rows[survivor]._tier >= 4 ? 8 : 7;
        for (int n = 0; n < rows; ++n, ++index) {
            // Stops the test before the index can run past the table.
            ASSERT_LT(index, table.Rows.size());
            EXPECT_EQ(table.rowNames[index], fmt::format("Skill_{}_{}", survivor, n));
            EXPECT_EQ(table.Rows[index]._char_id, survivor);
        }
    }
    // 88 survivors with 7 rows each make 616, and the 36 of tier 4 or higher add one each: 652.
    EXPECT_EQ(index, 652u);
    // Spot checks of the order: survivors 0 and 1 fill positions 0 to 13, so Skill_10_0 stands at
    // 14. Skill_9_0 at 584 and Skill_80_0 at 592 show that survivor 9 has eight rows.
    const std::pair<const char*, std::size_t> named[] = {
        {"Skill_0_0", 0},   {"Skill_10_0", 14},  {"Skill_10_2", 16},  {"Skill_8_0", 577},
        {"Skill_9_0", 584}, {"Skill_80_0", 592}, {"Skill_87_6", 651},
    };
    for (const auto& [name, position] : named) {
        EXPECT_EQ(table.GetRow(name), &table.Rows[position]) << name;
    }
    EXPECT_EQ(table.Rows[14]._skill_id, 1601);
}

// A block is two special skills, then the 9903 row for tier 4 and above, then five 1201 steps. The
// row count is asserted first because the rest reads the block by position.
TEST(char_skillTable, EverySurvivorsRowsHaveTheStatedShape) {
    for (int32_t survivor = 0; survivor < 88; ++survivor) {
        const int32_t tier = character::Instance().Rows[survivor]._tier;
        const std::vector<const char_skillRow*> rows = RowsOf(survivor);
        ASSERT_EQ(rows.size(), tier >= 4 ? 8u : 7u) << survivor;
        const auto [first, second] = kSpecialSkills[survivor];
        EXPECT_EQ(rows[0]->_skill_id, first) << survivor;
        EXPECT_EQ(rows[1]->_skill_id, second) << survivor;
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(rows[n]->_unlock_level, -1) << survivor;
            EXPECT_EQ(rows[n]->_target, 0) << survivor;
        }
        // Walks the part of variable layout: the 1201 steps start at 2 for low tiers and at 3 once
        // the 9903 row has been consumed.
        std::size_t next = 2;
        if (tier >= 4) {
            const char_skillRow& group = *rows[next++];
            EXPECT_EQ(group._skill_id, 9903) << survivor;
            EXPECT_EQ(group._unlock_level, -1) << survivor;
            EXPECT_EQ(group._target, 2) << survivor;
            // Tier 4 gives 1 and 3 when promoted; any higher tier gives 2 and 6.
            EXPECT_EQ(group._value_1, tier == 4 ? 1.0f : 2.0f) << survivor;
            EXPECT_EQ(group._value_1_up, tier == 4 ? 3.0f : 6.0f) << survivor;
            for (const float unused :
                 {group._value_2, group._value_2_up, group._value_3, group._value_3_up}) {
                EXPECT_EQ(unused, -1.0f) << survivor;
            }
        }
        for (const int32_t level : {100, 200, 300, 400, 500}) {
            const char_skillRow& step = *rows[next++];
            EXPECT_EQ(step._skill_id, 1201) << survivor;
            // Survivor 10 is the one exception: its first step unlocks at 25, the other four at
            // 200 to 500 like everyone's.
            EXPECT_EQ(step._unlock_level, survivor == 10 && level == 100 ? 25 : level) << survivor;
            EXPECT_EQ(step._target, 0) << survivor;
            // Compared as cell text, which also checks that the stored float prints back as "0.1"
            // and not with rounding digits.
            EXPECT_EQ(step.GetStringData("value_1"), "0.1") << survivor;
            EXPECT_EQ(step.GetStringData("value_1_up"), "0.3") << survivor;
            for (const float unused : {step._value_2, step._value_2_up, step._value_3, step._value_3_up}) {
                EXPECT_EQ(unused, -1.0f) << survivor;
            }
        }
    }
}

TEST(char_skillTable, EverySkillIdHasItsRowCountAndRanges) {
    std::map<int32_t, std::vector<const char_skillRow*>> byId;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        byId[row._skill_id].push_back(&row);
    }
    // Together with the row counts below this rules out an id that is not in the list: the number
    // of ids matches, and each listed id must have its rows.
    ASSERT_EQ(byId.size(), std::size(kSkillIds));
    for (const SkillIdRule& rule : kSkillIds) {
        // For an absent id operator[] would add an empty list, which the row count check then
        // reports.
        const std::vector<const char_skillRow*>& rows = byId[rule.id];
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(rule.rows)) << rule.id;
        for (int p = 0; p < 3; ++p) {
            std::vector<float> values;
            std::vector<float> upValues;
            for (const char_skillRow* row : rows) {
                // Picks the unpromoted and promoted value of parameter p, so p = 1 reads _value_2
                // and _value_2_up. Messages print p + 1 to match the field names.
                const std::array<float, 2> pair = p == 0   ? std::array{row->_value_1, row->_value_1_up}
                                                  : p == 1 ? std::array{row->_value_2, row->_value_2_up}
                                                           : std::array{row->_value_3, row->_value_3_up};
                if (!rule.parameters[p].used) {
                    EXPECT_EQ(pair[0], -1.0f) << rule.id << " P" << p + 1;
                    EXPECT_EQ(pair[1], -1.0f) << rule.id << " P" << p + 1;
                } else if (pair[0] != -1.0f) {
                    values.push_back(pair[0]);
                    upValues.push_back(pair[1]);
                }
            }
            if (!rule.parameters[p].used) {
                continue;
            }
            // min_element on an empty list returns the end iterator, which must not be
            // dereferenced.
            ASSERT_FALSE(values.empty()) << rule.id << " P" << p + 1;
            const ParameterRange& range = rule.parameters[p];
            EXPECT_EQ(*std::min_element(values.begin(), values.end()), range.low) << rule.id << " P" << p + 1;
            EXPECT_EQ(*std::max_element(values.begin(), values.end()), range.high)
                << rule.id << " P" << p + 1;
            // The promoted bounds need not be three times the plain ones. Skill 1401 reaches 0.7
            // unpromoted but only 0.21 promoted, because row 645 holds that pair.
            EXPECT_EQ(*std::min_element(upValues.begin(), upValues.end()), range.upLow)
                << rule.id << " P" << p + 1;
            EXPECT_EQ(*std::max_element(upValues.begin(), upValues.end()), range.upHigh)
                << rule.id << " P" << p + 1;
        }
    }
}

TEST(char_skillTable, PromotedValuesTripleOrStayBesideTheFourDepartingRows) {
    // Positions in Rows, not skill or survivor ids. Row 135, for example, goes down from 12 to 4
    // when promoted, and row 645 from 0.7 to 0.21.
    const std::vector<std::size_t> departing = {135, 249, 287, 645};
    const char_skill& table = char_skill::Instance();
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (std::find(departing.begin(), departing.end(), i) != departing.end()) {
            continue;
        }
        const char_skillRow& row = table.Rows[i];
        const std::pair<float, float> pairs[] = {{row._value_1, row._value_1_up},
                                                 {row._value_2, row._value_2_up},
                                                 {row._value_3, row._value_3_up}};
        for (const auto& [value, up] : pairs) {
            // Tripling a float can differ in its last bits from the float read from the data, so
            // 0.07 and 0.21 are also compared at six significant digits. An unset pair passes as
            // equal, -1 and -1.
            EXPECT_TRUE(up == value || up == value * 3.0f ||
                        fmt::format("{:.6g}", up) == fmt::format("{:.6g}", value * 3.0f))
                << table.rowNames[i] << ": " << value << " -> " << up;
        }
    }
}

TEST(char_skillTable, SpecialSkillValuesRiseWithSurvivorTierThenId) {
    // The rows that keep given values stand outside the spread.
    const std::vector<std::size_t> given = {0, 1, 135, 249, 287, 358, 637, 645};
    const char_skill& table = char_skill::Instance();
    std::map<int32_t, std::vector<std::pair<std::pair<int32_t, int32_t>, const char_skillRow*>>> spread;
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const char_skillRow& row = table.Rows[i];
        // What remains are the special skills: the 1201 steps drop out by their unlock level and
        // the group row by its id.
        if (row._unlock_level != -1 || row._skill_id == 9903 ||
            std::find(given.begin(), given.end(), i) != given.end()) {
            continue;
        }
        spread[row._skill_id].push_back(
            {{character::Instance().Rows[row._char_id]._tier, row._char_id}, &row});
    }
    // The 41 ids of kSkillIds without 1201 and 9903.
    EXPECT_EQ(spread.size(), 39u);
    for (auto& [id, rows] : spread) {
        // Pairs compare tier first and survivor id second; the row pointer would count only if
        // both were equal.
        std::sort(rows.begin(), rows.end());
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const char_skillRow& before = *rows[k - 1].second;
            const char_skillRow& after = *rows[k].second;
            // Equal neighbours are allowed, so parameters that a skill leaves at -1 throughout
            // pass as well.
            EXPECT_LE(before._value_1, after._value_1) << id << " survivor " << after._char_id;
            EXPECT_LE(before._value_2, after._value_2) << id << " survivor " << after._char_id;
            EXPECT_LE(before._value_3, after._value_3) << id << " survivor " << after._char_id;
        }
    }
}

TEST(char_skillTable, ColumnsHoldTheStatedCounts) {
    std::map<int32_t, int> unlockLevels;
    std::map<int32_t, int> targets;
    int secondSet = 0;
    int thirdSet = 0;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        ++unlockLevels[row._unlock_level];
        ++targets[row._target];
        secondSet += row._value_2 != -1.0f ? 1 : 0;
        thirdSet += row._value_3 != -1.0f ? 1 : 0;
        // A parameter is set in both forms or in neither, so testing one of the two for -1 is
        // enough.
        EXPECT_EQ(row._value_2 == -1.0f, row._value_2_up == -1.0f);
        EXPECT_EQ(row._value_3 == -1.0f, row._value_3_up == -1.0f);
        // The bounds are the extremes of kSkillIds: 0.007 is the low of 1504 and 80 the high of
        // 1507.
        EXPECT_GE(row._value_1, 0.007f);
        EXPECT_LE(row._value_1, 80.0f);
    }
    // The 212 rows at -1 are two special skills for each of 88 survivors plus the 36 group rows.
    // The 25 is survivor 10's early step, which leaves 87 at level 100.
    EXPECT_EQ(unlockLevels, (std::map<int32_t, int>{
                                {-1, 212}, {25, 1}, {100, 87}, {200, 88}, {300, 88}, {400, 88}, {500, 88}}));
    EXPECT_EQ(targets, (std::map<int32_t, int>{{0, 616}, {2, 36}}));
    // The ids that use a second parameter carry 91 rows and those that use a third carry 18, so
    // three rows leave each of them unset.
    EXPECT_EQ(secondSet, 88);
    EXPECT_EQ(thirdSet, 15);
    // Skills 2001 and 2101 belong only to shotgun survivors.
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        if (row._skill_id == 2001 || row._skill_id == 2101) {
            EXPECT_EQ(character::Instance().Rows[row._char_id]._weapon_type, 1) << row._char_id;
        }
    }
}

TEST(char_skillTable, TellingRowsStandAsGiven) {
    // The key is the position in Rows and the text is the row's ten cells in column order.
    // Position 16 is survivor 10's first step: its block starts at 14, after two special skills.
    const std::pair<std::size_t, const char*> telling[] = {
        {0, "0, 1105, -1, 0, 7, 7, 0.2, 0.6, -1, -1"},
        {1, "0, 1302, -1, 0, 0.07, 0.07, 5, 5, 0.1, 0.3"},
        {2, "0, 1201, 100, 0, 0.1, 0.3, -1, -1, -1, -1"},
        {16, "10, 1201, 25, 0, 0.1, 0.3, -1, -1, -1, -1"},
        {608, "82, 9903, -1, 2, 1, 3, -1, -1, -1, -1"},
        {135, "26, 1505, -1, 0, 12, 4, 0.2, 0.2, -1, -1"},
        {249, "40, 1803, -1, 0, 12, 4, 0.3, 0.3, -1, -1"},
        {287, "45, 1302, -1, 0, 0.05, 0.15, 7, 7, 1, 1"},
        {645, "87, 1401, -1, 0, 0.7, 0.21, -1, -1, -1, -1"},
        {637, "86, 2202, -1, 0, 0.1, 0.3, 0.1, 0.1, 3, 3"},
        {358, "53, 2001, -1, 0, 0.25, 0.75, 7, 7, 1, 3"},
    };
    const char_skill& table = char_skill::Instance();
    for (const auto& [position, cells] : telling) {
        std::string text;
        for (int32_t c = 0; c < char_skillRow::Length; ++c) {
            // The separator goes before every cell but the first. Cells are read as text, so a
            // change in how floats are printed shows here too.
            text += (c == 0 ? "" : ", ") + table.Rows[position][c];
        }
        EXPECT_EQ(text, cells) << table.rowNames[position];
    }
    // Ties two positions to names: 358 is the second special skill of survivor 53, 637 the first
    // of survivor 86.
    EXPECT_EQ(table.rowNames[358], "Skill_53_1");
    EXPECT_EQ(table.rowNames[637], "Skill_86_0");
    // The only three-shot burst.
    for (const char_skillRow& row : table.Rows) {
        // Survivor 86 is left out because row 637 holds 3 there, as listed above.
        if (row._skill_id == 2202 && row._char_id != 86) {
            EXPECT_EQ(row._value_3, 2.0f) << row._char_id;
        }
    }
}

TEST(char_skillTable, ScanningBySurvivorAndLookupsByName) {
    // Ids run from 0 to 87, so these are the nearest misses on either side.
    EXPECT_TRUE(RowsOf(88).empty());
    EXPECT_TRUE(RowsOf(-1).empty());
    const std::vector<const char_skillRow*> first = RowsOf(0);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0]->_skill_id, 1105);
    // Opened after the scans, so the one expected line can come only from the lookup by name that
    // follows.
    LogCapture capture;
    EXPECT_EQ(char_skill::Instance().GetRow("Skill_88_0"), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"Skill_88_0 is not a member of the rowIds enumeration."}));
    // The lookup by enum value must reach the last of the 652 rows, at index 651.
    EXPECT_EQ(char_skill::Instance().GetRow(char_skill::rowIds::Skill_87_6),
              &char_skill::Instance().Rows[651]);
}

}  // namespace
