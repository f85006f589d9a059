#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/data_store/DataKeyClaims.h"
#include "framework/data_store/DataStoreFiles.h"
#include "framework/data_store/IDataStoreImpl.h"
#include "platform/scene/Component.h"

namespace OrvaneLib {

// The data store's file backend: one file per key under RootDir (the persistent folder plus the
// sub-folder given to InitAsync), named by DataKeyPath. Writes and deletes run on the worker pool
// through BackgroundRunner; reads block their caller. Subclasses may change the start, the flush and
// the background flush; the file operations themselves are fixed. It writes no logs: the data store
// decides what to report.
//
// Symbolic links inside RootDir are never taken out of it: a key whose folders, as far as they exist,
// lead out of RootDir through a link fails every operation; a link standing at a key's file is not read
// through (the read fails) and is replaced by the file on a write, never written through. Two keys that
// the mapping folds into one file cannot share it: the first key to use the file in a run keeps it, and
// every operation of the other fails (see DataKeyClaims).
class DataStoreBase : public platform::Component, public IDataStoreImpl {
public:
    platform::Task<Outcome<>> InitAsync(std::string subFolder) override;
    platform::Task<Outcome<>> WriteAsync(std::string key, SharedDataBytes bytes,
                                         WriteRevision revision) final;
    Outcome<DataBytes> Read(std::string_view key) final;
    platform::Task<Outcome<bool>> ExistsAsync(std::string key) final;
    Outcome<std::optional<std::string>> SetAside(std::string_view key) final;
    platform::Task<Outcome<bool>> DeleteAsync(std::string key, WriteRevision revision) final;
    platform::Task<Outcome<>> FlushAsync() override;
    // Refuses (and deletes nothing) while the sub-folder is empty, absolute or leaves the persistent
    // folder, so it can never wipe the persistent folder itself.
    Outcome<> DeleteAll(WriteRevision wipedThrough) final;
    KeyFailures FlushOnBackgroundBlocking(const DataSnapshots& snapshots,
                                          std::span<const std::string> keysToFlush) override;

    // The key's file; with `createDirs` its folders are made first. Fails before InitAsync, for a bad
    // key (see DataKeyPath), for a key whose folders lead out of RootDir through a symbolic link, and
    // when the folders cannot be made.
    Outcome<std::filesystem::path> GetPathForKey(std::string_view key, bool createDirs) const;

    // The folder that holds the key files; set by InitAsync.
    std::filesystem::path RootDir;

private:
    // GetPathForKey, once the key holds the file for this run.
    Outcome<std::filesystem::path> ClaimedPathForKey(std::string_view key, bool createDirs);
    // The resolved path once its folders are made.
    static Outcome<std::filesystem::path> WithFolders(Outcome<std::filesystem::path> path,
                                                      std::string_view key);

    std::string _subFolder;
    DataKeyClaims _claims;
    // Shared with the worker jobs, which may outlive this component at shutdown.
    std::shared_ptr<DataStoreFiles> _files = std::make_shared<DataStoreFiles>();
};

}  // namespace OrvaneLib
