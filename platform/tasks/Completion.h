#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace platform {

namespace detail {
// The running engine's main-thread queue and thread, for completions made on the main thread.
std::shared_ptr<MainThreadQueue> CurrentMainQueue();
std::thread::id CurrentMainThread();

template <class T>
struct CompletionValue {
    std::optional<T> value;
};
template <>
struct CompletionValue<void> {};
}  // namespace detail

// A result that someone sets later, from any thread, and that tasks await. Awaiters always resume on
// the main thread: set on the main thread, they resume at once; set on another thread, they resume at
// the start of the next frame. Only the first set counts.
template <class T = void>
class Completion {
    struct State : detail::CompletionValue<T> {
        std::mutex mutex;
        bool set = false;
        std::exception_ptr exception;
        std::vector<std::coroutine_handle<>> waiting;
        std::shared_ptr<MainThreadQueue> queue;
        std::thread::id mainThread;
    };

public:
    Completion() : state_(std::make_shared<State>()) {
        state_->queue = detail::CurrentMainQueue();
        state_->mainThread = detail::CurrentMainThread();
    }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return Set([&](State& s) { s.value.emplace(std::move(value)); });
    }
    bool TrySetResult() requires std::is_void_v<T> {
        return Set([](State&) {});
    }
    bool TrySetException(std::exception_ptr fault) {
        return Set([&](State& s) { s.exception = std::move(fault); });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const {
        std::lock_guard lock(state_->mutex);
        return state_->set;
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (waiting_) {
                std::lock_guard lock(state_->mutex);
                std::erase(state_->waiting, waiting_);
            }
        }
        bool await_ready() const {
            std::lock_guard lock(state_->mutex);
            return state_->set;
        }
        bool await_suspend(std::coroutine_handle<> handle) {
            std::lock_guard lock(state_->mutex);
            if (state_->set) {
                return false;
            }
            waiting_ = handle;
            state_->waiting.push_back(handle);
            return true;
        }
        T await_resume() {
            waiting_ = nullptr;
            if (state_->exception) {
                std::rethrow_exception(state_->exception);
            }
            if constexpr (!std::is_void_v<T>) {
                return *state_->value;
            }
        }

    private:
        std::shared_ptr<State> state_;
        std::coroutine_handle<> waiting_;
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

    // The completion as a task, for callers that keep or combine tasks.
    Task<T> AsTask() const { return Await(*this); }

    // Copies are one completion: equal when they share it.
    friend bool operator==(const Completion& a, const Completion& b) { return a.state_ == b.state_; }

private:
    static Task<T> Await(Completion completion) {
        if constexpr (std::is_void_v<T>) {
            co_await completion;
        } else {
            T value = co_await completion;
            co_return value;
        }
    }

    template <class Fill>
    bool Set(Fill&& fill) {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->set) {
                return false;
            }
            fill(*state_);
            state_->set = true;
        }
        if (std::this_thread::get_id() == state_->mainThread) {
            // A resumed awaiter may let go of this very completion: the state lives on in this copy.
            const std::shared_ptr<State> state = state_;
            ResumeWaiting(state);
        } else if (state_->queue) {
            std::weak_ptr<State> weak = state_;
            state_->queue->Post([weak] {
                if (auto state = weak.lock()) {
                    ResumeWaiting(state);
                }
            });
        }
        return true;
    }

    static void ResumeWaiting(const std::shared_ptr<State>& state) {
        for (;;) {
            std::coroutine_handle<> next;
            {
                std::lock_guard lock(state->mutex);
                if (state->waiting.empty()) {
                    return;
                }
                next = state->waiting.front();
                state->waiting.erase(state->waiting.begin());
            }
            next.resume();
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
