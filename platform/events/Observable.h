#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// What may be subscribed to and nothing more: a stream of values of the main thread, as an event, a part
// of one (an observable list's count changes) or several merged give it. A view: it must not outlive the
// events it reads. An empty stream carries nothing.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Subscription(Handler)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    // The values the event raises.
    static Observable Of(Event<const T&>& event) {
        return Observable([&event](Handler handler) { return event.Subscribe(std::move(handler)); });
    }

    // Every value of every source, as each comes. The sources are those given now; a subscriber joins
    // them all when it subscribes and leaves them all when its subscription goes.
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources = std::move(sources)](Handler handler) {
            auto joined = std::make_shared<std::vector<Subscription>>();
            for (const Observable& source : sources) {
                joined->push_back(source.Subscribe(handler));
            }
            return Subscription([joined] { joined->clear(); });
        });
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) const {
        return subscribe_ ? subscribe_(std::move(handler)) : Subscription();
    }

private:
    SubscribeFunction subscribe_;
};

}  // namespace platform
