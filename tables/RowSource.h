#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One compiled-in row as it stands in a table's data file: its name and its cells as text, in column
// order. The cells are converted only when the table is first built.
template <std::size_t ColumnCount>
struct RowSource {
    std::string_view name;
    std::array<std::string_view, ColumnCount> cells;
};

// Used by the data files' row macro; a row with a missing or extra cell does not compile.
template <std::size_t ColumnCount, typename... Cells>
constexpr RowSource<ColumnCount> MakeRowSource(std::string_view name, Cells... cells) {
    static_assert(sizeof...(Cells) == ColumnCount, "a row must have one cell per column");
    return RowSource<ColumnCount>{name, {std::string_view(cells)...}};
}
