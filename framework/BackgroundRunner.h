#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/Completion.h"
#include "platform/Engine.h"
#include "platform/Task.h"

namespace OrvaneLib {

// The framework's one way off the main thread: the work runs on a worker of the engine's pool and either
// resumes its awaiter on the main thread (Run) or blocks its caller until it is done (RunSync). The work
// touches no scene objects or game state; its failure reaches the awaiter or the caller unchanged. Called
// from a worker, RunSync runs the work inline, so nested blocking reads cannot deadlock the pool.
class BackgroundRunner {
public:
    template <class F, class T = std::invoke_result_t<F>>
    static platform::Task<T> Run(F work) {
        platform::Completion<T> done;
        platform::Engine::Current().pool().Submit([done, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    done.TrySetResult();
                } else {
                    done.TrySetResult(work());
                }
            } catch (...) {
                done.TrySetException(std::current_exception());
            }
        });
        return done.AsTask();
    }

    template <class F>
    static std::invoke_result_t<F> RunSync(F&& work) {
        return platform::Engine::Current().pool().RunBlocking(std::forward<F>(work));
    }
};

}  // namespace OrvaneLib
