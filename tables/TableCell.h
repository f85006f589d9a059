#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How one cell of a compiled-in table becomes a typed field, and how a field is given back as text.
//
// A cell that does not convert leaves its field at 0 and writes one error line,
// "Failed To Convert _<column> string: <cell> to int" (or " to float"); the row is built all the same.
class TableCell {
public:
    static void Convert(int32_t& field, std::string_view cell, std::string_view column);
    static void Convert(float& field, std::string_view cell, std::string_view column);
    // Stores the cell without the white space around it; never fails.
    static void Convert(std::string& field, std::string_view cell, std::string_view column);

    static std::string Text(int32_t value);
    static std::string Text(float value);
    static std::string Text(const std::string& value);

    // The text without leading and trailing Unicode white space (UTF-8).
    static std::string_view TrimWhiteSpace(std::string_view text);
};
