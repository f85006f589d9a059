#pragma once

#include <functional>
#include <type_traits>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib::detail {

// Follows a remote operation of the asset-bundle system, once per frame, until its handle is done: true
// then, false as soon as cancellation is asked for. Before each frame's wait `eachFrame` runs, when given.
// When it stops short, `giveUp` has the handle first; a destroyed owner (its destroy token) ends the wait
// with OperationCanceledException.
template <class Handle>
platform::Task<bool> AwaitRemoteAsync(Handle handle, platform::CancellationToken cancellation,
                                      platform::CancellationToken destroyed,
                                      std::type_identity_t<std::function<void(Handle&)>> giveUp,
                                      std::function<void()> eachFrame = nullptr) {
    while (!handle.IsDone()) {
        if (cancellation.IsCancellationRequested()) {
            giveUp(handle);
            co_return false;
        }
        if (eachFrame) {
            eachFrame();
        }
        try {
            platform::WaitAwaiter frame = platform::NextFrame(destroyed);
            co_await frame;
        } catch (...) {
            giveUp(handle);
            throw;
        }
    }
    co_return true;
}

}  // namespace OrvaneLib::detail
