/*
 * Keeps each key's document in its own file below RootDir. InitAsync must come first, because path
 * lookups fail while RootDir is empty. Reads, writes, deletes and checks then go through
 * ClaimedPathForKey, which resolves the key, rejects folders that lead outside and claims the
 * file, before _files does the work. WriteAsync and DeleteAsync hand that work to
 * BackgroundRunner, while FlushOnBackgroundBlocking writes on the calling thread. Revisions travel
 * with writes and deletes so that their order does not depend on which finishes first.
 */
#include "framework/data_store/DataStoreBase.h"

#include <utility>

#include "framework/BackgroundRunner.h"
#include "framework/data_store/DataKeyPath.h"
#include "platform/Engine.h"
#include "platform/storage/FileSystem.h"

namespace OrvaneLib {

namespace {

template <class T>
platform::Task<Outcome<T>> Completed(Outcome<T> outcome) {
    return platform::Task<Outcome<T>>::FromResult(std::move(outcome));
}

}  // namespace

platform::Task<Outcome<>> DataStoreBase::InitAsync(std::string subFolder) {
    _subFolder = std::move(subFolder);
    // Set before the folder is made, so RootDir stays set even when this call reports an IO
    // failure.
    RootDir = platform::Engine::Current().dataDir() / _subFolder;
    if (!platform::FileSystem::CreateDirectories(RootDir)) {
        return Completed<void>(Failure{FailureKind::IO, "the data store's folder could not be made", ""});
    }
    return Completed<void>({});
}

Outcome<std::filesystem::path> DataStoreBase::GetPathForKey(std::string_view key, bool createDirs) const {
    if (RootDir.empty()) {
        return Failure{FailureKind::InvalidOperation, "the data store's folder is not set up", ""};
    }
    Outcome<std::filesystem::path> path = DataKeyPath::Resolve(RootDir, key);
    if (!path) {
        return path;
    }
    // Checked before any folder is made, so that none is made through a link either.
    if (!platform::FileSystem::FolderStaysInside(RootDir, path.value())) {
        return Failure{FailureKind::Argument,
                       "the key's folder leads out of the data store's folder through a symbolic link",
                       "key"};
    }
    return createDirs ? WithFolders(std::move(path), key) : path;
}

// Asking about a key is enough to claim its file, even if no file exists: after a read of "x", a
// write to "/x" is refused. Folders are made only after the claim succeeds, so a refused key
// leaves none behind.
Outcome<std::filesystem::path> DataStoreBase::ClaimedPathForKey(std::string_view key, bool createDirs) {
    Outcome<std::filesystem::path> path = GetPathForKey(key, false);
    if (!path) {
        return path;
    }
    if (Outcome<> claimed = _claims.Claim(path.value(), key); !claimed) {
        return claimed.failure();
    }
    return createDirs ? WithFolders(std::move(path), key) : path;
}

// The path must hold a value; both callers have checked that. Only the parent is created, as the
// last part is the file itself.
Outcome<std::filesystem::path> DataStoreBase::WithFolders(Outcome<std::filesystem::path> path,
                                                          std::string_view key) {
    if (!platform::FileSystem::CreateDirectories(path.value().parent_path())) {
        return Failure{FailureKind::IO, "the key's folders could not be made", std::string(key)};
    }
    return path;
}

platform::Task<Outcome<>> DataStoreBase::WriteAsync(std::string key, SharedDataBytes bytes,
                                                    WriteRevision revision) {
    Outcome<std::filesystem::path> path = ClaimedPathForKey(key, true);
    if (!path) {
        return Completed<void>(path.failure());
    }
    if (!bytes) {
        return Completed<void>(Failure{FailureKind::Argument, "no bytes to write", "bytes"});
    }
    // The job captures copies and a share of the bytes, not this object, so the buffer stays alive
    // until the write ends.
    return BackgroundRunner::Run([files = _files, target = path.value(), bytes = std::move(bytes), revision] {
        return files->Write(target, *bytes, revision);
    });
}

Outcome<DataBytes> DataStoreBase::Read(std::string_view key) {
    Outcome<std::filesystem::path> path = ClaimedPathForKey(key, false);
    if (!path) {
        return path.failure();
    }
    if (!platform::FileSystem::EntryExists(path.value())) {
        // A key without a file reads as success with no bytes, the same result as an empty file.
        return DataBytes{};
    }
    return BackgroundRunner::RunSync([&] { return _files->Read(path.value()); });
}

Outcome<std::optional<std::string>> DataStoreBase::SetAside(std::string_view key) {
    Outcome<std::filesystem::path> path = ClaimedPathForKey(key, false);
    if (!path) {
        return path.failure();
    }
    // Capturing by reference works because RunSync returns the job's result, so the locals outlive
    // the job.
    Outcome<std::optional<std::filesystem::path>> aside =
        BackgroundRunner::RunSync([&] { return _files->SetAside(path.value()); });
    if (!aside) {
        return aside.failure();
    }
    // Success without a name is distinct from a failure; otherwise the caller gets just the file
    // name, not its folder.
    if (!aside.value()) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(aside.value()->filename().string());
}

platform::Task<Outcome<bool>> DataStoreBase::ExistsAsync(std::string key) {
    Outcome<std::filesystem::path> path = ClaimedPathForKey(key, false);
    if (!path) {
        return Completed<bool>(path.failure());
    }
    return Completed<bool>(platform::FileSystem::Exists(path.value()));
}

platform::Task<Outcome<bool>> DataStoreBase::DeleteAsync(std::string key, WriteRevision revision) {
    Outcome<std::filesystem::path> path = ClaimedPathForKey(key, false);
    if (!path) {
        return Completed<bool>(path.failure());
    }
    return BackgroundRunner::Run(
        [files = _files, target = path.value(), revision] { return files->Delete(target, revision); });
}

// Completes at once, without waiting for writes already handed to BackgroundRunner.
platform::Task<Outcome<>> DataStoreBase::FlushAsync() {
    return Completed<void>({});
}

Outcome<> DataStoreBase::DeleteAll(WriteRevision wipedThrough) {
    const std::filesystem::path dataDir = platform::Engine::Current().dataDir();
    // An empty sub-folder would make RootDir the data folder itself, and joining an absolute one
    // replaces the data folder, so either would wipe files outside the store. Claims are kept
    // after the wipe.
    if (_subFolder.empty() || std::filesystem::path(_subFolder).is_absolute() ||
        !platform::FileSystem::ResolveUnder(dataDir, _subFolder)) {
        return Failure{FailureKind::InvalidOperation,
                       "refused to delete: the sub-folder is not inside the data folder", _subFolder};
    }
    _files->ResetTree(RootDir, wipedThrough);
    return {};
}

IDataStoreImpl::KeyFailures DataStoreBase::FlushOnBackgroundBlocking(
    const DataSnapshots& snapshots, std::span<const std::string> keysToFlush) {
    KeyFailures failures;
    for (const std::string& key : keysToFlush) {
        const auto snapshot = snapshots.find(key);
        // Keys with nothing to write are passed over and do not appear among the failures.
        if (key.empty() || snapshot == snapshots.end() || !snapshot->second.bytes) {
            continue;
        }
        // One key's failure must not keep the others from being written.
        Outcome<std::filesystem::path> path = ClaimedPathForKey(key, true);
        // The snapshot's own revision is passed, not a new one, so a late flush cannot count as
        // newer than a later save.
        Outcome<> written =
            path ? _files->Write(path.value(), *snapshot->second.bytes, snapshot->second.revision)
                 : Outcome<>(path.failure());
        if (!written) {
            failures.emplace_back(key, written.failure());
        }
    }
    return failures;
}

}  // namespace OrvaneLib
