#include "platform/tasks/WaitScheduler.h"

#include <algorithm>

#include "platform/tasks/Wait.h"

namespace platform {

void WaitScheduler::Add(WaitAwaiter* wait, List list) {
    Waits(list).push_back(wait);
}

void WaitScheduler::Remove(WaitAwaiter* wait) {
    for (auto* list : {&tasks_, &routines_}) {
        auto it = std::find(list->begin(), list->end(), wait);
        if (it != list->end()) {
            *it = nullptr;
            return;
        }
    }
}

void WaitScheduler::ResumeDue(List list, const FrameTime& time) {
    std::vector<WaitAwaiter*>& waits = Waits(list);
    // Waits added while this runs belong to later frames; a resumed coroutine may also take others off,
    // and so may a wait's own condition, even the wait itself (it stops its routine): it is then gone.
    const std::size_t count = waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        WaitAwaiter* wait = waits[i];
        if (wait == nullptr || !wait->IsDue(time) || waits[i] != wait) {
            continue;
        }
        waits[i] = nullptr;
        wait->Resume();
    }
    std::erase(waits, nullptr);
}

std::size_t WaitScheduler::pending() const {
    auto live = [](const std::vector<WaitAwaiter*>& v) {
        return static_cast<std::size_t>(
            std::count_if(v.begin(), v.end(), [](auto* w) { return w != nullptr; }));
    };
    return live(tasks_) + live(routines_);
}

}  // namespace platform
