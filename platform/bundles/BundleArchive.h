#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Json.h"

namespace platform {

// One asset (or scene) stored in a bundle, with its bytes.
struct BundleArchiveEntry {
    std::string key;
    std::string kind;
    std::string data;
};

// The file format of one bundle: a first line naming the format, a line of JSON indexing the entries
// ({"id": …, "entries": [{"key", "kind", "size"}, …]}), then the entries' bytes one after the other. It
// holds data only; nothing in it is ever run.
struct BundleArchive {
    static constexpr std::string_view kFormatLine = "CAMPZ-BUNDLE 1\n";
    // The kind under which a bundle keeps its scenes.
    static constexpr std::string_view kSceneKind = "Scene";

    std::string id;
    std::vector<BundleArchiveEntry> entries;

    std::string ToBytes() const;
    // Nothing for bytes of another format, an index that does not read, or sizes that do not add up to
    // the bytes that follow the index.
    static std::optional<BundleArchive> Read(std::string_view bytes);

    const BundleArchiveEntry* Find(std::string_view key) const;
};

}  // namespace platform
