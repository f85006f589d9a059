/*
 * Routes a JSON answer to the registered receiver whose method name and object name both match.
 * Send only queues a Deliver, so names and liveness are checked when the answer arrives, not when
 * it is sent. The queued call holds a bare pointer to this object, which must therefore outlive
 * it.
 */
#include "platform/sdk/NamedReceivers.h"

#include <algorithm>
#include <utility>

#include "platform/GuardedCall.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/MainThreadQueue.h"

namespace platform {

NamedReceivers::NamedReceivers(std::string logTag, MainThreadQueue& queue)
    : logTag_(std::move(logTag)), queue_(queue) {}

// An owner counts as gone once its destruction is requested, even while the reference still
// resolves.
bool NamedReceivers::IsLive(const Entry& entry) {
    const Component* owner = entry.owner.get();
    return owner != nullptr && !owner->destroyRequested();
}

void NamedReceivers::DropGone() {
    std::erase_if(entries_, [](const Entry& entry) { return !IsLive(entry); });
}

void NamedReceivers::Register(Component& owner, std::string methodName, Receiver receiver) {
    DropGone();
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.owner == &owner && entry.methodName == methodName;
    });
    entries_.push_back({Ref<Component>(owner), std::move(methodName), std::move(receiver)});
}

void NamedReceivers::Send(HostCallbackTarget target, std::string json) {
    queue_.Post([this, target = std::move(target), json = std::move(json)] { Deliver(target, json); });
}

bool NamedReceivers::Deliver(const HostCallbackTarget& target, const std::string& json) {
    // Has to come first: the search below uses each owner without a null check.
    DropGone();
    // Searched from the back so the newest registration wins. The object's name is read now, so a
    // renamed object answers to its new name.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
        return entry.methodName == target.methodName &&
               entry.owner->gameObject().name() == target.gameObjectName;
    });
    if (found == entries_.rend()) {
        Log::Warning(logTag_ + " No live receiver \"" + target.methodName + "\" on an object named \"" +
                     target.gameObjectName + "\"; the answer is dropped");
        return false;
    }
    // A copy: the receiver may register or be destroyed while it runs.
    const Receiver receiver = found->receiver;
    GuardedCall([&] { return logTag_ + " The receiver \"" + target.methodName + "\""; },
                [&] { receiver(json); });
    return true;
}

}  // namespace platform
