#pragma once

#include <string_view>

#include "tables/IGenRow.h"

// A table seen without knowing its row class.
class IGenTable {
public:
    virtual ~IGenTable() = default;

    // The row named by the text (or at the position it gives), or null after one error line.
    virtual IGenRow* GetGenRow(std::string_view in_RowString) = 0;

protected:
    IGenTable() = default;
    IGenTable(const IGenTable&) = default;
    IGenTable& operator=(const IGenTable&) = default;
};
