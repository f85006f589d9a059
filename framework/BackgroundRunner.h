#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Engine.h"
#include "platform/tasks/RunOnPool.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The framework's one way off the main thread: the work runs on a worker of the engine's pool and either
// resumes its awaiter on the main thread (Run) or blocks its caller until it is done (RunSync). The work
// touches no scene objects or game state; its failure reaches the awaiter or the caller unchanged. Called
// from a worker, RunSync runs the work inline, so nested blocking reads cannot deadlock the pool.
class BackgroundRunner {
public:
    // The result is handed back through the main-thread queue, so the awaiter always resumes at the
    // start of a later frame, however fast the worker was.
    template <class F, class T = std::invoke_result_t<F>>
    static platform::Task<T> Run(F work) {
        platform::Engine& engine = platform::Engine::Current();
        return platform::RunOnPool(engine.pool(), engine.sharedMainQueue(), std::move(work));
    }

    template <class F>
    static std::invoke_result_t<F> RunSync(F&& work) {
        return platform::Engine::Current().pool().RunBlocking(std::forward<F>(work));
    }
};

}  // namespace OrvaneLib
