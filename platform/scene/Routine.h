#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace platform {

class Behaviour;

namespace detail {

struct RoutinePromise;

// The bookkeeping of one started timed routine. Nested routines share their top routine's slot.
struct RoutineSlot {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::coroutine_handle<RoutinePromise> top;
    int running = 0;
    bool stopRequested = false;
    bool finished = false;
};

struct RoutineFinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> frame) noexcept;
    void await_resume() noexcept {}
};

}  // namespace detail

// A timed routine: a coroutine owned by a behaviour (see Behaviour::StartCoroutine) that waits on the
// frame loop with NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil/WaitWhile or a nested
// Routine. It stops when stopped, or when its object is deactivated or destroyed; a stopped routine's
// remaining steps never run. Routines do not await tasks.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, nullptr); }
    std::coroutine_handle<promise_type> handle() const { return handle_; }

private:
    void Destroy() {
        if (handle_) {
            std::exchange(handle_, nullptr).destroy();
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

namespace detail {

// Awaiting a routine inside another runs it to its end as part of the outer one.
class RoutineNestedAwaiter {
public:
    explicit RoutineNestedAwaiter(Routine routine) : routine_(std::move(routine)) {}
    bool await_ready() const noexcept { return !routine_.handle(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
    void await_resume();

private:
    Routine routine_;
};

struct RoutinePromise {
    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    RoutineFinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // Only frame-loop waits and nested routines belong in a routine.
    WaitAwaiter await_transform(WaitAwaiter&& wait) noexcept { return std::move(wait); }
    RoutineNestedAwaiter await_transform(Routine&& nested) noexcept {
        return RoutineNestedAwaiter(std::move(nested));
    }
    template <class T>
    void await_transform(const Task<T>&) = delete;

    std::shared_ptr<RoutineSlot> slot;
    std::coroutine_handle<> continuation;  // the outer routine of a nested one
    std::exception_ptr exception;
};

}  // namespace detail

// Names a started routine for StopCoroutine; empty when the routine could not start.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace platform
