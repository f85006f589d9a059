#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Component;
class MainThreadQueue;

// Where an answer is sent: the method named `methodName` of the object named `gameObjectName`.
struct HostCallbackTarget {
    std::string gameObjectName;
    std::string methodName;
    bool operator==(const HostCallbackTarget&) const = default;
};

// The receivers an outside party (the host app, the web page) answers by name. A component registers
// the methods of its own object; an answer reaches a method only while that component lives, and no
// method is ever looked up by a name the answer carries. Main thread only.
class NamedReceivers {
public:
    // Takes one answer: a JSON text.
    using Receiver = std::function<void(const std::string& json)>;

    // `logTag` opens the log lines ("[TossHostBridge]"); answers are posted to `queue`.
    NamedReceivers(std::string logTag, MainThreadQueue& queue);

    // `methodName` of the owner's object now reaches `receiver`. A later registration of the same
    // method by the same owner replaces the earlier one. When two live objects of one name both
    // registered a method, the later registration takes the answers.
    void Register(Component& owner, std::string methodName, Receiver receiver);

    // Delivers the answer on the main thread at the start of the next frame.
    void Send(HostCallbackTarget target, std::string json);
    // Delivers it now: false (with a log line, never the answer itself) when no live component of an
    // object of that name registered the method. A receiver that fails is logged and the caller goes on.
    bool Deliver(const HostCallbackTarget& target, const std::string& json);

private:
    struct Entry {
        Ref<Component> owner;
        std::string methodName;
        Receiver receiver;
    };

    static bool IsLive(const Entry& entry);
    void DropGone();

    std::string logTag_;
    MainThreadQueue& queue_;
    std::vector<Entry> entries_;
};

}  // namespace platform
