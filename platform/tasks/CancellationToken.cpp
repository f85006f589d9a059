/*
 * A source and its tokens share one state with a cancelled flag and a callback list; cancelling
 * sets the flag and drains the list. Linked and timed cancellation build on this: a callback on a
 * parent token, or a coroutine waiting out a delay, cancels the target through a weak pointer and
 * so does not keep it alive. A default token or moved-from source has no state and reads as not
 * cancelled.
 */
#include "platform/tasks/CancellationToken.h"

#include <algorithm>

#include "platform/GuardedCall.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace platform {

namespace {

// The count of CancelAfter: `cancel` runs when the wait ends, unless `stop` ended it first.
Task<void> CancelLater(std::function<void()> cancel, std::int64_t milliseconds, ClockKind clock,
                       CancellationToken stop) {
    try {
        WaitAwaiter wait = Delay(milliseconds, clock, std::move(stop));
        co_await wait;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    cancel();
}

}  // namespace

void CancellationToken::State::Cancel() {
    // The flag is set before any callback runs, so a nested Cancel returns here and a callback
    // registered meanwhile runs at once instead of joining the list.
    if (cancelled.exchange(true)) {
        return;
    }
    // One at a time from the live list: a callback may unregister others that have not run yet.
    while (!callbacks.empty()) {
        // Moved out and erased before it runs, so the callback may change the list, even by
        // dropping its own subscription.
        std::function<void()> callback = std::move(callbacks.front().callback);
        callbacks.erase(callbacks.begin());
        // One failing callback must not keep the others, and the waits they end, from hearing of it.
        GuardedCall([] { return "[Cancellation] A cancellation callback"; }, callback);
    }
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled.load();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    if (state_->cancelled.load()) {
        callback();
        return {};
    }
    const std::uint64_t id = ++state_->nextId;
    state_->callbacks.push_back({id, std::move(callback)});
    // Weak, so a subscription kept after the state is gone does nothing.
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
        if (auto state = weak.lock()) {
            std::erase_if(state->callbacks, [id](const State::Entry& e) { return e.id == id; });
        }
    });
}

CancellationSource::CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    std::weak_ptr<CancellationToken::State> weak = linked.state_;
    for (const CancellationToken& token : tokens) {
        linked.links_.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
        // A token that is already cancelled has just run its callback inside Register, so the
        // remaining tokens need no link.
        if (linked.IsCancellationRequested()) {
            break;
        }
    }
    return linked;
}

bool CancellationSource::IsCancellationRequested() const {
    return state_ && state_->cancelled.load();
}

void CancellationSource::Cancel() {
    if (state_) {
        state_->Cancel();
    }
}

void CancellationSource::CancelAfter(std::int64_t milliseconds, ClockKind clock) {
    if (!state_ || IsCancellationRequested()) {
        return;
    }
    auto stop = std::make_shared<CancellationSource>();
    const CancellationToken stopToken = stop->Token();
    // Replacing the old subscription stops the earlier count before the new one starts: after
    // calls with 1000 and then 5000, only the 5000 count can cancel.
    timer_ = Subscription([stop] { stop->Cancel(); });
    std::weak_ptr<CancellationToken::State> target = state_;
    auto cancel = [target] {
        if (const std::shared_ptr<CancellationToken::State> state = target.lock()) {
            state->Cancel();
        }
    };
    CancelLater(std::move(cancel), milliseconds, clock, stopToken).Forget();
}

}  // namespace platform
