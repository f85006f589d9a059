#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "tables/RowSource.h"
#include "tables/TableColumn.h"

namespace campz::test {

// The table holds the compiled-in rows in their order, and every cell reads back exactly as it stands in
// the data: a numeric cell that failed to convert, or that the text form would write differently, shows.
template <typename Table, std::size_t N, std::size_t M>
void ExpectRowsReadBackAsCells(Table& table, const RowSource<N> (&source)[M]) {
    ASSERT_EQ(table.Rows.size(), M);
    ASSERT_EQ(table.rowNames.size(), M);
    for (std::size_t r = 0; r < M; ++r) {
        EXPECT_EQ(table.rowNames[r], source[r].name);
        ASSERT_EQ(table.Rows[r].Length, static_cast<int32_t>(N));
        for (std::size_t c = 0; c < N; ++c) {
            EXPECT_EQ(table.Rows[r][static_cast<int32_t>(c)], std::string(source[r].cells[c]))
                << source[r].name << " column " << c;
        }
    }
}

struct ColumnKindCount {
    int ints = 0;
    int floats = 0;
    int strings = 0;
    bool operator==(const ColumnKindCount&) const = default;
};

template <typename Row>
ColumnKindCount CountColumnKinds() {
    ColumnKindCount count;
    for (const TableColumn<Row>& column : Row::ColumnList()) {
        switch (column.Kind()) {
            case CellKind::Int:
                ++count.ints;
                break;
            case CellKind::Float:
                ++count.floats;
                break;
            case CellKind::String:
                ++count.strings;
                break;
        }
    }
    return count;
}

inline std::ostream& operator<<(std::ostream& out, const ColumnKindCount& count) {
    return out << count.ints << "/" << count.floats << "/" << count.strings;
}

// As the readers that scan Rows do: every row that matches, in row order.
template <typename Row, typename Match>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Match match) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (match(row)) {
            found.push_back(&row);
        }
    }
    return found;
}

// The first row that matches, or none.
template <typename Row, typename Match>
const Row* FirstRowWhere(const std::vector<Row>& rows, Match match) {
    const std::vector<const Row*> found = RowsWhere(rows, match);
    return found.empty() ? nullptr : found.front();
}

// A name that is no row gives none and writes exactly its one error line.
template <typename Table>
void ExpectNoRowNamed(Table& table, std::string_view name) {
    platform::LogCapture capture;
    EXPECT_EQ(table.GetRow(name), nullptr) << name;
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{std::string(name) + " is not a member of the rowIds enumeration."}));
}

}  // namespace campz::test
