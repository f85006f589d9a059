#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GuardedCall.h"

namespace platform {

// Keeps one handler subscribed while alive; dropping or resetting it unsubscribes. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto unsubscribe = std::exchange(unsubscribe_, nullptr)) {
            unsubscribe();
        }
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A multicast event of the main thread. Handlers run in subscription order; a handler may subscribe or
// unsubscribe others while the event runs (new handlers wait for the next Invoke). A handler's exception
// passes to the caller of Invoke.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
            }
        });
    }

    void Invoke(Args... args) const {
        ForEachHandler([&](const Handler& handler) { handler(args...); });
    }

    // Invoke for events whose handlers must not decide the raiser's outcome: a handler's failure is
    // logged as "<describe()> failed: <reason>" and the handlers after it still run.
    template <class Describe>
    void InvokeGuarded(Describe&& describe, Args... args) const {
        ForEachHandler([&](const Handler& handler) { GuardedCall(describe, [&] { handler(args...); }); });
    }

    std::size_t count() const { return state_->entries.size(); }
    bool empty() const { return state_->entries.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::uint64_t nextId = 0;
        std::vector<Entry> entries;
    };

    template <class Call>
    void ForEachHandler(Call&& call) const {
        // A snapshot, so handlers may change the list; a handler removed meanwhile is skipped.
        const std::vector<Entry> snapshot = state_->entries;
        for (const Entry& entry : snapshot) {
            if (IsSubscribed(entry.id)) {
                call(*entry.handler);
            }
        }
    }

    bool IsSubscribed(std::uint64_t id) const {
        for (const Entry& e : state_->entries) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
