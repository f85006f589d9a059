#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "tables/TableCell.h"

enum class CellKind { Int, Float, String };

// One column of a row class: its name (the field name without the leading underscore) and its field.
template <typename Row>
class TableColumn {
public:
    using Field = std::variant<int32_t Row::*, float Row::*, std::string Row::*>;

    constexpr TableColumn(std::string_view columnName, Field columnField)
        : name(columnName), field(columnField) {}

    CellKind Kind() const { return static_cast<CellKind>(field.index()); }

    void Read(Row& row, std::string_view cell) const {
        std::visit([&](auto member) { TableCell::Convert(row.*member, cell, name); }, field);
    }

    std::string Text(const Row& row) const {
        return std::visit([&](auto member) { return TableCell::Text(row.*member); }, field);
    }

    std::string_view name;
    Field field;
};
