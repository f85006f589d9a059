/*
 * Holds delayed calls in one list that RunDue walks; cancelling only marks entries, and RunDue
 * removes the marked ones at its end, so no index shifts while a call is running.
 */
#include "platform/scene/InvokeScheduler.h"

#include <algorithm>
#include <string>

#include "platform/GuardedCall.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {

std::uint64_t InvokeScheduler::Add(Behaviour& owner, std::function<void()> call, std::int64_t delayNs,
                                   std::int64_t repeatNs, const FrameTime& now) {
    const std::uint64_t id = ++nextId_;
    // A negative delay counts as 0. The current frame is stored as well, so even a call without
    // delay waits for a later frame.
    entries_.push_back({id, Ref<Behaviour>(owner), std::move(call),
                        now.scaledNs + std::max<std::int64_t>(delayNs, 0),
                        std::max<std::int64_t>(repeatNs, 0), now.frameCount});
    return id;
}

void InvokeScheduler::Cancel(const Behaviour& owner) {
    for (Entry& e : entries_) {
        if (e.owner.get() == &owner) {
            e.cancelled = true;
        }
    }
}

void InvokeScheduler::Cancel(std::uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            e.cancelled = true;
        }
    }
}

bool InvokeScheduler::Has(const Behaviour& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&owner](const Entry& e) { return !e.cancelled && e.owner.get() == &owner; });
}

void InvokeScheduler::RunDue(const FrameTime& now) {
    // Calls may add or cancel others: walk by index over the entries present at the start.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled || !entries_[i].owner.alive()) {
            entries_[i].cancelled = true;
            continue;
        }
        if (now.frameCount <= entries_[i].startFrame || now.scaledNs < entries_[i].dueNs) {
            continue;
        }
        // The entry is updated before its call, so the call can cancel its own repeat. The next
        // due time is counted from the last one, not from now: with 100 due, a repeat of 100 and a
        // clock at 350, this pass makes one call and sets 200, and the next frame makes another.
        if (entries_[i].repeatNs > 0) {
            entries_[i].dueNs += entries_[i].repeatNs;
        } else {
            entries_[i].cancelled = true;
        }
        // Copied, because the call may add an entry and so move the list's storage under a
        // reference.
        const std::function<void()> call = entries_[i].call;
        const Ref<Behaviour> owner = entries_[i].owner;
        // A failing call is logged and the frame goes on, as for a failing hook.
        GuardedCall(
            [&owner] {
                const std::string name = owner ? owner->gameObject().name() : std::string();
                return "[Engine] Invoke of \"" + name + "\"";
            },
            call);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace platform
