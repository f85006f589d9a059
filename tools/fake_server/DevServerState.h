#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "tools/fake_server/FakeAccountBook.h"

namespace campz::fake {

// The dev server's accounts, their saves and their tokens in one JSON file, so that a restarted server
// still knows the players of earlier runs. The file is written whole, through a temporary file and a
// rename, and readable by its owner only (it holds bearer tokens). Safe to use from several server
// threads.
class DevServerState {
public:
    explicit DevServerState(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // Adds the accounts of the file to the book. A missing file is a fresh start; one that does not read
    // is moved aside to "<name>.unreadable" (so nothing writes over it) and the server starts empty. False
    // when the file was there but unreadable.
    bool LoadInto(FakeAccountBook& book);
    // Writes the book when it has changed since it was loaded or last written; false when a write failed
    // (the next change tries again).
    bool SaveIfChanged(const FakeAccountBook& book);

    // The file's path with ".unreadable" added.
    static std::filesystem::path AsidePathFor(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    std::uint64_t savedRevision_ = 0;
};

}  // namespace campz::fake
