#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

// Delivers messages by their type: every receiver of T gets each T published, in the order the
// receivers joined; a publish with no receiver does nothing. Main thread only. Default() is the one
// broker the whole program shares; tests may make their own.
class MessageBroker {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    static MessageBroker& Default();

    template <class T>
    void Publish(const T& message) const {
        if (const auto found = channels_.find(std::type_index(typeid(T))); found != channels_.end()) {
            static_cast<const Channel<T>&>(*found->second).event.Invoke(message);
        }
    }

    template <class T>
    [[nodiscard]] Subscription Receive(std::function<void(const T&)> handler) {
        auto& slot = channels_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<Channel<T>>();
        }
        return static_cast<Channel<T>&>(*slot).event.Subscribe(std::move(handler));
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class T>
    struct Channel final : ChannelBase {
        Event<const T&> event;
    };

    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace platform
