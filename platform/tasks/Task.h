#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class T = void>
class Task;

namespace detail {

// The engine keeps the frames of unfinished tasks so that shutting down can free them.
void TrackTaskFrame(std::coroutine_handle<> frame);
void UntrackTaskFrame(std::coroutine_handle<> frame);

struct TaskStateBase {
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Logs a fault that no awaiter observed (a cancellation is not a fault).
    ~TaskStateBase();

    void RemoveContinuation(std::coroutine_handle<> handle);
    // Marks the task done, resumes every awaiter but the last and hands the last back for a transfer.
    std::coroutine_handle<> Finish();
    void Rethrow() {
        observed = true;
        if (exception) {
            std::rethrow_exception(exception);
        }
    }

    bool done = false;
    bool observed = false;
    std::exception_ptr exception;
    std::vector<std::coroutine_handle<>> continuations;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        // The frame goes first; the state outlives it through this copy.
        auto state = frame.promise().state;
        frame.destroy();
        return state->Finish();
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskPromiseBase {
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (frame) {
            UntrackTaskFrame(frame);
        }
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->exception = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::coroutine_handle<> frame;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (waiting_ && state_) {
            state_->RemoveContinuation(waiting_);
        }
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> handle) {
        waiting_ = handle;
        state_->continuations.push_back(handle);
    }
    T await_resume() {
        waiting_ = nullptr;
        if (!state_) {
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                throw std::logic_error("awaited an empty task");
            }
        }
        state_->Rethrow();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                return *state_->value;
            } else {
                return std::move(*state_->value);
            }
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    std::coroutine_handle<> waiting_;
};

}  // namespace detail

// An asynchronous operation written as a coroutine. It starts at once when called (it runs up to its
// first suspension) and is only ever resumed on the main thread. Awaiting it yields its result or
// rethrows its fault. Several awaiters may await one task. Dropping a task does not stop it: it runs on
// as fire-and-forget, and a fault that nobody observes is logged.
// Await a named task (`Task<bool> sent = SendAsync(); if (co_await sent)`), never a temporary inside a
// condition or a larger expression: g++ 12 miscompiles `if (!co_await F())` and resumes into a freed frame.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(std::move(state));
    }

    bool valid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->exception; }

    // The result of a completed task; rethrows its fault.
    T Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("the task has not completed");
        }
        detail::TaskAwaiter<T> awaiter(state_);
        return awaiter.await_resume();
    }

    // Explicitly lets the task run on unobserved.
    void Forget() { state_.reset(); }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(state_); }

private:
    friend struct detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

// A task that has already completed.
inline Task<void> CompletedTask() {
    co_return;
}

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    this->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    TrackTaskFrame(this->frame);
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    TrackTaskFrame(frame);
    return Task<void>(state);
}

}  // namespace detail

}  // namespace platform
