/*
 * Converts cell text to typed fields and back. Both numeric conversions parse to an optional and
 * finish in Store, which reports a failure without stopping the caller; strings are only trimmed.
 */
#include "tables/TableCell.h"

#include <optional>

#include "platform/Log.h"
#include "platform/text/NumberText.h"
#include "platform/text/Utf8.h"

namespace {

void LogFailure(std::string_view column, std::string_view cell, std::string_view kind) {
    // Column names are kept without the underscore of their fields, so it is put back here.
    std::string line = "Failed To Convert _";
    line.append(column).append(" string: ").append(cell).append(" to ").append(kind);
    platform::Log::Error(line);
}

// Writes the field on both paths, so a failed cell leaves zero and not an earlier value. A cell
// "x" in column grade logs "Failed To Convert _grade string: x to int".
template <typename T>
void Store(T& field, const std::optional<T>& value, std::string_view cell, std::string_view column,
           std::string_view kind) {
    if (value) {
        field = *value;
        return;
    }
    field = T{};
    LogFailure(column, cell, kind);
}

}  // namespace

void TableCell::Convert(int32_t& field, std::string_view cell, std::string_view column) {
    Store(field, platform::NumberText::ParseInt32(cell), cell, column, "int");
}

void TableCell::Convert(float& field, std::string_view cell, std::string_view column) {
    Store(field, platform::NumberText::ParseSingle(cell), cell, column, "float");
}

void TableCell::Convert(std::string& field, std::string_view cell, std::string_view /*column*/) {
    field = std::string(TrimWhiteSpace(cell));
}

std::string TableCell::Text(int32_t value) {
    return platform::NumberText::Format(value);
}

std::string TableCell::Text(float value) {
    return platform::NumberText::Format(value);
}

std::string TableCell::Text(const std::string& value) {
    return value;
}

// RowLookup trims with this as well, so row references and string cells agree on what white space
// is.
std::string_view TableCell::TrimWhiteSpace(std::string_view text) {
    return platform::TrimUnicodeWhiteSpace(text);
}
