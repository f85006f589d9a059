#pragma once

// Holds the one object of a table. It is built on the first call, once, even when several threads make
// that call together (the others wait for it), and lives until the program ends.
template <typename Table>
class TableHolder {
public:
    static Table& instance() {
        static Table table;
        return table;
    }
};
