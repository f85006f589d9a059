/*
 * Turns an archive into one string of bytes and back. The data follows the index with no
 * separators, so the order and sizes in the index are all that tells the reader where an entry
 * ends. Reading gives a whole archive or nothing.
 */
#include "platform/bundles/BundleArchive.h"

#include <algorithm>

namespace platform {

namespace {

struct IndexEntry {
    std::string key;
    std::string kind;
    // The default lies below the range Read accepts, so an entry left at it is refused.
    std::int64_t size = -1;
};
CAMPZ_JSON_RECORD(IndexEntry, key, kind, size)

struct Index {
    std::string id;
    std::vector<IndexEntry> entries;
};
CAMPZ_JSON_RECORD(Index, id, entries)

}  // namespace

std::string BundleArchive::ToBytes() const {
    Index index{id, {}};
    for (const BundleArchiveEntry& entry : entries) {
        index.entries.push_back({entry.key, entry.kind, static_cast<std::int64_t>(entry.data.size())});
    }
    std::string bytes(kFormatLine);
    bytes.append(JsonEncodeText(index)).push_back('\n');
    for (const BundleArchiveEntry& entry : entries) {
        bytes.append(entry.data);
    }
    return bytes;
}

std::optional<BundleArchive> BundleArchive::Read(std::string_view bytes) {
    if (!bytes.starts_with(kFormatLine)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kFormatLine.size());
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<Index> index = JsonDecodeText<Index>(bytes.substr(0, lineEnd));
    if (!index) {
        return std::nullopt;
    }
    std::string_view payload = bytes.substr(lineEnd + 1);
    BundleArchive archive{index->id, {}};
    for (const IndexEntry& entry : index->entries) {
        // Each size is measured against what is left, not added to a sum that could overflow. With
        // 5 bytes of payload and sizes 3 and 4, the second fails because only 2 remain.
        if (entry.size < 0 || static_cast<std::uint64_t>(entry.size) > payload.size()) {
            return std::nullopt;
        }
        const auto size = static_cast<std::size_t>(entry.size);
        archive.entries.push_back({entry.key, entry.kind, std::string(payload.substr(0, size))});
        payload.remove_prefix(size);
    }
    if (!payload.empty()) {
        return std::nullopt;
    }
    return archive;
}

const BundleArchiveEntry* BundleArchive::Find(std::string_view key) const {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [key](const BundleArchiveEntry& entry) { return entry.key == key; });
    // The pointer leads into entries, so it lasts only while that vector is left unchanged.
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace platform
