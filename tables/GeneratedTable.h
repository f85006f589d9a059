#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/IGenTable.h"
#include "tables/RowLookup.h"
#include "tables/RowSource.h"
#include "tables/TableHolder.h"

// What every generated table class shares. A table derives as
// `class foo : public GeneratedTable<foo, fooRow>`, declares the nested enumeration `rowIds` with one
// member per row in row order, keeps its constructor private (befriending TableHolder<foo>) and hands
// its compiled-in rows to this constructor.
//
// A table's data is one file, tables/data/foo.inc, with one line per row in row order:
//     TABLE_ROW(Foo_0, "cell of column 0", "cell of column 1", ...)
// The row name is an identifier and every cell a string literal. The header includes the file with
// TABLE_ROW defined to give the `rowIds` members, the source file with TABLE_ROW defined to give the
// rows' cells (MakeRowSource), so names, ids and cells cannot drift apart.
//
// The table is built on the first call of Instance(): the row names first, then every row from its cells
// in row order, so conversion errors are logged then, in row and column order. Afterwards the table
// only hands out its rows; a lookup gives the row object itself, shared by every reader.
template <typename Table, typename Row>
class GeneratedTable : public IGenTable {
public:
    using Source = RowSource<Row::ColumnCount>;

    GeneratedTable(const GeneratedTable&) = delete;
    GeneratedTable& operator=(const GeneratedTable&) = delete;

    static Table& Instance() { return TableHolder<Table>::instance(); }

    // The row at position in_RowID, or null after one error line.
    template <typename Self = Table>
    Row* GetRow(typename Self::rowIds in_RowID) {
        return RowAt(RowLookup::ById(static_cast<int32_t>(in_RowID), Rows.size()));
    }

    // The row with that name, or at the position that a number gives; null after one error line.
    Row* GetRow(std::string_view in_RowString) { return RowAt(RowLookup::ByName(in_RowString, names_)); }

    template <typename Self = Table>
    IGenRow* GetGenRow(typename Self::rowIds in_RowID) {
        return GetRow<Self>(in_RowID);
    }

    IGenRow* GetGenRow(std::string_view in_RowString) override { return GetRow(in_RowString); }

    // The row names in row order.
    std::vector<std::string> rowNames;
    // The rows in row order; a row's position is its row id.
    std::vector<Row> Rows;

protected:
    // `source` must outlive the table: it is the compiled-in data.
    explicit GeneratedTable(std::span<const Source> source) {
        rowNames.reserve(source.size());
        names_.reserve(source.size());
        for (const Source& row : source) {
            rowNames.emplace_back(row.name);
            names_.push_back(row.name);
        }
        Rows.reserve(source.size());
        for (const Source& row : source) {
            Rows.emplace_back(row.name, row.cells);
        }
    }

private:
    Row* RowAt(std::optional<std::size_t> position) {
        return position && *position < Rows.size() ? &Rows[*position] : nullptr;
    }

    // Lookups go by the compiled-in names, which no reader can change.
    std::vector<std::string_view> names_;
};
