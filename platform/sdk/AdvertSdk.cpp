/*
 * Simulates an advertising SDK whose start-up follows preset flags and whose loads follow scripts
 * kept per unit. Calls are recorded and scripts taken under the core's lock; answers go through
 * the core's Later once the lock is released, so a callback never runs inside the call that asked
 * for it. Adverts made by Load share the core with this object.
 */
#include "platform/sdk/AdvertSdk.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/Engine.h"
#include "platform/tasks/ThreadPool.h"

namespace platform {

// Shared ownership lets adverts and their pending steps keep using the core after this object is
// gone.
AdvertSdk::AdvertSdk(Engine& engine)
    : core_(std::make_shared<detail::AdvertSdkCore>(engine.pool(), engine.sharedMainQueue())) {}

void AdvertSdk::Initialize(ReadyCallback onReady) {
    {
        const std::lock_guard lock(core_->mutex());
        // Initialization concerns no particular advert, so the format, empty unit and id 0 are
        // only fillers.
        core_->Record({AdvertSdkCall::Kind::Initialize, AdvertFormat::Interstitial, {}, 0});
    }
    // A preset failure wins over a hold: it throws after the call was recorded, and onReady is not
    // kept.
    if (initFailure_) {
        throw std::runtime_error(*initFailure_);
    }
    if (holdInitialization_) {
        heldStarts_.push_back(std::move(onReady));
        return;
    }
    Answer(std::move(onReady));
}

void AdvertSdk::ReleaseInitialization() {
    // The list is emptied before answering, so a second release does not answer the same callers
    // again.
    std::vector<ReadyCallback> held = std::exchange(heldStarts_, {});
    for (ReadyCallback& onReady : held) {
        Answer(std::move(onReady));
    }
}

void AdvertSdk::Answer(ReadyCallback onReady) {
    if (!onReady) {
        return;
    }
    // Read when the answer is queued, so a held start reports the support setting in force at its
    // release.
    const AdvertSdkStatus status = supported_ ? AdvertSdkStatus::Ready : AdvertSdkStatus::NotAvailable;
    core_->Later([onReady = std::move(onReady), status] { onReady(status); });
}

void AdvertSdk::Load(AdvertFormat format, std::string unitId, LoadCallback onLoaded) {
    std::shared_ptr<Advert> advert;
    std::optional<AdvertError> error;
    {
        const std::lock_guard lock(core_->mutex());
        core_->Record({AdvertSdkCall::Kind::Load, format, unitId, 0});
        const AdvertLoadScript script = core_->NextLoad(unitId);
        switch (script.outcome) {
            case AdvertLoadScript::Outcome::Loads:
                advert = core_->Make(format, unitId);
                break;
            case AdvertLoadScript::Outcome::Fails:
                error = AdvertError{script.error};
                break;
            case AdvertLoadScript::Outcome::Hangs:
                // The callback is stored in a task with an empty body, so it is kept but not
                // called. Returning here also keeps the moved-from callback away from the code
                // below.
                core_->Hold([onLoaded = std::move(onLoaded)] {});
                return;
        }
    }
    if (!onLoaded) {
        return;
    }
    // A successful load passes the advert and no error; a failed one passes a null advert and the
    // scripted message.
    core_->Later([onLoaded = std::move(onLoaded), advert = std::move(advert), error = std::move(error)] {
        onLoaded(advert, error);
    });
}

void AdvertSdk::ScriptLoad(const std::string& unitId, AdvertLoadScript script) {
    const std::lock_guard lock(core_->mutex());
    // The script has to be added before the Load it is meant for, as Load picks its outcome at the
    // call.
    core_->AddLoad(unitId, std::move(script));
}

void AdvertSdk::ScriptShow(const std::string& unitId, AdvertShowScript script) {
    const std::lock_guard lock(core_->mutex());
    // Taken when Show is called, so it can still be added after the advert has loaded.
    core_->AddShow(unitId, std::move(script));
}

void AdvertSdk::Expire(const std::string& unitId) {
    const std::lock_guard lock(core_->mutex());
    core_->Expire(unitId);
}

std::vector<AdvertSdkCall> AdvertSdk::calls() const {
    const std::lock_guard lock(core_->mutex());
    const BoundedLog<AdvertSdkCall>& calls = core_->calls();
    // Copies the entries while the lock is held, since other threads may go on recording.
    return {calls.entries().begin(), calls.entries().end()};
}

std::vector<std::uint64_t> AdvertSdk::advertsMade() const {
    const std::lock_guard lock(core_->mutex());
    return core_->made();
}

}  // namespace platform
