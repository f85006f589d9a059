#pragma once

#include <string>
#include <string_view>

// A row seen without knowing its table: its cells by column name, as text.
class IGenRow {
public:
    virtual ~IGenRow() = default;

    // The text of the cell of the column named colID (without the leading underscore, letter case
    // included), or "" when no column has that name.
    virtual std::string GetStringData(std::string_view colID) const = 0;

protected:
    IGenRow() = default;
    IGenRow(const IGenRow&) = default;
    IGenRow& operator=(const IGenRow&) = default;
    IGenRow(IGenRow&&) = default;
    IGenRow& operator=(IGenRow&&) = default;
};
