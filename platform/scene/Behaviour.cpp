/*
 * Implements enabling, timed routines and delayed calls for behaviours. Each started routine lives
 * in a shared slot that owns its coroutine frame and is listed in routines_; stopping it, or
 * destroying the behaviour, clears the slot's owner and destroys the frame. Delayed calls are kept
 * by the engine's invoke list, with this behaviour passed along as their owner.
 */
#include "platform/scene/Behaviour.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

Behaviour::~Behaviour() {
    // Frees routine frames that never reached a step boundary (an engine shutting down).
    for (auto& slot : routines_) {
        // The slot is shared and may outlive this object, so its pointer back is cleared first.
        slot->owner = nullptr;
        if (slot->top) {
            std::exchange(slot->top, nullptr).destroy();
        }
    }
}

// Before Awake, or under an inactive object, enabling only stores the flag. The flag is set before
// the engine is called, so hooks that run from there see the new value.
void Behaviour::enabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    Engine& engine = Engine::Current();
    if (!value) {
        engine.Deactivate(*this);
    } else if (awoken_ && gameObject().activeInHierarchy()) {
        engine.Activate(*this);
    }
}

// Reads whether OnEnable is in effect instead of combining enabled_ with the object's active
// state.
bool Behaviour::isActiveAndEnabled() const {
    return enableCalled_;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || destroyHooksRun_) {
        Log::Error("[Behaviour] A timed routine cannot start on the inactive object \"" +
                   gameObject().name() + "\"");
        return {};
    }
    if (!routine.handle()) {
        Log::Error("[Behaviour] An empty timed routine (already started or moved from) cannot start on \"" +
                   gameObject().name() + "\"");
        return {};
    }
    auto slot = std::make_shared<detail::RoutineSlot>();
    slot->id = Engine::Current().NewRoutineId();
    slot->owner = this;
    // The slot takes over the frame, and the routine object passed in is left empty.
    slot->top = routine.release();
    slot->top.promise().slot = slot;
    // Listed before the first step, so a routine that calls StopAllCoroutines right away finds
    // itself. The local slot pointer keeps the slot alive even if that step removes it from the
    // list.
    routines_.push_back(slot);
    const RoutineHandle handle{slot->id};
    detail::RunRoutineStep(slot, slot->top);
    return handle;
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    for (const auto& slot : routines_) {
        if (slot->id == handle.id) {
            // A frame must not be destroyed while its code is executing, so a running routine only
            // gets a stop request. An unknown handle matches no slot and does nothing.
            if (slot->running > 0) {
                slot->stopRequested = true;
            } else {
                DisposeRoutine(slot->id);
            }
            // Leaving at once is required: DisposeRoutine erases from the vector this loop walks.
            return;
        }
    }
}

void Behaviour::StopAllCoroutines() {
    // Ids are collected first because StopCoroutine can erase from routines_.
    std::vector<std::uint64_t> ids;
    for (const auto& slot : routines_) {
        ids.push_back(slot->id);
    }
    for (std::uint64_t id : ids) {
        StopCoroutine(RoutineHandle{id});
    }
}

void Behaviour::DisposeRoutine(std::uint64_t id) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const auto& s) { return s->id == id; });
    if (it == routines_.end()) {
        return;
    }
    // Holds the slot past the erase, which may drop the last other reference.
    std::shared_ptr<detail::RoutineSlot> slot = *it;
    routines_.erase(it);
    slot->owner = nullptr;
    // The handle is nulled before the frame is destroyed, so code run by that destruction cannot
    // destroy it twice.
    if (slot->top) {
        // Destroying the frame takes its pending wait off the schedule and frees nested routines.
        std::exchange(slot->top, nullptr).destroy();
    }
}

InvokeHandle Behaviour::Invoke(std::function<void()> call, float delaySeconds) {
    Engine& engine = Engine::Current();
    // Seconds become whole nanoseconds, cut toward zero: 0.5 gives 500000000.
    const auto delay = static_cast<std::int64_t>(static_cast<double>(delaySeconds) * 1e9);
    return {engine.invokes().Add(*this, std::move(call), delay, 0, engine.time())};
}

InvokeHandle Behaviour::InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds) {
    Engine& engine = Engine::Current();
    const auto delay = static_cast<std::int64_t>(static_cast<double>(delaySeconds) * 1e9);
    const auto repeat = static_cast<std::int64_t>(static_cast<double>(repeatSeconds) * 1e9);
    // Invoke passes 0 as the period, so a repeat of 0 or less is raised to 1 nanosecond to stay
    // distinct from a single call.
    return {engine.invokes().Add(*this, std::move(call), delay, std::max<std::int64_t>(repeat, 1),
                                 engine.time())};
}

void Behaviour::CancelInvoke() {
    Engine::Current().invokes().Cancel(*this);
}
void Behaviour::CancelInvoke(InvokeHandle handle) {
    Engine::Current().invokes().Cancel(handle.id);
}
bool Behaviour::IsInvoking() const {
    return Engine::Current().invokes().Has(*this);
}

}  // namespace platform
