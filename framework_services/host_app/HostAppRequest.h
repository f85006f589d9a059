#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

// Real time a host-app implementation waits for one answer of the host.
inline constexpr std::int64_t kHostAnswerTimeoutMs = 10'000;

// A frame-loop wait that ends once `answered` holds (tested once a frame) or `timeoutMs` of real time
// has passed since the call, whichever comes first.
inline platform::WaitAwaiter WaitForHostAnswer(std::function<bool()> answered,
                                               platform::CancellationToken token,
                                               std::int64_t timeoutMs = kHostAnswerTimeoutMs) {
    const std::int64_t deadlineNs = platform::Engine::Current().time().realNs + timeoutMs * 1'000'000;
    return platform::WaitUntil(
        [answered = std::move(answered), deadlineNs] {
            return answered() || platform::Engine::Current().time().realNs >= deadlineNs;
        },
        std::move(token));
}

// One request to the host app, in the pattern every host-app implementation shares: clear the pending
// answer, call the bridge (which names the owner's object and the receiver that stores the answer in
// `pending`), look once a frame until the answer is there, take it and clear it again.
//
// - A host that stays silent for `timeoutMs` of real time gives `failed`, with a warning that names
//   `receiver`. The protocol carries no request id, so a late answer stays pending for the next
//   request of its kind to clear or take.
// - With a busy mark, a request made while the mark is set answers `failed` at once and sends nothing;
//   otherwise the mark is held for the length of the request and cleared however it ends (an answer,
//   the time-out, a bridge call that throws).
// - A bridge call that throws fails the task with its error. The task ends with a cancellation when the
//   owner is destroyed while it waits.
template <class Owner, class T>
platform::Task<T> HostAppRequestAsync(platform::Ref<Owner> owner, std::optional<T> Owner::*pending,
                                      bool Owner::*busy, std::function<void()> callBridge, T failed,
                                      std::string receiver, std::int64_t timeoutMs = kHostAnswerTimeoutMs) {
    platform::CancellationToken ownerGone;
    {
        Owner* const self = owner.get();
        if (self == nullptr) {
            throw platform::OperationCanceledException();
        }
        if (busy != nullptr) {
            if (self->*busy) {
                co_return failed;
            }
            self->*busy = true;
        }
        (self->*pending).reset();
        try {
            callBridge();
        } catch (...) {
            if (busy != nullptr) {
                self->*busy = false;
            }
            throw;
        }
        ownerGone = self->destroyCancellationToken();
    }
    platform::WaitAwaiter answered = WaitForHostAnswer(
        [owner, pending] {
            const Owner* waiting = owner.get();
            return waiting == nullptr || (waiting->*pending).has_value();
        },
        ownerGone, timeoutMs);
    co_await answered;

    Owner* const self = owner.get();
    if (self == nullptr) {
        throw platform::OperationCanceledException();
    }
    std::optional<T> answer = std::exchange(self->*pending, std::nullopt);
    if (busy != nullptr) {
        self->*busy = false;
    }
    if (!answer) {
        platform::Log::Warning("[HostApp] No answer to \"" + receiver + "\" of \"" +
                               self->gameObject().name() + "\" within " + std::to_string(timeoutMs) +
                               " ms of real time");
        co_return failed;
    }
    co_return std::move(*answer);
}

// Runs a bridge call that may fail: its failure's message, or `unnamed` for a failure without one;
// nothing when the call went out. For the services that answer every failure with a result record.
inline std::optional<std::string> BridgeCallFailure(const std::function<void()>& callBridge,
                                                    const char* unnamed) {
    try {
        callBridge();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return unnamed;
    }
    return std::nullopt;
}

// The wait of a request whose answer a receiver of the owner sets in `result` (a one-shot answer, or the
// end of a run of several): the result, or, after `timeoutMs` of real time without one, a warning that
// names `receiver`, then `onTimeout` and `timedOut` as the result. In `onTimeout` the owner lets go of
// the request (it may set the result itself), so that an answer that comes later, which carries no
// request id, finds nothing waiting. The task ends with a cancellation when the owner is destroyed while
// it waits.
template <class T>
platform::Task<T> WaitForHostResultAsync(platform::Ref<platform::Behaviour> owner,
                                         platform::Completion<T> result, T timedOut,
                                         std::function<void()> onTimeout, std::string receiver,
                                         std::int64_t timeoutMs) {
    platform::CancellationToken ownerGone;
    std::string ownerName;
    if (const platform::Behaviour* self = owner.get()) {
        ownerGone = self->destroyCancellationToken();
        ownerName = self->gameObject().name();
    } else {
        throw platform::OperationCanceledException();
    }
    platform::WaitAwaiter answered =
        WaitForHostAnswer([result] { return result.IsCompleted(); }, ownerGone, timeoutMs);
    co_await answered;
    if (!result.IsCompleted()) {
        platform::Log::Warning("[HostApp] No answer to \"" + receiver + "\" of \"" + ownerName +
                               "\" within " + std::to_string(timeoutMs) + " ms of real time");
        if (owner.alive()) {
            onTimeout();
        }
        result.TrySetResult(std::move(timedOut));
    }
    T value = co_await result;
    co_return value;
}

}  // namespace OrvaneLib
