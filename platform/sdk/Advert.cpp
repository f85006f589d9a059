/*
 * Plays a show script as a chain of delayed reports. Show chooses the script and marks the advert
 * shown under the core's lock, then RunSteps queues one task at a time: it checks for destruction,
 * performs its step and queues the next. Handlers are invoked after that lock is released, so they
 * can call back into the advert.
 */
#include "platform/sdk/Advert.h"

#include <mutex>
#include <utility>

#include "platform/GuardedCall.h"
#include "platform/sdk/AdvertSdkDetail.h"

namespace platform {

Advert::Advert(std::shared_ptr<detail::AdvertSdkCore> core, std::uint64_t id, AdvertFormat format,
               std::string unitId)
    : core_(std::move(core)), id_(id), format_(format), unitId_(std::move(unitId)) {}

bool Advert::CanShow() const {
    const std::lock_guard lock(core_->mutex());
    // Recorded whatever the answer is, so asking about a spent advert still shows in the call log.
    core_->Record({AdvertSdkCall::Kind::CanShow, format_, unitId_, id_});
    return !shown_ && !expired_ && !destroyed_;
}

void Advert::Show() {
    Show(nullptr);
}

void Advert::Show(RewardCallback onReward) {
    AdvertShowScript script;
    {
        const std::lock_guard lock(core_->mutex());
        core_->Record({AdvertSdkCall::Kind::Show, format_, unitId_, id_});
        if (destroyed_) {
            return;
        }
        // The unit's next script is requested only for a show that can go ahead; a repeated or
        // expired one gets a single failure step. Checking and setting shown_ under one lock lets
        // just one of two concurrent calls through.
        script = shown_ || expired_ ? AdvertShowScript::FailsToShow(kCannotShow) : core_->NextShow(unitId_);
        shown_ = true;
    }
    // The advert must already be owned by a shared_ptr. The chain holds its own reference, so the
    // advert lives until the last step even if its holder lets go.
    RunSteps(shared_from_this(), std::make_shared<const std::vector<AdvertShowStep>>(std::move(script.steps)),
             0, std::move(onReward));
}

void Advert::Destroy() {
    {
        const std::lock_guard lock(core_->mutex());
        core_->Record({AdvertSdkCall::Kind::Destroy, format_, unitId_, id_});
        // Set before the handlers are cleared, so a queued step that checks from now on ends the
        // chain.
        destroyed_ = true;
    }
    paid.Clear();
    impressionRecorded.Clear();
    clicked.Clear();
    fullScreenOpened.Clear();
    fullScreenClosed.Clear();
    fullScreenFailed.Clear();
}

bool Advert::destroyed() const {
    const std::lock_guard lock(core_->mutex());
    return destroyed_;
}

void Advert::RunSteps(std::shared_ptr<Advert> self, Steps steps, std::size_t index, RewardCallback onReward) {
    if (index >= steps->size()) {
        return;
    }
    // Each report a frame after the last, the first a frame after the call: they never overtake one
    // another, nor what the caller does right after asking for the show.
    detail::AdvertSdkCore& core = *self->core_;
    // The core reference is taken beforehand because self is moved into the task here.
    core.Later([self = std::move(self), steps = std::move(steps), index, onReward = std::move(onReward)] {
        if (self->destroyed()) {
            return;
        }
        // A failing handler is the app's fault; the SDK reports on regardless.
        GuardedCall([] { return "[AdvertSdk] An advert's handler"; },
                    [&] { self->Perform((*steps)[index], onReward); });
        // Queued after the handler has returned, so a handler that destroys the advert prevents
        // the next report. With five steps, index 5 ends the chain.
        RunSteps(self, steps, index + 1, onReward);
    });
}

void Advert::Perform(const AdvertShowStep& step, const RewardCallback& onReward) {
    switch (step.kind) {
        case AdvertShowStep::Kind::Opened:
            fullScreenOpened.Invoke();
            break;
        case AdvertShowStep::Kind::Impression:
            impressionRecorded.Invoke();
            break;
        case AdvertShowStep::Kind::Clicked:
            clicked.Invoke();
            break;
        case AdvertShowStep::Kind::Paid:
            paid.Invoke(AdvertValue{0, "USD"});
            break;
        case AdvertShowStep::Kind::Rewarded:
            // An interstitial or an empty callback makes this step silent, but it still takes its
            // turn in the chain.
            if (onReward && format_ == AdvertFormat::Rewarded) {
                onReward(AdvertReward{"reward", 1});
            }
            break;
        case AdvertShowStep::Kind::Closed:
            fullScreenClosed.Invoke();
            break;
        case AdvertShowStep::Kind::Failed:
            fullScreenFailed.Invoke(AdvertError{step.error});
            break;
    }
}

}  // namespace platform
