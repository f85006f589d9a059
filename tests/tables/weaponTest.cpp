/*
 * Checks the weapon table, in which the weapon types take one block of 44 rows each: 22 base rows
 * and then their 22 promoted copies. Most values follow from a weapon's type and tier, so a
 * profile is written down once per pair and the weapons that deviate are listed separately. The
 * tests check the profiles on representative rows, compare the base rows with their profile or
 * listed deviation, and show that promoted rows repeat their base rows. The tier is not a column
 * and is taken from the id.
 */
#include "tables/weapon.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tables/character.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Raw cells from the data list, with the name as text and one value per column, for comparison
// with the loaded table.
constexpr weapon::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<weaponRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/weapon.inc"
#undef TABLE_ROW
};

// The hundreds digit of the id is the tier: 2504 / 100 = 25, and 25 % 10 = 5. The modulo removes
// the type in the thousands, which for type 0 is absent, as in 101.
int32_t TierOf(int32_t id) {
    return id / 100 % 10;
}

// The ids of one weapon type in row order: n = 1-4 at tiers 1, 2 and 5, n = 1-5 at tiers 3 and 4.
std::vector<int32_t> IdsOfType(int32_t type) {
    std::vector<int32_t> ids;
    for (int32_t tier = 1; tier <= 5; ++tier) {
        // The tiers give 4 + 4 + 5 + 5 + 4 = 22 ids per type, the number on which the row
        // positions in these tests are built.
        const int32_t count = tier == 3 || tier == 4 ? 5 : 4;
        for (int32_t n = 1; n <= count; ++n) {
            ids.push_back(1000 * type + 100 * tier + n);
        }
    }
    return ids;
}

TEST(weaponTable, HasItsRowsColumnsAndNamesInOrder) {
    weapon& table = weapon::Instance();
    EXPECT_EQ(weaponRow::Length, 39);
    // 13 integer, 25 decimal and 1 text column make up the 39.
    EXPECT_EQ(campz::test::CountColumnKinds<weaponRow>(), (campz::test::ColumnKindCount{13, 25, 1}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    for (int32_t type = 0; type < 4; ++type) {
        const std::vector<int32_t> ids = IdsOfType(type);
        // Fatal, because the loop below indexes ids up to 21.
        ASSERT_EQ(ids.size(), 22u);
        for (int32_t p = 0; p < 22; ++p) {
            const std::string base = fmt::format("Weapon_{}", ids[p]);
            // Each type starts at 44 * type, and its promoted rows follow 22 further on.
            // Weapon_3504 is the last of its type, so it lies at 132 + 21 = 153 and its promoted
            // row at 175.
            EXPECT_EQ(table.rowNames[44 * type + p], base);
            EXPECT_EQ(table.rowNames[44 * type + 22 + p], base + "_Upgrade");
            // Both rows carry the same id, so the id alone does not tell a promoted weapon from
            // its base; only the row name or position does.
            for (const int32_t index : {44 * type + p, 44 * type + 22 + p}) {
                EXPECT_EQ(table.Rows[index]._id, ids[p]);
                EXPECT_EQ(table.Rows[index]._type, type);
            }
        }
    }
}

TEST(weaponTable, PromotedRowRepeatsItsBaseRowAsAnotherObject) {
    weapon& table = weapon::Instance();
    for (int32_t type = 0; type < 4; ++type) {
        for (int32_t p = 0; p < 22; ++p) {
            const weaponRow& base = table.Rows[44 * type + p];
            const weaponRow& promoted = table.Rows[44 * type + 22 + p];
            // Two separate objects with equal contents: a change made to one cell of a base row
            // has to be repeated in its promoted row, or the text comparison below fails.
            EXPECT_NE(&base, &promoted);
            // ToString writes out the columns with their values, so one comparison covers the row
            // and a failure shows both texts in full.
            EXPECT_EQ(base.ToString(), promoted.ToString()) << base._id;
        }
    }
    const weaponRow* first = table.GetRow("Weapon_101");
    const weaponRow* firstPromoted = table.GetRow("Weapon_101_Upgrade");
    EXPECT_EQ(first, &table.Rows[0]);
    EXPECT_EQ(firstPromoted, &table.Rows[22]);
    EXPECT_EQ(table.GetRow("Weapon_3504_Upgrade"), &table.Rows[175]);
}

TEST(weaponTable, FourRowsStandInFull) {
    // Columns in order, then the cells of "Weapon_101", "Weapon_1101", "Weapon_2504" and "Weapon_3504".
    struct Column {
        const char* name;
        const char* cells[4];
    };
    // The order matters: the position in this list is also used as the column index, so an entry
    // in the wrong place fails in GetStringDataByIndex even when its name and values are right.
    const Column columns[] = {
        {"id", {"101", "1101", "2504", "3504"}},
        {"name", {"자이로", "리", "타지", "마야"}},
        {"type", {"0", "1", "2", "3"}},
        {"damage", {"1", "1", "3", "3"}},
        {"min_damage", {"1", "1", "3", "4.5"}},
        {"max_damage", {"1.5", "1.5", "5", "7.5"}},
        {"bullet_per_shot", {"1", "5", "1", "1"}},
        {"penetration_rate", {"100", "30", "270", "600"}},
        {"min_penetration_rate", {"100", "30", "270", "600"}},
        {"max_penetration_rate", {"130", "35", "300", "650"}},
        {"velkrast_dmg", {"3", "1.5", "3", "5"}},
        {"min_velkrast_dmg", {"3", "1.07", "3", "5"}},
        {"max_velkrast_dmg", {"4", "1.3", "4", "7"}},
        {"range", {"7", "6", "8", "10"}},
        {"min_range", {"7", "6", "8", "10"}},
        {"max_range", {"8", "6.5", "9", "13"}},
        {"attack_delay", {"0.7", "1.2", "0.2", "0.5"}},
        {"min_attack_delay", {"0.65", "1.25", "0.12", "0.6"}},
        {"max_attack_delay", {"0.75", "1.35", "0.17", "0.7"}},
        {"reload", {"2", "3.6", "2.1", "2.1"}},
        {"min_reload", {"1.9", "4.2", "2.6", "2"}},
        {"max_reload", {"2.1", "4.3", "3.1", "2.2"}},
        {"move_speed", {"2.5", "2.3", "2.4", "1.9"}},
        {"min_move_speed", {"2.45", "2.25", "2.35", "2"}},
        {"max_move_speed", {"2.55", "2.35", "2.45", "2.3"}},
        {"magazine", {"8", "5", "27", "10"}},
        {"min_magazine", {"8", "5", "20", "10"}},
        {"max_magazine", {"11", "5", "24", "13"}},
        {"moa_click", {"0", "0.29", "0", "0"}},
        {"min_moa_click", {"0", "0.27", "0", "0"}},
        {"max_moa_click", {"0", "0.31", "0", "0"}},
        {"moa_press", {"0.065", "0.29", "0.03", "0.01"}},
        {"min_moa_press", {"0.03", "0.27", "0.015", "0.005"}},
        {"max_moa_press", {"0.1", "0.31", "0.045", "0.015"}},
        {"burst_mode", {"0", "0", "1", "0"}},
        {"burst_num", {"1", "0", "0", "0"}},
        {"min_burst_num", {"1", "1", "1", "1"}},
        {"max_burst_num", {"1", "1", "3", "1"}},
        {"burst_attack_delay", {"0.15", "0.15", "0.1", "0.15"}},
    };
    // Fatal, so that the loop over 39 columns stays within the list.
    ASSERT_EQ(std::size(columns), 39u);
    const char* names[] = {"Weapon_101", "Weapon_1101", "Weapon_2504", "Weapon_3504"};
    for (int w = 0; w < 4; ++w) {
        const weaponRow* row = weapon::Instance().GetRow(names[w]);
        // Fatal, because the row is dereferenced for each column below.
        ASSERT_NE(row, nullptr);
        for (int32_t c = 0; c < 39; ++c) {
            // Reading by index and reading by name must agree on the same cell, which ties the
            // column order to the column names.
            EXPECT_EQ(row->GetStringDataByIndex(c), columns[c].cells[w])
                << names[w] << " " << columns[c].name;
            EXPECT_EQ(row->GetStringData(columns[c].name), columns[c].cells[w])
                << names[w] << " " << columns[c].name;
        }
    }
}

// The weapons that differ from the profile of their type and tier, with the columns that differ.
const std::map<int32_t, std::map<std::string, std::string>>& Departures() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Keys
    // are weapon ids, so an entry applies to the base and the promoted row alike. Values are given
    // as the text that GetStringData returns, for instance "0.7" and not "0.70".
    static const std::map<int32_t, std::map<std::string, std::string>> departures = {
        {101, {{"burst_num", "1"}}},
        {504,
         {{"min_penetration_rate", "300"},
          {"max_penetration_rate", "350"},
          {"min_attack_delay", "0.23"},
          {"max_attack_delay", "0.33"},
          {"min_magazine", "17"},
          {"max_magazine", "20"},
          {"min_moa_press", "0.003"},
          {"max_moa_press", "0.01"}}},
        {1101,
         {{"min_attack_delay", "1.25"},
          {"max_attack_delay", "1.35"},
          {"min_reload", "4.2"},
          {"max_reload", "4.3"},
          {"max_magazine", "5"}}},
        {1203, {{"min_penetration_rate", "40"}}},
        {1204, {{"min_penetration_rate", "40"}}},
        {2204, {{"burst_mode", "1"}, {"max_burst_num", "2"}}},
        {2301, {{"burst_mode", "0"}, {"max_burst_num", "1"}}},
        {2302, {{"burst_mode", "0"}, {"max_burst_num", "1"}}},
        {3104, {{"attack_delay", "0.75"}}},
        {3203, {{"attack_delay", "0.7"}}},
        {3204, {{"attack_delay", "0.7"}}},
        {3301, {{"attack_delay", "0.65"}}},
        {3302, {{"attack_delay", "0.6"}}},
        {3401, {{"attack_delay", "0.75"}, {"min_magazine", "12"}, {"max_magazine", "15"}}},
        {3503, {{"attack_delay", "0.62"}}},
        {3504, {{"attack_delay", "0.5"}}},
    };
    return departures;
}

// The row that carries the profile of a type and tier: the first of its weapons that departs in nothing.
const weaponRow* ProfileRow(int32_t type, int32_t tier) {
    // Base rows come before their promoted copies, so a base row is returned. For type 0 and tier
    // 1 weapon 101 is passed over as a listed departure, and 102 carries the profile.
    for (const weaponRow& row : weapon::Instance().Rows) {
        if (row._type == type && TierOf(row._id) == tier && !Departures().contains(row._id)) {
            return &row;
        }
    }
    // Reached only when each weapon of the pair is listed as departing, or when no such pair
    // exists. Each type and tier therefore needs at least one weapon without an entry.
    return nullptr;
}

// One column of one weapon type across the five tiers, with tier 1 at index 0.
struct ProfileLine {
    int32_t type;
    // The name without a prefix; "min_" and "max_" are put in front of it when the cell has a
    // range.
    const char* column;
    // Per tier: the base value, then the min and max columns in brackets where the column has a range.
    const char* tiers[5];
};

// 14 lines for each of the 4 types. Of these, 11 columns have a range and so stand for three table
// columns each, and 3 stand for themselves: 33 + 3 = 36, which together with id, name and type
// covers all 39 columns.
const ProfileLine kProfiles[] = {
    {0, "damage", {"1 (1-1.5)", "1.5 (1.5-2)", "2 (2-2.5)", "2.5 (2.5-3)", "3 (3-5)"}},
    {0, "bullet_per_shot", {"1", "1", "1", "1", "1"}},
    {0,
     "penetration_rate",
     {"100 (100-130)", "130 (130-150)", "150 (150-200)", "200 (200-250)", "250 (250-300)"}},
    {0, "velkrast_dmg", {"3 (3-4)", "3 (3-4)", "3 (3-4)", "3 (3-4)", "3 (3-4)"}},
    {0, "range", {"7 (7-8)", "7 (7-8)", "7 (7-8)", "7 (7-8)", "7 (7-8)"}},
    {0,
     "attack_delay",
     {"0.7 (0.65-0.75)", "0.6 (0.55-0.65)", "0.5 (0.45-0.55)", "0.4 (0.35-0.45)", "0.3 (0.25-0.35)"}},
    {0, "reload", {"2 (1.9-2.1)", "1.8 (1.7-1.9)", "1.6 (1.5-1.7)", "1.4 (1.3-1.5)", "1.2 (1.1-1.3)"}},
    {0,
     "move_speed",
     {"2.5 (2.45-2.55)", "2.6 (2.55-2.65)", "2.7 (2.65-2.75)", "2.8 (2.75-2.85)", "2.9 (2.85-2.95)"}},
    {0, "magazine", {"8 (8-11)", "10 (10-13)", "12 (12-15)", "14 (14-17)", "16 (16-19)"}},
    {0, "moa_click", {"0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)"}},
    {0,
     "moa_press",
     {"0.065 (0.03-0.1)", "0.06 (0.025-0.095)", "0.055 (0.02-0.09)", "0.05 (0.015-0.085)",
      "0.045 (0.01-0.08)"}},
    {0, "burst_mode", {"0", "0", "0", "0", "0"}},
    {0, "burst_num", {"0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)"}},
    {0, "burst_attack_delay", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
    {1, "damage", {"1 (1-1.5)", "1.5 (1.5-2)", "2 (2-2.5)", "2.5 (2.5-3)", "3 (3-5)"}},
    {1, "bullet_per_shot", {"5", "5", "6", "6", "7"}},
    {1, "penetration_rate", {"30 (30-35)", "35 (35-40)", "40 (40-45)", "45 (45-50)", "50 (50-60)"}},
    {1,
     "velkrast_dmg",
     {"1.5 (1.07-1.3)", "1.5 (1.07-1.3)", "1.5 (1.07-1.3)", "1.5 (1.07-1.3)", "1.5 (1.07-1.3)"}},
    {1, "range", {"6 (6-6.5)", "6 (6-6.5)", "6 (6-6.5)", "6 (6-6.5)", "6 (6-6.5)"}},
    {1,
     "attack_delay",
     {"1.2 (1.15-1.25)", "1.1 (1.05-1.15)", "1 (0.95-1.05)", "0.9 (0.85-0.95)", "0.8 (0.75-0.85)"}},
    {1, "reload", {"3.6 (4-4.2)", "3.5 (3.9-4)", "3.4 (3.8-3.9)", "3.3 (3.6-3.7)", "3.2 (3.5-3.6)"}},
    {1,
     "move_speed",
     {"2.3 (2.25-2.35)", "2.4 (2.35-2.45)", "2.5 (2.45-2.55)", "2.6 (2.55-2.65)", "2.7 (2.65-2.75)"}},
    {1, "magazine", {"5 (5-7)", "6 (6-8)", "7 (7-9)", "8 (8-10)", "9 (9-12)"}},
    {1,
     "moa_click",
     {"0.29 (0.27-0.31)", "0.27 (0.25-0.29)", "0.25 (0.23-0.27)", "0.23 (0.21-0.25)", "0.21 (0.19-0.23)"}},
    {1,
     "moa_press",
     {"0.29 (0.27-0.31)", "0.27 (0.25-0.29)", "0.25 (0.23-0.27)", "0.23 (0.21-0.25)", "0.21 (0.19-0.23)"}},
    {1, "burst_mode", {"0", "0", "0", "0", "0"}},
    {1, "burst_num", {"0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)"}},
    {1, "burst_attack_delay", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
    {2, "damage", {"1 (1-1.5)", "1.5 (1.5-2)", "2 (2-2.5)", "2.5 (2.5-3)", "3 (3-5)"}},
    {2, "bullet_per_shot", {"1", "1", "1", "1", "1"}},
    {2,
     "penetration_rate",
     {"150 (150-180)", "180 (180-210)", "210 (210-240)", "240 (240-270)", "270 (270-300)"}},
    {2, "velkrast_dmg", {"3 (3-4)", "3 (3-4)", "3 (3-4)", "3 (3-4)", "3 (3-4)"}},
    {2, "range", {"8 (8-9)", "8 (8-9)", "8 (8-9)", "8 (8-9)", "8 (8-9)"}},
    {2,
     "attack_delay",
     {"0.6 (0.32-0.37)", "0.5 (0.27-0.32)", "0.4 (0.22-0.27)", "0.3 (0.17-0.22)", "0.2 (0.12-0.17)"}},
    {2, "reload", {"2.9 (3-3.5)", "2.7 (2.9-3.4)", "2.5 (2.8-3.3)", "2.3 (2.7-3.2)", "2.1 (2.6-3.1)"}},
    {2,
     "move_speed",
     {"2 (1.95-2.05)", "2.1 (2.05-2.15)", "2.2 (2.15-2.25)", "2.3 (2.25-2.35)", "2.4 (2.35-2.45)"}},
    {2, "magazine", {"18 (12-16)", "21 (14-18)", "23 (16-20)", "25 (18-22)", "27 (20-24)"}},
    {2, "moa_click", {"0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)"}},
    {2,
     "moa_press",
     {"0.07 (0.055-0.085)", "0.06 (0.045-0.075)", "0.05 (0.035-0.065)", "0.04 (0.025-0.055)",
      "0.03 (0.015-0.045)"}},
    {2, "burst_mode", {"0", "0", "1", "1", "1"}},
    {2, "burst_num", {"0 (1-1)", "0 (1-1)", "0 (1-2)", "0 (1-3)", "0 (1-3)"}},
    {2, "burst_attack_delay", {"0.15", "0.15", "0.15", "0.15", "0.1"}},
    {3, "damage", {"1 (1.5-2)", "1.5 (1.95-3)", "2 (3-3.75)", "2.5 (3.75-4.5)", "3 (4.5-7.5)"}},
    {3, "bullet_per_shot", {"1", "1", "1", "1", "1"}},
    {3,
     "penetration_rate",
     {"400 (400-450)", "450 (450-500)", "500 (500-550)", "550 (550-600)", "600 (600-650)"}},
    {3, "velkrast_dmg", {"5 (5-7)", "5 (5-7)", "5 (5-7)", "5 (5-7)", "5 (5-7)"}},
    {3, "range", {"10 (10-13)", "10 (10-13)", "10 (10-13)", "10 (10-13)", "10 (10-13)"}},
    {3,
     "attack_delay",
     {"0.8 (1-1.1)", "0.75 (0.9-1)", "0.75 (0.8-0.9)", "0.72 (0.7-0.8)", "0.67 (0.6-0.7)"}},
    {3, "reload", {"2.9 (2.8-3)", "2.7 (2.6-2.8)", "2.5 (2.4-2.6)", "2.3 (2.2-2.4)", "2.1 (2-2.2)"}},
    {3, "move_speed", {"1.5 (1.6-1.9)", "1.6 (1.7-2)", "1.7 (1.8-2.1)", "1.8 (1.9-2.2)", "1.9 (2-2.3)"}},
    {3, "magazine", {"6 (6-9)", "7 (7-10)", "8 (8-11)", "9 (9-12)", "10 (10-13)"}},
    {3, "moa_click", {"0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)", "0 (0-0)"}},
    {3,
     "moa_press",
     {"0.03 (0.025-0.035)", "0.025 (0.02-0.03)", "0.02 (0.015-0.025)", "0.015 (0.01-0.02)",
      "0.01 (0.005-0.015)"}},
    {3, "burst_mode", {"0", "0", "0", "0", "0"}},
    {3, "burst_num", {"0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)", "0 (1-1)"}},
    {3, "burst_attack_delay", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
};

// "1 (1-1.5)" -> {"1", "1", "1.5"}; "5" -> {"5"}.
std::vector<std::string> ProfileCells(std::string_view text) {
    // In "1 (1-1.5)" the space is at position 1, so the minimum starts at open + 2 = 3.
    const std::size_t open = text.find(" (");
    if (open == std::string_view::npos) {
        // Text without a bracket is a column without a range, and the single element tells the
        // caller not to look for min and max columns.
        return {std::string(text)};
    }
    // The search starts one character after the beginning of the minimum, so a leading minus sign
    // would not be taken for the separator.
    const std::size_t dash = text.find('-', open + 3);
    // With open = 1 and dash = 4 the minimum is 4 - 1 - 2 = 1 character long, and the maximum is 9
    // - 4 - 2 = 3 characters, which leaves out the closing bracket.
    return {std::string(text.substr(0, open)), std::string(text.substr(open + 2, dash - open - 2)),
            std::string(text.substr(dash + 1, text.size() - dash - 2))};
}

TEST(weaponTable, ProfileWeaponsCarryTheirTypeAndTierProfile) {
    ASSERT_EQ(std::size(kProfiles), 56u);
    for (const ProfileLine& line : kProfiles) {
        for (int32_t tier = 1; tier <= 5; ++tier) {
            const weaponRow* profile = ProfileRow(line.type, tier);
            // Fatal, since a pair without a profile row would give a null pointer to read from.
            ASSERT_NE(profile, nullptr);
            const std::vector<std::string> cells = ProfileCells(line.tiers[tier - 1]);
            const std::string column = line.column;
            // Values are compared as text, so a profile has to be written the way the table prints
            // its numbers, "2" for a whole value.
            EXPECT_EQ(profile->GetStringData(column), cells[0]) << profile->_id << " " << column;
            if (cells.size() == 3) {
                EXPECT_EQ(profile->GetStringData("min_" + column), cells[1]) << profile->_id << " " << column;
                EXPECT_EQ(profile->GetStringData("max_" + column), cells[2]) << profile->_id << " " << column;
            }
        }
    }
}

// Completes the profile test: that one checks a single row per type and tier, and this one ties
// the remaining base rows to it, so together they fix each value outside id and name.
TEST(weaponTable, WeaponsOfOneTypeAndTierShareAProfileBesideTheListedDepartures) {
    weapon& table = weapon::Instance();
    int departingWeapons = 0;
    for (int32_t type = 0; type < 4; ++type) {
        for (int32_t p = 0; p < 22; ++p) {
            // Only base rows are visited. The promoted ones are covered by the test that compares
            // them with their base rows.
            const weaponRow& row = table.Rows[44 * type + p];
            const weaponRow* profileRow = ProfileRow(type, TierOf(row._id));
            ASSERT_NE(profileRow, nullptr);
            const weaponRow& profile = *profileRow;
            const auto found = Departures().find(row._id);
            // Counting the matches shows at the end that each of the 16 entries belongs to an
            // existing weapon; an entry with an unknown id would leave the total short.
            departingWeapons += found != Departures().end() ? 1 : 0;
            for (const TableColumn<weaponRow>& column : weaponRow::ColumnList()) {
                // These two identify the weapon itself and differ within a type and tier, so they
                // have no profile value.
                if (column.name == "id" || column.name == "name") {
                    continue;
                }
                // The map is keyed by std::string, and its lookup needs a key of that type.
                const std::string name(column.name);
                if (found != Departures().end() && found->second.contains(name)) {
                    EXPECT_EQ(row.GetStringData(name), found->second.at(name)) << row._id << " " << name;
                    // A listed value must really differ from the profile, so an entry that has
                    // become equal to it fails here and has to be removed from the list.
                    EXPECT_NE(row.GetStringData(name), profile.GetStringData(name)) << row._id << " " << name;
                } else {
                    EXPECT_EQ(row.GetStringData(name), profile.GetStringData(name)) << row._id << " " << name;
                }
            }
        }
    }
    EXPECT_EQ(departingWeapons, 16);
}

// States the relations between columns as formulas over type and tier, for base and promoted rows
// alike. They hold for the departing weapons too, so a new departure in one of these columns may
// need a change here as well as in the list.
TEST(weaponTable, ProfilesFollowTheirRules) {
    const float shotgunPellets[] = {5, 5, 6, 6, 7};
    for (const weaponRow& row : weapon::Instance().Rows) {
        const int32_t tier = TierOf(row._id);
        const std::string id = std::to_string(row._id);
        // Damage starts at 1 and rises by 0.5 a tier: tier 3 gives 0.5 + 1.5 = 2.
        EXPECT_FLOAT_EQ(row._damage, 0.5f + 0.5f * static_cast<float>(tier)) << id;
        if (row._type != 3) {
            EXPECT_EQ(row._min_damage, row._damage) << id;
            // The maximum lies 0.5 above the base value, except at tier 5, where it is 5 and not
            // 3.5.
            EXPECT_FLOAT_EQ(row._max_damage, tier == 5 ? 5.0f : row._damage + 0.5f) << id;
        } else {
            // Type 3 is the one type whose range begins above the base value, for example 1.5
            // against 1 at tier 1.
            EXPECT_GT(row._min_damage, row._damage) << id;
        }
        EXPECT_EQ(row._bullet_per_shot, row._type == 1 ? shotgunPellets[tier - 1] : 1) << id;
        EXPECT_FLOAT_EQ(row._burst_attack_delay, row._type == 2 && tier == 5 ? 0.1f : 0.15f) << id;
        // Type 1 has the same spread in both groups of columns, while the other types have a value
        // only in the press columns and 0 in the click columns.
        if (row._type == 1) {
            EXPECT_EQ(row._moa_click, row._moa_press) << id;
            EXPECT_EQ(row._min_moa_click, row._min_moa_press) << id;
            EXPECT_EQ(row._max_moa_click, row._max_moa_press) << id;
        } else {
            EXPECT_EQ(row._moa_click, 0.0f) << id;
            EXPECT_EQ(row._min_moa_click, 0.0f) << id;
            EXPECT_EQ(row._max_moa_click, 0.0f) << id;
        }
        // Mode 1 occurs only with type 2, including weapon 2204, which departs from its tier in
        // this. In any other mode the maximum must be 1, so mode and maximum have to be changed
        // together.
        if (row._burst_mode == 1) {
            EXPECT_EQ(row._type, 2) << id;
        } else {
            EXPECT_EQ(row._max_burst_num, 1) << id;
        }
        EXPECT_EQ(row._min_burst_num, 1) << id;
    }
    // Per type, velkrast and range with their ranges do not change with the tier; move speed rises 0.1 a
    // tier.
    weapon& table = weapon::Instance();
    for (int32_t type = 0; type < 4; ++type) {
        // The first row of each type is a tier 1 weapon, which makes it the reference for the move
        // speed steps below.
        const weaponRow& first = table.Rows[44 * type];
        for (int32_t p = 0; p < 22; ++p) {
            const weaponRow& row = table.Rows[44 * type + p];
            for (const char* column : {"velkrast_dmg", "min_velkrast_dmg", "max_velkrast_dmg", "range",
                                       "min_range", "max_range"}) {
                EXPECT_EQ(row.GetStringData(column), first.GetStringData(column)) << row._id << " " << column;
            }
            // The difference from tier 1 is 0.1 for each tier above it: 2.8 - 2.5 = 0.3 at tier 4
            // of type 0. The tolerance absorbs float rounding in the subtraction.
            EXPECT_NEAR(row._move_speed - first._move_speed, 0.1f * static_cast<float>(TierOf(row._id) - 1),
                        1e-5f)
                << row._id;
        }
    }
}

// Compares the weapon names with the character table by type and tier. The group sizes must be
// equal, and the names must match except for two weapons that are listed by id.
TEST(weaponTable, NamesAreTheSurvivorsOfEachWeaponTypeAndTier) {
    std::map<std::pair<int32_t, int32_t>, int> survivorsPerGroup;
    std::set<std::tuple<std::string, int32_t, int32_t>> survivors;
    for (const characterRow& row : character::Instance().Rows) {
        // operator[] creates a missing group with the count 0 before it is raised, so no group has
        // to be set up first.
        ++survivorsPerGroup[{row._weapon_type, row._tier}];
        survivors.insert({row._name, row._weapon_type, row._tier});
    }
    std::map<std::pair<int32_t, int32_t>, int> weaponsPerGroup;
    std::vector<int32_t> notSurvivorNames;
    weapon& table = weapon::Instance();
    for (int32_t type = 0; type < 4; ++type) {
        // Counts base rows only; with the promoted rows each group would come out twice as large
        // as its group of survivors.
        for (int32_t p = 0; p < 22; ++p) {
            const weaponRow& row = table.Rows[44 * type + p];
            ++weaponsPerGroup[{type, TierOf(row._id)}];
            // The name alone is not enough: it has to occur with the same weapon type and the same
            // tier.
            if (!survivors.contains({row._name, type, TierOf(row._id)})) {
                notSurvivorNames.push_back(row._id);
            }
        }
    }
    // Map equality compares keys and counts, so a type and tier present on one side only fails as
    // well.
    EXPECT_EQ(weaponsPerGroup, survivorsPerGroup);
    // The ids are collected in row order, so the list is ascending and can be compared directly.
    EXPECT_EQ(notSurvivorNames, (std::vector<int32_t>{304, 1405}));
    EXPECT_EQ(table.GetRow("Weapon_304")->_name, "도일");
    EXPECT_EQ(table.GetRow("Weapon_405")->_name, "보 소키지");
    // Weapons 405 and 1405 share a name. Only 1405 is in the list above, so a survivor of that
    // name exists for type 0 at tier 4 but not for type 1.
    EXPECT_EQ(table.GetRow("Weapon_1405")->_name, "보 소키지");
}

TEST(weaponTable, LookupsAndTextAccessors) {
    weapon& table = weapon::Instance();
    // Tier 1 ends at n = 4, so 105 does not exist, and the other two names differ from real ones
    // only in letter case.
    for (const char* text : {"Weapon_105", "weapon_101", "Weapon_101_upgrade"}) {
        // A new capture for each name, so that the expected list holds just the message of this
        // lookup.
        LogCapture capture;
        EXPECT_EQ(table.GetRow(text), nullptr);
        EXPECT_EQ(
            capture.Texts(LogLevel::Error),
            (std::vector<std::string>{std::string(text) + " is not a member of the rowIds enumeration."}));
    }
    const weaponRow& first = *table.GetRow(weapon::rowIds::Weapon_101);
    EXPECT_EQ(first.GetStringData("min_velkrast_dmg"), "3");
    // Counting from 0, index 11 is min_velkrast_dmg, the column read by name one line earlier.
    EXPECT_EQ(first.GetStringDataByIndex(11), "3");
    EXPECT_EQ(first.GetStringData("velkrast"), "");
    // The valid indexes end at 38.
    EXPECT_EQ(first.GetStringDataByIndex(39), "");
    EXPECT_EQ(table.GetRow(weapon::rowIds::Weapon_3504_Upgrade), &table.Rows[175]);
}

}  // namespace
