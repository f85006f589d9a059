#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>

#include "framework/Outcome.h"
#include "framework/data_store/DataBytes.h"

namespace OrvaneLib {

// The file operations of the data store's backend, safe to call from any thread. Each one holds the
// lock of its file, so a ".tmp" file is never written by two threads at once, and a write or delete
// runs only when its revision is newer than the last one that landed on that file: an older write
// that finishes late is skipped and counts as done. Locks and revisions belong to the file, not to
// the key text, so two keys that name one file ("x" and "/x") are ordered too.
class DataStoreFiles {
public:
    // Writes the bytes to "<path>.tmp", syncs it, puts it in the place of the file in one rename and
    // syncs the folder, so that the file holds the old bytes or the new ones, never a part.
    Outcome<> Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    WriteRevision revision);
    // Deletes the file when there is one; true when nothing is left there.
    Outcome<bool> Delete(const std::filesystem::path& path, WriteRevision revision);
    // The file's bytes; empty when there is no file.
    Outcome<DataBytes> Read(const std::filesystem::path& path);
    // Renames the file to "<path>.corrupt-<n>" with the first n not taken; the new path, or nothing when
    // there is no file.
    Outcome<std::optional<std::filesystem::path>> SetAside(const std::filesystem::path& path);

    // Deletes the folder with everything in it (a failure is ignored) and makes it again, while no file
    // operation runs. Writes and deletes of revisions up to `retireThrough` never land afterwards; the
    // files' landed revisions are forgotten with the files, so later revisions land as on a new folder.
    void ResetTree(const std::filesystem::path& root, WriteRevision retireThrough);

private:
    struct FileState {
        std::mutex lock;
        WriteRevision landed = 0;
    };
    FileState& StateFor(const std::filesystem::path& path);
    // Under the file's lock, with the tree lock shared.
    bool Superseded(const FileState& file, WriteRevision revision) const;

    // Shared by file operations, exclusive while the tree is reset.
    std::shared_mutex treeLock_;
    std::mutex tableLock_;
    std::map<std::filesystem::path, std::unique_ptr<FileState>> files_;
    // Revisions up to this one belong to before the last reset; guarded by treeLock_.
    WriteRevision retired_ = 0;
};

}  // namespace OrvaneLib
