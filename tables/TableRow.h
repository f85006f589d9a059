#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/IGenRow.h"
#include "tables/TableColumn.h"

// What every generated row class shares: its cells by index or by column name as text, its text form,
// and the conversion of its cells. A row class derives as `class fooRow : public TableRow<fooRow, N>`,
// declares one public field per column and gives its columns through
// `static const std::array<TableColumn<fooRow>, N>& ColumnList()`.
template <typename Row, std::size_t Columns>
class TableRow : public IGenRow {
public:
    static constexpr std::size_t ColumnCount = Columns;
    using Cells = std::array<std::string_view, Columns>;

    // The number of columns.
    static constexpr int32_t Length = static_cast<int32_t>(Columns);

    std::string operator[](int32_t i) const { return GetStringDataByIndex(i); }

    // The text of column `index` in column order, or "" for an index outside 0 to Length - 1.
    std::string GetStringDataByIndex(int32_t index) const {
        if (index < 0 || index >= Length) {
            return "";
        }
        return ColumnsOf()[static_cast<std::size_t>(index)].Text(Self());
    }

    std::string GetStringData(std::string_view colID) const override {
        for (const TableColumn<Row>& column : ColumnsOf()) {
            if (column.name == colID) {
                return column.Text(Self());
            }
        }
        return "";
    }

    // "{name : text} " for every column in column order; the text ends with a blank.
    std::string ToString() const {
        std::string text;
        for (const TableColumn<Row>& column : ColumnsOf()) {
            text.append("{").append(column.name).append(" : ").append(column.Text(Self())).append("} ");
        }
        return text;
    }

protected:
    TableRow() = default;

    // Converts the cells into the fields in column order; a failed cell leaves its field at 0.
    void ConvertCells(const Cells& cells) {
        for (std::size_t i = 0; i < Columns; ++i) {
            ColumnsOf()[i].Read(Self(), cells[i]);
        }
    }

private:
    static const std::array<TableColumn<Row>, Columns>& ColumnsOf() { return Row::ColumnList(); }
    const Row& Self() const { return static_cast<const Row&>(*this); }
    Row& Self() { return static_cast<Row&>(*this); }
};
