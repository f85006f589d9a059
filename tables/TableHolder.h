#pragma once

#include <memory>

// Holds the one object of a table. It is built on the first call, once, even when several threads make
// that call together (the others wait for it), and lives until the program ends.
template <typename Table>
class TableHolder {
public:
    static Table& instance() {
        static Table table;
        return table;
    }

    // A table built afresh from its data, apart from the one instance() holds: what the first use of
    // the table costs, for measuring it.
    static std::unique_ptr<Table> BuildAnother() { return std::unique_ptr<Table>(new Table()); }
};
