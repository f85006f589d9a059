#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/time/FrameTime.h"

namespace platform {

class Behaviour;

// Delayed and repeating calls of behaviours on game (scaled) time, run in the routine phase. A call whose
// owner is gone is dropped; a failing call is logged.
class InvokeScheduler {
public:
    std::uint64_t Add(Behaviour& owner, std::function<void()> call, std::int64_t delayNs,
                      std::int64_t repeatNs, const FrameTime& now);
    void Cancel(const Behaviour& owner);
    void Cancel(std::uint64_t id);
    bool Has(const Behaviour& owner) const;
    void RunDue(const FrameTime& now);

private:
    struct Entry {
        std::uint64_t id;
        Ref<Behaviour> owner;
        std::function<void()> call;
        std::int64_t dueNs;
        std::int64_t repeatNs;  // 0: once
        std::int64_t startFrame;
        bool cancelled = false;
    };
    std::uint64_t nextId_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace platform
