#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// A widget's event (a click, a value change). Code that lives shorter than the widget subscribes and
// keeps the Subscription; wiring that lasts as long as the widget (a template joining a button to its
// panel) is added with AddListener and held by the widget itself until RemoveAllListeners. A lasting
// listener must reach other objects through Ref<T>, never a raw pointer, since it may outlive them.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return event_.Subscribe(std::move(handler)); }
    void AddListener(Handler handler) { owned_.push_back(event_.Subscribe(std::move(handler))); }
    // Drops the listeners added with AddListener; subscriptions held elsewhere stay.
    void RemoveAllListeners() { owned_.clear(); }

    void Invoke(Args... args) const { event_.Invoke(args...); }
    std::size_t listenerCount() const { return event_.count(); }

private:
    Event<Args...> event_;
    std::vector<Subscription> owned_;
};

}  // namespace platform
