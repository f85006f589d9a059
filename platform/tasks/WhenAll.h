#pragma once

#include <exception>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

// Completes when every task has; then rethrows the first fault, if any.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

// The results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        try {
            T value = co_await task;
            results.push_back(std::move(value));
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
    co_return results;
}

}  // namespace platform
