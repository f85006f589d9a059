#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Outcome.h"
#include "framework/data_store/DataBytes.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The data store's device side: one file of bytes per key under the store's folder. Writes and deletes
// run on a worker and their tasks complete on the main thread; reads block their caller. Every
// operation on a key's file holds that file's lock, so two threads never share its ".tmp" file, and a
// write or delete of an older revision never lands over a newer one (it is skipped and counts as done).
// A bad key fails with an Argument failure; the device's refusals fail with IO.
class IDataStoreImpl {
public:
    // The keys whose files could not be written, each with its failure, in the order they were tried.
    using KeyFailures = std::vector<std::pair<std::string, Failure>>;

    virtual ~IDataStoreImpl() = default;

    // Makes the store's folder (the persistent folder plus `subFolder`) when it is missing.
    virtual platform::Task<Outcome<>> InitAsync(std::string subFolder) = 0;
    // Puts the bytes in the key's file through a ".tmp" file and one atomic replace.
    virtual platform::Task<Outcome<>> WriteAsync(std::string key, SharedDataBytes bytes,
                                                 WriteRevision revision) = 0;
    // The key's bytes; empty when the key has no file.
    virtual Outcome<DataBytes> Read(std::string_view key) = 0;
    virtual platform::Task<Outcome<bool>> ExistsAsync(std::string key) = 0;
    // Renames the key's file aside, next to it, as "<file>.corrupt-<n>" with the first free n, so that no
    // later write replaces it; gives the new file name, or nothing when the key has no file.
    virtual Outcome<std::optional<std::string>> SetAside(std::string_view key) = 0;
    // Deletes the key's file when there is one; true when done.
    virtual platform::Task<Outcome<bool>> DeleteAsync(std::string key, WriteRevision revision) = 0;
    // Finishes buffered file work; each write is complete when its task ends, so there is none here.
    virtual platform::Task<Outcome<>> FlushAsync() = 0;
    // Deletes the store's folder with everything in it and makes it again. No write or delete of a
    // revision up to `wipedThrough` lands afterwards, whenever it was handed over; later revisions land
    // as usual. A failure of the delete itself is ignored; the failure returned is a refusal to delete a
    // folder that is not the store's own.
    virtual Outcome<> DeleteAll(WriteRevision wipedThrough) = 0;
    // Writes the snapshot of every listed key on the calling thread before returning; keys that are empty
    // or have no snapshot are skipped, and a key that fails does not stop the others. Gives the keys that
    // failed, so the caller can report them.
    virtual KeyFailures FlushOnBackgroundBlocking(const DataSnapshots& snapshots,
                                                  std::span<const std::string> keysToFlush) = 0;
};

}  // namespace OrvaneLib
