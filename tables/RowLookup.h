#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Finding a row's position by name or by id; a miss writes one error line.
class RowLookup {
public:
    // The white space around the text is ignored. An optionally signed run of decimal digits is a
    // position; any other text must equal a row name exactly. A miss logs the unchanged text followed by
    // " is not a member of the rowIds enumeration.".
    static std::optional<std::size_t> ByName(std::string_view text, std::span<const std::string_view> names);
    // A miss logs the id followed by " not found: " and the reason.
    static std::optional<std::size_t> ById(int32_t id, std::size_t rowCount);
};
