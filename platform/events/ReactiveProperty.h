#pragma once

#include "platform/events/Event.h"

#include <concepts>
#include <functional>
#include <utility>

namespace platform {

// An observable value of the main thread. A subscriber is called with the current value at once and
// then with every new value. Setting the value it already holds notifies nobody; SetValueAndForceNotify
// does notify. Handlers run in subscription order and may drop subscriptions or set the property again;
// each handler is handed the value held when it is called, so every subscriber's last call carries the
// final value. Not copyable or movable: subscribers hold on to it.
template <std::equality_comparable T>
class ReactiveProperty {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void Value(T value) {
        if (value == value_) {
            return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        changed_.Invoke(value_);
    }

    // The handler gets the current value before it joins, so a value it sets from that first call
    // reaches the other subscribers but not itself.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        handler(value_);
        return changed_.Subscribe(std::move(handler));
    }

    std::size_t SubscriberCount() const { return changed_.count(); }

private:
    T value_{};
    Event<const T&> changed_;
};

// What a ReactiveProperty shows to those who may only read it and subscribe to it. A view: it must not
// outlive its property.
template <std::equality_comparable T>
class ReadOnlyReactiveProperty {
public:
    explicit ReadOnlyReactiveProperty(ReactiveProperty<T>& property) : property_(&property) {}

    const T& Value() const { return property_->Value(); }

    [[nodiscard]] Subscription Subscribe(typename ReactiveProperty<T>::Handler handler) const {
        return property_->Subscribe(std::move(handler));
    }

private:
    ReactiveProperty<T>* property_;
};

}  // namespace platform
