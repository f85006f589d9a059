#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/Outcome.h"

namespace OrvaneLib {

// How a data-store key names its file under the store's folder. A "/" or "\" in the key makes
// sub-folders, empty pieces are dropped, and the last piece is the file name followed by ".bin". Each
// piece is made safe for a file name first (trimmed, forbidden characters replaced, cut to
// kMaxSegmentLength UTF-16 units); then a piece that is "." or "..", or a path that would leave the
// root, fails like an empty key: with an Argument failure naming "key".
class DataKeyPath {
public:
    static constexpr std::size_t kMaxSegmentLength = 120;
    static constexpr std::string_view kFileExtension = ".bin";

    static constexpr std::string_view kNullOrEmpty = "key is null or empty";
    static constexpr std::string_view kNoValidSegments = "key has no valid segments";
    static constexpr std::string_view kTraversal =
        "key must not contain path traversal segments ('.' or '..')";

    // The key's file under `root`, lexically normal.
    static Outcome<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view key);

    // One piece of a key as it stands in a file name: "_" for a piece of white space only; otherwise
    // trimmed of white space at both ends, each character the platform forbids in a file name replaced
    // by "_", and cut to its first kMaxSegmentLength UTF-16 units (never inside a character).
    static std::string SanitizeSegment(std::string_view segment);
};

}  // namespace OrvaneLib
