#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work posted from any thread and run on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next call. A failing item
    // is logged and the rest still run.
    std::size_t RunPending();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
