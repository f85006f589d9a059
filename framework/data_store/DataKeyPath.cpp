#include "framework/data_store/DataKeyPath.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"

namespace OrvaneLib {

namespace {

// One character of UTF-8 text: where it starts, how many bytes it takes and its code point. A byte that
// does not start a well-formed sequence stands for itself as one character.
struct Utf8Char {
    std::size_t offset = 0;
    std::size_t length = 1;
    char32_t codePoint = 0;
};

std::optional<Utf8Char> DecodeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<std::uint8_t>(text[offset]);
    std::size_t length = 1;
    char32_t codePoint = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    }
    if (length == 1 || offset + length > text.size()) {
        return Utf8Char{offset, 1, lead};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[offset + i]);
        if ((next & 0xC0u) != 0x80u) {
            return Utf8Char{offset, 1, lead};
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    return Utf8Char{offset, length, codePoint};
}

std::vector<Utf8Char> Characters(std::string_view text) {
    std::vector<Utf8Char> characters;
    for (std::optional<Utf8Char> c = DecodeAt(text, 0); c; c = DecodeAt(text, c->offset + c->length)) {
        characters.push_back(*c);
    }
    return characters;
}

// The white space of Unicode (as the usual string libraries trim it), so a key typed with an
// ideographic or no-break space trims like one with plain spaces.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsForbidden(const Utf8Char& c) {
    const auto forbidden = platform::FileSystem::InvalidFileNameChars();
    return c.codePoint < 0x80 &&
           std::find(forbidden.begin(), forbidden.end(), static_cast<char>(c.codePoint)) != forbidden.end();
}

std::size_t Utf16Units(const Utf8Char& c) {
    return c.codePoint >= 0x10000 ? 2 : 1;
}

bool IsBlank(std::string_view text) {
    const std::vector<Utf8Char> characters = Characters(text);
    return std::all_of(characters.begin(), characters.end(),
                       [](const Utf8Char& c) { return IsWhiteSpace(c.codePoint); });
}

std::vector<std::string_view> SplitOnSlashes(std::string_view key) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t end = std::min(key.find('/', start), key.size());
        if (end > start) {
            segments.push_back(key.substr(start, end - start));
        }
        start = end + 1;
    }
    return segments;
}

Failure KeyFailure(std::string_view message) {
    return Failure{FailureKind::Argument, std::string(message), "key"};
}

}  // namespace

std::string DataKeyPath::SanitizeSegment(std::string_view segment) {
    std::vector<Utf8Char> characters = Characters(segment);
    const auto first = std::find_if(characters.begin(), characters.end(),
                                    [](const Utf8Char& c) { return !IsWhiteSpace(c.codePoint); });
    if (first == characters.end()) {
        return "_";
    }
    const auto last = std::find_if(characters.rbegin(), characters.rend(), [](const Utf8Char& c) {
                          return !IsWhiteSpace(c.codePoint);
                      }).base();
    std::string sanitized;
    std::size_t units = 0;
    for (auto it = first; it != last; ++it) {
        units += Utf16Units(*it);
        if (units > kMaxSegmentLength) {
            break;
        }
        if (IsForbidden(*it)) {
            sanitized.push_back('_');
        } else {
            sanitized.append(segment.substr(it->offset, it->length));
        }
    }
    return sanitized.empty() ? "_" : sanitized;
}

Outcome<std::filesystem::path> DataKeyPath::Resolve(const std::filesystem::path& root, std::string_view key) {
    if (IsBlank(key)) {
        return KeyFailure(kNullOrEmpty);
    }
    std::string slashed(key);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::vector<std::string_view> pieces = SplitOnSlashes(slashed);
    if (pieces.empty()) {
        return KeyFailure(kNoValidSegments);
    }
    std::filesystem::path relative;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string segment = SanitizeSegment(pieces[i]);
        if (segment == "." || segment == "..") {
            return KeyFailure(kTraversal);
        }
        if (i + 1 == pieces.size()) {
            segment += kFileExtension;
        }
        relative /= segment;
    }
    std::optional<std::filesystem::path> resolved = platform::FileSystem::ResolveUnder(root, relative);
    if (!resolved) {
        return KeyFailure(kTraversal);
    }
    return *resolved;
}

}  // namespace OrvaneLib
