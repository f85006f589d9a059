#include "tables/TableCell.h"

#include <optional>

#include "platform/Log.h"
#include "platform/NumberText.h"

namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The UTF-8 sequence at the start of the text, or none when it is not well formed.
std::optional<CodePoint> DecodeFirst(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    return CodePoint{value, length};
}

// The start of the last UTF-8 sequence: the last byte that is not a continuation byte.
std::size_t LastSequenceStart(std::string_view text) {
    std::size_t start = text.size() - 1;
    for (int back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80;
         ++back) {
        --start;
    }
    return start;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool StartsWithWhiteSpace(std::string_view text, std::size_t& length) {
    const std::optional<CodePoint> first = DecodeFirst(text);
    if (!first || !IsWhiteSpace(first->value)) {
        return false;
    }
    length = first->length;
    return true;
}

void LogFailure(std::string_view column, std::string_view cell, std::string_view kind) {
    std::string line = "Failed To Convert _";
    line.append(column).append(" string: ").append(cell).append(" to ").append(kind);
    platform::Log::Error(line);
}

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

std::string_view TableCell::TrimWhiteSpace(std::string_view text) {
    std::size_t length = 0;
    while (StartsWithWhiteSpace(text, length)) {
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        const std::size_t start = LastSequenceStart(text);
        if (!StartsWithWhiteSpace(text.substr(start), length) || start + length != text.size()) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}
