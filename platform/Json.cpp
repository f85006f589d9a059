#include "platform/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Deeper nesting than any real reply or save; the limit keeps hostile input from exhausting the stack
// in the recursive writer and copier.
constexpr int kMaxDepth = 512;

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool ClosesAfterSpace(std::string_view text, std::size_t from) {
    while (from < text.size() && IsJsonSpace(text[from])) {
        ++from;
    }
    return from < text.size() && (text[from] == '}' || text[from] == ']');
}

// One pass over the text outside strings (escapes respected): measures nesting and, when asked, drops
// each comma that stands right before a closing bracket. Nothing when the nesting runs too deep.
std::optional<std::string> PrepareText(std::string_view text, bool dropTrailingCommas) {
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) {
                return std::nullopt;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && dropTrailingCommas && ClosesAfterSpace(text, i + 1)) {
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::optional<Json> Parse(std::string_view text, bool dropTrailingCommas) {
    try {
        const std::optional<std::string> prepared = PrepareText(text, dropTrailingCommas);
        if (!prepared) {
            return std::nullopt;
        }
        Json result = Json::parse(*prepared, nullptr, /*allow_exceptions=*/false);
        if (result.is_discarded()) {
            return std::nullopt;
        }
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<Json> JsonParse(std::string_view text) {
    return Parse(text, false);
}

std::optional<Json> JsonParseLenient(std::string_view text) {
    return Parse(text, true);
}

std::string JsonDump(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

Json FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) {
        return Json(static_cast<double>(value));
    }
    // The shortest float text, read back as the double nearest to it: the double's own shortest text
    // is then that same text.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = 0.0;
    std::from_chars(buffer.data(), written.ptr, widened);
    return Json(widened);
}

std::string FloatText(float value) {
    return JsonDump(FloatToJsonNumber(value));
}

namespace json_detail {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (const auto exact = object.find(key); exact != object.end()) {
        return &*exact;
    }
    for (const auto& [name, value] : object.items()) {
        if (EqualsIgnoringAsciiCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

bool OverflowsFloat(double value) {
    // Halfway between FLT_MAX and 2^128: anything below still rounds to FLT_MAX.
    constexpr double kFloatRoundingLimit = 0x1.ffffffp127;
    return std::isfinite(value) && std::fabs(value) >= kFloatRoundingLimit;
}

}  // namespace json_detail

}  // namespace platform
