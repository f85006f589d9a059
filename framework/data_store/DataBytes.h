#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneLib {

// The bytes of one stored document. A snapshot, its pending write and its file write share one buffer,
// so a save copies a large document once, when it serialises it.
using DataBytes = std::vector<std::uint8_t>;
using SharedDataBytes = std::shared_ptr<const DataBytes>;

// A save's place in the order of all saves of the store: a higher revision is newer. The file of a key
// never takes bytes of an older revision over bytes of a newer one, whichever write finishes last.
using WriteRevision = std::uint64_t;

// The bytes of a key as they were last saved, with the revision of that save.
struct DataSnapshot {
    SharedDataBytes bytes;
    WriteRevision revision = 0;
};

// The snapshots of the store by key (exact text comparison).
using DataSnapshots = std::map<std::string, DataSnapshot, std::less<>>;

inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace OrvaneLib
