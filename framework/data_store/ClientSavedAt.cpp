#include "framework/data_store/ClientSavedAt.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/text/Json.h"

namespace OrvaneLib {

namespace {

// The end of the JSON string that starts at `at` (its opening quote), past the closing quote.
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The end of the JSON value that starts at `at`: a string, a nested object or array, or a literal.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    int depth = 0;
    std::size_t i = at;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            if (depth == 0) {
                return i;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                return i;
            }
            if (--depth == 0) {
                return i + 1;
            }
        } else if (c == ',' && depth == 0) {
            return i;
        }
        ++i;
    }
    return i;
}

}  // namespace

bool ClientSavedAt::AddToCompactObject(std::string& text, platform::DateTime time) {
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        return false;
    }
    const std::string ticks = std::to_string(time.Ticks());
    const std::string quotedField = '"' + std::string(kField) + '"';
    // Most documents hold no such key anywhere; only one that does is walked member by member.
    const std::boyer_moore_horspool_searcher anywhere(quotedField.begin(), quotedField.end());
    std::size_t at = std::search(text.begin(), text.end(), anywhere) == text.end() ? text.size() : 1;
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = SkipString(text, at);
        const bool isStamp = std::string_view(text).substr(at, keyEnd - at) == quotedField;
        const std::size_t valueStart = keyEnd + 1;  // past the colon
        const std::size_t valueEnd = SkipValue(text, valueStart);
        if (isStamp) {
            text.replace(valueStart, valueEnd - valueStart, ticks);
            return true;
        }
        at = valueEnd + 1;  // past the comma, or beyond the closing brace
    }
    text.insert(text.size() - 1, (text.size() > 2 ? "," : "") + quotedField + ':' + ticks);
    return true;
}

std::string ClientSavedAt::AddToPayload(std::string_view json, std::optional<platform::DateTime> time) {
    if (json.empty() || !time) {
        return std::string(json);
    }
    const std::optional<platform::Json> document = platform::JsonParse(json);
    if (!document || !document->is_object()) {
        return std::string(json);
    }
    std::string compact = platform::JsonDump(*document);
    AddToCompactObject(compact, *time);
    return compact;
}

std::optional<platform::DateTime> ClientSavedAt::ExtractFromPayload(std::string_view json) {
    if (json.empty()) {
        return std::nullopt;
    }
    const std::optional<platform::Json> document = platform::JsonParse(json);
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    const auto member = document->find(std::string(kField));
    if (member == document->end()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> ticks = platform::JsonDecode<std::int64_t>(*member);
    if (!ticks) {
        return std::nullopt;
    }
    return platform::DateTime::TryFromTicks(*ticks, platform::DateTimeKind::Utc);
}

}  // namespace OrvaneLib
