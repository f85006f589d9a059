#pragma once

#include <string>
#include <utility>

#include "platform/animation/AnimationPlayback.h"

namespace platform {

class SkeletonAnimation;

// One animation set or queued on a skeleton's track. The skeleton owns it; a pointer from
// SkeletonAnimation::GetCurrent is good until that track changes and must not be kept.
class TrackEntry {
public:
    TrackEntry(int trackIndex, AnimationClip clip, bool loop)
        : trackIndex_(trackIndex), playback_(std::move(clip), loop) {}

    int trackIndex() const { return trackIndex_; }
    const std::string& animationName() const { return playback_.clip().name; }
    bool loop() const { return playback_.loop(); }
    // The animation's length, seconds.
    float animationEnd() const { return playback_.clip().length; }
    // Seconds this entry has played (its delay not counted), all loops included.
    double trackTime() const { return playback_.elapsedSeconds(); }
    // Seconds into the current loop.
    double animationTime() const { return playback_.loopSeconds(); }
    int completedLoops() const { return playback_.completedLoops(); }
    // A play-once animation that reached its end (it holds its last pose until replaced).
    bool IsComplete() const { return playback_.finished(); }
    // Seconds still to wait before this entry starts playing.
    float delay() const { return static_cast<float>(delayNs_ / 1e9); }

    // Speed of this entry on top of the skeleton's time scale.
    float timeScale = 1.f;

private:
    friend class SkeletonAnimation;

    int trackIndex_;
    AnimationPlayback playback_;
    double delayNs_ = 0;
    double startAtNs_ = 0;  // queued: the previous entry's track time at which this one takes over
};

}  // namespace platform
