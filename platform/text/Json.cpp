#include "platform/text/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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
    // The shortest float text, read back as the double nearest to it.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = 0.0;
    std::from_chars(buffer.data(), written.ptr, widened);
    return Json(widened);
}

std::string FloatText(float value) {
    std::string text;
    json_detail::AppendFloat(text, value);
    return text;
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

void AppendString(std::string& out, std::string_view text) {
    // Plain ASCII without quotes or back-slashes needs no escaping; everything else goes through the
    // dumper so that escapes and the replacement of bad UTF-8 match it.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
        out.push_back('"');
        out.append(text);
        out.push_back('"');
    } else {
        out += JsonDump(Json(std::string(text)));
    }
}

void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (std::signbit(value)) {
        out.push_back('-');
        value = -value;
    }
    if (value == 0.f) {
        out += "0.0";
        return;
    }
    // The float's own shortest digits, laid out as the dumper lays out a double's: plain from 1e-4 up
    // to below 1e15, else with an exponent of at least two digits.
    std::array<char, 32> scientific{};
    const char* end = std::to_chars(scientific.data(), scientific.data() + scientific.size(), value,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view text(scientific.data(), static_cast<std::size_t>(end - scientific.data()));
    const std::size_t mark = text.find('e');
    std::string digits(1, text[0]);
    if (mark > 1) {
        digits.append(text.substr(2, mark - 2));
    }
    int exponent = 0;
    const std::size_t exponentStart = mark + (text[mark + 1] == '+' ? 2 : 1);
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<double>::digits10;
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // where the decimal point falls after the first n digits
    if (k <= n && n <= kMaxExp) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxExp) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        const int magnitude = std::abs(n - 1);
        if (magnitude < 10) {
            out.push_back('0');
        }
        out += std::to_string(magnitude);
    }
}

void AppendDouble(std::string& out, double value) {
    out += JsonDump(Json(value));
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
