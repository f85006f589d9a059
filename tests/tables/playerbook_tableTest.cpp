/*
 * Checks the playerbook table against its raw cells and against the character table that its id
 * columns point into. Row k is book k, and the book number alone decides the tier, the reward and
 * the cooltime. Taken together, the books must use each of the 80 character rows exactly once,
 * which is counted across the whole loop and judged after it.
 */
#include "tables/playerbook_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "tables/character.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

constexpr playerbook_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<playerbook_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/playerbook_table.inc"
#undef TABLE_ROW
};

// Gathers the four id columns so that the position in the vector is the weapon type expected of
// that survivor.
std::vector<int32_t> Places(const playerbook_tableRow& row) {
    return {row._player_id_0, row._player_id_1, row._player_id_2, row._player_id_3};
}

TEST(playerbook_tableTable, HasItsRowsColumnsAndNamesInOrder) {
    playerbook_table& table = playerbook_table::Instance();
    EXPECT_EQ(playerbook_tableRow::Length, 8);
    EXPECT_EQ(campz::test::CountColumnKinds<playerbook_tableRow>(), (campz::test::ColumnKindCount{7, 0, 1}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    ASSERT_EQ(table.Rows.size(), 20u);
    for (int32_t k = 0; k < 20; ++k) {
        EXPECT_EQ(table.Rows[k]._book_id, k);
        EXPECT_EQ(table.rowNames[k], fmt::format("Book_{}", k));
    }
}

TEST(playerbook_tableTable, EachBookHoldsOneSurvivorOfEachWeaponTypeOfItsTier) {
    const int32_t rewards[5] = {30, 50, 100, 150, 300};
    const int32_t cooltimes[5] = {360, 420, 480, 540, 600};
    std::map<int32_t, int> seen;
    for (const playerbook_tableRow& row : playerbook_table::Instance().Rows) {
        // Four consecutive books share a tier, by integer division: book 7 gives 7 / 4 + 1 = 2,
        // and book 19 gives 5.
        const int32_t tier = row._book_id / 4 + 1;
        const std::vector<int32_t> places = Places(row);
        for (int32_t place = 0; place < 4; ++place) {
            const int32_t id = places[place];
            // Fatal, because the id is used as an index into the character rows on the next line.
            ASSERT_TRUE(id >= 0 && id < 80) << "Book_" << row._book_id;
            const characterRow& survivor = character::Instance().Rows[id];
            EXPECT_EQ(survivor._tier, tier) << "Book_" << row._book_id << " survivor " << id;
            EXPECT_EQ(survivor._weapon_type, place) << "Book_" << row._book_id << " survivor " << id;
            ++seen[id];
        }
        EXPECT_EQ(row._reward_type, "parts");
        EXPECT_EQ(row._reward_num, rewards[tier - 1]);
        EXPECT_EQ(row._cooltime, cooltimes[tier - 1]);
    }
    // 20 books with 4 places each make 80 entries, so 80 different ids leave no room for a repeat;
    // the loop below names the id if one occurs.
    ASSERT_EQ(seen.size(), 80u);
    for (const auto& [id, count] : seen) {
        EXPECT_EQ(count, 1) << id;
    }
}

TEST(playerbook_tableTable, TellingRowsAndAccessors) {
    playerbook_table& table = playerbook_table::Instance();
    EXPECT_EQ(table.Rows[0].ToString(),
              "{book_id : 0} {player_id_0 : 18} {player_id_1 : 2} {player_id_2 : 0} {player_id_3 : 4} "
              "{reward_type : parts} {reward_num : 30} {cooltime : 360} ");
    EXPECT_EQ(Places(table.Rows[19]), (std::vector<int32_t>{77, 53, 64, 79}));
    EXPECT_EQ(table.Rows[19]._reward_num, 300);
    EXPECT_EQ(table.Rows[19]._cooltime, 600);
    EXPECT_EQ(table.Rows[7].GetStringDataByIndex(5), "parts");
    // Index 8 is one past the last column, and "reward" is only the beginning of two column names.
    // Both give empty text instead of a partial match.
    EXPECT_EQ(table.Rows[7].GetStringDataByIndex(8), "");
    EXPECT_EQ(table.Rows[7].GetStringData("reward"), "");
    // The capture has to exist before the lookup whose message it collects. Comparing the whole
    // vector also fails if more than one error is logged.
    LogCapture capture;
    EXPECT_EQ(table.GetRow("Book_20"), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"Book_20 is not a member of the rowIds enumeration."}));
}

}  // namespace
