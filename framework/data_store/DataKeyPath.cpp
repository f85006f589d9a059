/*
 * Turns a key into a file path: Resolve unifies the slashes, splits the text, passes each piece
 * through SanitizeSegment and checks the joined result against the root. Text is handled as
 * decoded characters, so replacing and cutting fall on whole characters. Resolve alone reports
 * failures; SanitizeSegment gives a non-empty name for any input.
 */
#include "framework/data_store/DataKeyPath.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "platform/text/Utf8.h"

namespace OrvaneLib {

namespace {

using platform::Utf8Char;

bool IsForbidden(const Utf8Char& c) {
    const auto forbidden = platform::FileSystem::InvalidFileNameChars();
    // The range check comes first because the cast keeps only the low byte: U+012F would otherwise
    // be compared as '/'.
    return c.codePoint < 0x80 &&
           std::find(forbidden.begin(), forbidden.end(), static_cast<char>(c.codePoint)) != forbidden.end();
}

bool IsBlank(std::string_view text) {
    const std::vector<Utf8Char> characters = platform::Utf8Characters(text);
    return std::all_of(characters.begin(), characters.end(),
                       [](const Utf8Char& c) { return platform::IsUnicodeWhiteSpace(c.codePoint); });
}

// The pieces are views into the key, so its text must outlive them. For "a//b" the ends are 1, 2
// and 4; the second equals its start, so that empty piece is dropped.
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
    std::vector<Utf8Char> characters = platform::Utf8Characters(segment);
    const auto first = std::find_if(characters.begin(), characters.end(), [](const Utf8Char& c) {
        return !platform::IsUnicodeWhiteSpace(c.codePoint);
    });
    if (first == characters.end()) {
        return "_";
    }
    const auto last = std::find_if(characters.rbegin(), characters.rend(), [](const Utf8Char& c) {
                          return !platform::IsUnicodeWhiteSpace(c.codePoint);
                      }).base();
    std::string sanitized;
    std::size_t units = 0;
    for (auto it = first; it != last; ++it) {
        // Counted before the character is appended: at 119 units, one that needs two makes 121 and
        // is left out whole.
        units += platform::Utf16Units(*it);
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
        // Tested after cleaning, since trimming can turn " .. " into "..", and before the
        // extension, which would hide it as "...bin".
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
