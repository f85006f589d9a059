#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// A multicast event that any thread may raise, subscribe to or unsubscribe from, as an outside SDK's
// events are: handlers run on the raising thread, in subscription order. A handler may unsubscribe
// itself or others while the event runs; one removed meanwhile is skipped. No lock is held while a
// handler runs or is dropped, so a handler may raise or change the event again, and may own
// subscriptions of it.
template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    ConcurrentEvent() : state_(std::make_shared<State>()) {}
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::lock_guard lock(state_->mutex);
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                std::shared_ptr<Handler> removed;
                const std::lock_guard lock(state->mutex);
                for (auto it = state->entries.begin(); it != state->entries.end(); ++it) {
                    if (it->id == id) {
                        removed = std::move(it->handler);
                        state->entries.erase(it);
                        break;
                    }
                }
                // `removed` goes after the lock: a handler may own subscriptions of this very event.
            }
        });
    }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot;
        {
            const std::lock_guard lock(state_->mutex);
            snapshot = state_->entries;
        }
        for (const Entry& entry : snapshot) {
            if (IsSubscribed(entry.id)) {
                (*entry.handler)(args...);
            }
        }
    }

    // Drops every handler; their subscriptions then do nothing.
    void Clear() {
        std::vector<Entry> removed;
        {
            const std::lock_guard lock(state_->mutex);
            removed.swap(state_->entries);
        }
    }

    std::size_t count() const {
        const std::lock_guard lock(state_->mutex);
        return state_->entries.size();
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::mutex mutex;
        std::uint64_t nextId = 0;
        std::vector<Entry> entries;
    };

    bool IsSubscribed(std::uint64_t id) const {
        const std::lock_guard lock(state_->mutex);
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
