/*
 * Puts the operations on each file in order, with locks taken in a fixed sequence: treeLock_
 * shared, tableLock_ briefly inside StateFor, then the file's own lock. Work on different files
 * can therefore overlap, while ResetTree takes treeLock_ exclusively and waits for running
 * operations to end. Write and Delete check their revision through Superseded and record it after
 * success; Read and SetAside take the same locks but leave the revisions alone.
 */
#include "framework/data_store/DataStoreFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/storage/FileSystem.h"

namespace OrvaneLib {

namespace {

// Reads errno first, before other calls can change it. Callers set it to 0 ahead of the platform
// call, or an older error could be given as the reason; if it is still 0 here, the detail stays
// empty.
Failure DeviceFailure(std::string message, const std::filesystem::path& path) {
    const int error = errno;
    return Failure{FailureKind::IO, std::move(message) + ": " + path.filename().string(),
                   error != 0 ? std::strerror(error) : ""};
}

}  // namespace

// The reference is used after tableLock_ is released. That holds because entries are removed only
// in ResetTree, under the exclusive tree lock, so a caller must keep treeLock_ shared for as long
// as it uses the state.
DataStoreFiles::FileState& DataStoreFiles::StateFor(const std::filesystem::path& path) {
    const std::lock_guard table(tableLock_);
    std::unique_ptr<FileState>& state = files_[path];
    if (!state) {
        state = std::make_unique<FileState>();
    }
    return *state;
}

// Equal counts as old: with landed at 5, revisions 4 and 5 are skipped and 6 runs. Both marks
// start at 0, so a revision of 0 is skipped as well.
bool DataStoreFiles::Superseded(const FileState& file, WriteRevision revision) const {
    return revision <= file.landed || revision <= retired_;
}

Outcome<> DataStoreFiles::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                WriteRevision revision) {
    const std::shared_lock tree(treeLock_);
    FileState& file = StateFor(path);
    const std::lock_guard lock(file.lock);
    if (Superseded(file, revision)) {
        return {};
    }
    errno = 0;
    if (!platform::FileSystem::WriteAtomic(path, bytes)) {
        return DeviceFailure("the file could not be written", path);
    }
    // Set after success only, so a failed write can be tried again with the same revision.
    file.landed = revision;
    return {};
}

Outcome<bool> DataStoreFiles::Delete(const std::filesystem::path& path, WriteRevision revision) {
    const std::shared_lock tree(treeLock_);
    FileState& file = StateFor(path);
    const std::lock_guard lock(file.lock);
    if (Superseded(file, revision)) {
        return true;
    }
    errno = 0;
    if (!platform::FileSystem::Delete(path)) {
        return DeviceFailure("the file could not be deleted", path);
    }
    file.landed = revision;
    return true;
}

Outcome<DataBytes> DataStoreFiles::Read(const std::filesystem::path& path) {
    const std::shared_lock tree(treeLock_);
    FileState& file = StateFor(path);
    const std::lock_guard lock(file.lock);
    if (!platform::FileSystem::EntryExists(path)) {
        return DataBytes{};
    }
    errno = 0;
    // A symbolic link at the file's name is not read through: it fails like an unreadable file.
    std::optional<DataBytes> bytes = platform::FileSystem::ReadBytes(path, platform::LinkFollowing::Refuse);
    if (!bytes) {
        return DeviceFailure("the file could not be read", path);
    }
    return std::move(*bytes);
}

Outcome<std::optional<std::filesystem::path>> DataStoreFiles::SetAside(const std::filesystem::path& path) {
    const std::shared_lock tree(treeLock_);
    FileState& file = StateFor(path);
    const std::lock_guard lock(file.lock);
    if (!platform::FileSystem::EntryExists(path)) {
        return std::optional<std::filesystem::path>();
    }
    std::filesystem::path aside;
    // With ".corrupt-1" and ".corrupt-2" taken, n stops at 3, so earlier copies are not
    // overwritten.
    for (int n = 1;; ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (!platform::FileSystem::EntryExists(aside)) {
            break;
        }
    }
    errno = 0;
    if (!platform::FileSystem::Move(path, aside)) {
        return DeviceFailure("the file could not be put aside", path);
    }
    return std::optional<std::filesystem::path>(std::move(aside));
}

void DataStoreFiles::ResetTree(const std::filesystem::path& root, WriteRevision retireThrough) {
    const std::unique_lock tree(treeLock_);
    // The mark does not go back when a reset comes with a lower revision than an earlier one.
    retired_ = std::max(retired_, retireThrough);
    platform::FileSystem::DeleteTree(root);
    platform::FileSystem::CreateDirectories(root);
    // No file operation holds a file's state while the tree lock is held exclusively.
    const std::lock_guard table(tableLock_);
    // New states start with landed at 0, so from here on retired_ alone holds back the writes of
    // before the reset.
    files_.clear();
}

}  // namespace OrvaneLib
