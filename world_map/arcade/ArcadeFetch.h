#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/CancellationToken.h"

// The one fetch of a list whose later fetch replaces it (a tab change, a reopening). Stopping ends its
// routine, cancels its exchange and makes it stale, so that what it read is never applied, whenever its
// answer comes. A fetch routine takes its number and token when it begins and checks Current before it
// applies anything.
class ArcadeFetch {
public:
    // Stops the running fetch, if any, and readies the next one under the owner's destroy token.
    void Stop(platform::Behaviour& owner);
    // Runs the routine as the current fetch; Stop first.
    void Start(platform::Behaviour& owner, platform::Routine routine);

    std::uint64_t number() const { return number_; }
    platform::CancellationToken token() const { return cancel_.Token(); }
    // The fetch of this number was not stopped since it began.
    bool Current(std::uint64_t number) const { return number == number_; }

private:
    platform::RoutineHandle handle_;
    platform::CancellationSource cancel_;
    std::uint64_t number_ = 0;
};
