#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace platform {

// One animation running on a clock of its own: its owner tells it how much time passed, and it reports
// the key-frame events it crossed and each time it reached its end, in time order. A key at time t
// fires on the advance that reaches t (at time 0: on the first advance of each loop). A looping
// animation reaches its end once per loop and starts over; one that plays once stops at its end and
// holds there. Time is counted in nanoseconds so that whole frames add up exactly.
//
// A report that says stop leaves the animation at the moment it reported: a key stops it at the key's
// time (the keys after it fire on a later advance), a completion at the start of the next loop. The
// advance then answers how much of its time it did not play, so an owner that only paused (to change
// its speed, say) can go on from there.
class AnimationPlayback {
public:
    enum class Crossing { Key, Complete };
    // Called for each crossing, with the key's name (empty for a completion); returning false stops the
    // advance (the owner replaced or dropped this playback from inside the call).
    using Report = std::function<bool(Crossing, std::string_view key)>;

    AnimationPlayback(AnimationClip clip, bool loop);

    // Advances by `nanoseconds` of this animation's own time; nothing happens for 0 or less. The time
    // left unplayed because the report said stop (0 otherwise).
    double Advance(double nanoseconds, const Report& report);

    const AnimationClip& clip() const { return clip_; }
    bool loop() const { return loop_; }
    // Seconds since the start, all loops included.
    double elapsedSeconds() const { return elapsedNs_ / 1e9; }
    double elapsedNanoseconds() const { return elapsedNs_; }
    // Seconds into the current loop.
    double loopSeconds() const { return localNs_ / 1e9; }
    int completedLoops() const { return completedLoops_; }
    // Played once and reached its end.
    bool finished() const { return !loop_ && completedLoops_ > 0; }

private:
    // Fires the keys of the current loop that are not yet fired, up to `toNs`; the time of the key at
    // which the report said stop, or a negative value.
    double FireKeys(double toNs, const Report& report);

    AnimationClip clip_;
    bool loop_;
    double lengthNs_;
    double elapsedNs_ = 0;
    double localNs_ = 0;
    std::size_t nextKey_ = 0;  // the first key of this loop not yet fired
    int completedLoops_ = 0;
};

}  // namespace platform
