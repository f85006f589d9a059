#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tasks/Completion.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ThreadPool.h"

namespace platform {

// Runs `work` on a worker of the pool and hands its result (or its failure) back through the main-thread
// queue, so the awaiter always resumes on the main thread at the start of a later frame, however fast
// the worker was. The work touches no scene objects.
template <class F, class T = std::invoke_result_t<F>>
Task<T> RunOnPool(ThreadPool& pool, std::shared_ptr<MainThreadQueue> mainQueue, F work) {
    Completion<T> done;
    pool.Submit([done, mainQueue = std::move(mainQueue), work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                mainQueue->Post([done]() mutable { done.TrySetResult(); });
            } else {
                mainQueue->Post([done, result = work()]() mutable { done.TrySetResult(std::move(result)); });
            }
        } catch (...) {
            mainQueue->Post(
                [done, fault = std::current_exception()]() mutable { done.TrySetException(fault); });
        }
    });
    return done.AsTask();
}

}  // namespace platform
