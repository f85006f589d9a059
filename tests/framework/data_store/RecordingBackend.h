/*
 * Puts a recorder between the data store and the file backend, a DataStoreNative that InitAsync
 * adds to the same game object; InitAsync must therefore run before any call that is passed on.
 * Writes are noted first and then passed on or failed, and flushes are passed on or held, as the
 * public switches say at the time of the call. Deletes, wipes and the blocking background flush go
 * straight through, unrecorded and unaffected by the switches.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Outcome.h"
#include "framework/data_store/DataStoreNative.h"
#include "framework/data_store/IDataStoreImpl.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"
#include "platform/time/Time.h"

namespace campz::test {

inline std::string Text(const OrvaneLib::DataBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The real file backend behind a recorder: every write and delete handed to it (with the frame it was
// handed over in), how many have finished, writes that fail on demand without touching the disk, and
// backend flushes held until released.
class RecordingBackend : public platform::Component, public OrvaneLib::IDataStoreImpl {
public:
    using Outcome = OrvaneLib::Outcome<>;

    // Holds its own copies, so an entry stays readable after the store has let go of the bytes.
    struct Call {
        std::string key;
        std::string text;
        std::int64_t frame;
    };

    std::vector<Call> writes;
    // Counts failed writes too. It lags behind writes.size() while real writes are still running.
    int finished = 0;
    int reads = 0;
    int flushes = 0;
    bool failWrites = false;
    bool holdFlushes = false;

    // Ends every held flush.
    void ReleaseFlushes() {
        // The list is taken out first: a waiter that resumes at once and flushes again then adds
        // to an empty held_ and not to the list being walked.
        std::vector<platform::Completion<Outcome>> held = std::move(held_);
        for (platform::Completion<Outcome>& flush : held) {
            flush.TrySetResult(Outcome{});
        }
    }
    std::size_t heldFlushes() const { return held_.size(); }

    platform::Task<Outcome> InitAsync(std::string subFolder) override {
        real_ = gameObject().AddComponent<OrvaneLib::DataStoreNative>();
        return real_->InitAsync(std::move(subFolder));
    }
    platform::Task<Outcome> WriteAsync(std::string key, OrvaneLib::SharedDataBytes bytes,
                                       OrvaneLib::WriteRevision revision) override {
        // Noted before the failWrites check, so failed attempts are listed as well. The key is
        // copied here because it is moved away below.
        writes.push_back({key, Text(*bytes), platform::Time::frameCount()});
        if (failWrites) {
            ++finished;
            return platform::Task<Outcome>::FromResult(
                OrvaneLib::Failure{OrvaneLib::FailureKind::IO, "disk full", "injected"});
        }
        return Counted(real_->WriteAsync(std::move(key), std::move(bytes), revision), &finished);
    }
    OrvaneLib::Outcome<OrvaneLib::DataBytes> Read(std::string_view key) override {
        ++reads;
        return real_->Read(key);
    }
    platform::Task<OrvaneLib::Outcome<bool>> ExistsAsync(std::string key) override {
        return real_->ExistsAsync(std::move(key));
    }
    OrvaneLib::Outcome<std::optional<std::string>> SetAside(std::string_view key) override {
        return real_->SetAside(key);
    }
    platform::Task<OrvaneLib::Outcome<bool>> DeleteAsync(std::string key,
                                                         OrvaneLib::WriteRevision revision) override {
        return real_->DeleteAsync(std::move(key), revision);
    }
    platform::Task<Outcome> FlushAsync() override {
        ++flushes;
        if (!holdFlushes) {
            return real_->FlushAsync();
        }
        // The caller waits on this completion until ReleaseFlushes ends it with success. A held
        // flush never reaches the real backend, not even after its release.
        platform::Completion<Outcome> held;
        held_.push_back(held);
        return held.AsTask();
    }
    Outcome DeleteAll(OrvaneLib::WriteRevision wipedThrough) override {
        return real_->DeleteAll(wipedThrough);
    }
    KeyFailures FlushOnBackgroundBlocking(const OrvaneLib::DataSnapshots& snapshots,
                                          std::span<const std::string> keysToFlush) override {
        // failWrites has no say here, so a test can block ordinary writes and still see what this
        // flush puts on disk.
        return real_->FlushOnBackgroundBlocking(snapshots, keysToFlush);
    }

private:
    // Raises the count once the inner write ends, whether it succeeded or failed, and before its
    // own waiter resumes. The pointer must stay valid until then.
    static platform::Task<Outcome> Counted(platform::Task<Outcome> inner, int* finished) {
        Outcome result = co_await inner;
        ++*finished;
        co_return result;
    }

    platform::Ref<OrvaneLib::DataStoreNative> real_;
    std::vector<platform::Completion<Outcome>> held_;
};

}  // namespace campz::test
