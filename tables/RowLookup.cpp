/*
 * Resolves a row reference to a position, or logs one error and returns none. Text is trimmed,
 * then read as a position if it is a number, and otherwise compared with the row names. Bounds are
 * checked here for both kinds of lookup.
 */
#include "tables/RowLookup.h"

#include <fmt/format.h>

#include <string>

#include "platform/Log.h"
#include "tables/TableCell.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The position that a text of sign and digits names; none for other text or a number out of range.
std::optional<int64_t> ParsePosition(std::string_view text, bool& isNumber) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    // Set apart from the result so the caller can tell a number that is too long from text that is
    // no number. A lone sign is not a number.
    isNumber = !digits.empty();
    for (const char c : digits) {
        isNumber = isNumber && IsDigit(c);
    }
    // Any 18 digits fit an int64_t, so std::stoll cannot throw below. Leading zeros count towards
    // the limit.
    if (!isNumber || digits.size() > 18) {
        return std::nullopt;
    }
    const int64_t value = std::stoll(std::string(digits));
    return negative ? -value : value;
}

std::optional<std::size_t> FindPosition(std::string_view text, std::span<const std::string_view> names) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (IsDigit(text.front()) || text.front() == '-' || text.front() == '+') {
        bool isNumber = false;
        const std::optional<int64_t> position = ParsePosition(text, isNumber);
        // A number never falls through to the names, so a row named "12" is not reachable by that
        // name. With five rows "4" and "+4" find the last and "5" finds nothing, while "-abc" goes
        // on to the name search.
        if (isNumber) {
            if (position && *position >= 0 && static_cast<uint64_t>(*position) < names.size()) {
                return static_cast<std::size_t>(*position);
            }
            return std::nullopt;
        }
    }
    // The first match wins if names repeat.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> RowLookup::ByName(std::string_view text, std::span<const std::string_view> names) {
    const std::optional<std::size_t> position = FindPosition(TableCell::TrimWhiteSpace(text), names);
    if (!position) {
        platform::Log::Error(std::string(text) + " is not a member of the rowIds enumeration.");
    }
    return position;
}

std::optional<std::size_t> RowLookup::ById(int32_t id, std::size_t rowCount) {
    if (id < 0 || static_cast<std::size_t>(id) >= rowCount) {
        platform::Log::Error(fmt::format("{} not found: the table has {} rows", id, rowCount));
        return std::nullopt;
    }
    return static_cast<std::size_t>(id);
}
