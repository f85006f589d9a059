#pragma once

#include <vector>

#include "platform/time/FrameTime.h"

namespace platform {

class WaitAwaiter;

// The engine's schedule of suspended waits: one list for tasks (resumed before the updates) and one
// for timed routines (resumed after them). Each list is resumed in registration order.
class WaitScheduler {
public:
    enum class List { Tasks, Routines };

    void Add(WaitAwaiter* wait, List list);
    void Remove(WaitAwaiter* wait);
    void ResumeDue(List list, const FrameTime& time);
    std::size_t pending() const;

private:
    std::vector<WaitAwaiter*>& Waits(List list) { return list == List::Tasks ? tasks_ : routines_; }

    std::vector<WaitAwaiter*> tasks_;
    std::vector<WaitAwaiter*> routines_;
};

}  // namespace platform
