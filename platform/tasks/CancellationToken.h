#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/events/Event.h"
#include "platform/time/FrameTime.h"

namespace platform {

// Thrown out of an awaited wait whose token was cancelled. A fire-and-forget task that ends with it is
// not logged as a fault.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationSource;

// Observes a cancellation source. The default token is never cancelled. Cancellation and callback
// registration happen on the main thread; IsCancellationRequested may be read from any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the token is cancelled (at once if it already is). Dropping the returned
    // handle unregisters it.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;
    explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// Owns a cancellation: Cancel() fires every registered callback once, in registration order.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    // A source that is cancelled when any of the given tokens is, or by its own Cancel().
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    void Cancel();
    // Cancels the source once the time has passed on the clock, unless it is cancelled by then. A later
    // call starts the count again; the count stops when the source goes.
    void CancelAfter(std::int64_t milliseconds, ClockKind clock = ClockKind::Scaled);

private:
    std::shared_ptr<CancellationToken::State> state_;
    std::vector<Subscription> links_;
    // Dropping it stops the running count of CancelAfter.
    Subscription timer_;
};

struct CancellationToken::State {
    std::atomic<bool> cancelled{false};
    std::uint64_t nextId = 0;
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };
    std::vector<Entry> callbacks;

    void Cancel();
};

}  // namespace platform
