#include "platform/animation/AnimationPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A very short looping animation under a long frame reports at most this many loops per advance.
constexpr int kMaxLoopsPerAdvance = 64;

double ToNs(float seconds) {
    return std::round(static_cast<double>(seconds) * 1e9);
}

}  // namespace

AnimationPlayback::AnimationPlayback(AnimationClip clip, bool loop)
    : clip_(std::move(clip)), loop_(loop), lengthNs_(ToNs(clip_.length)) {}

bool AnimationPlayback::FireKeys(double toNs, const Report& report) {
    for (const AnimationKey& key : clip_.keys) {
        const double at = ToNs(key.time);
        const bool after = loopFresh_ ? at >= localNs_ : at > localNs_;
        if (after && at <= toNs && !report(Crossing::Key, key.name)) {
            return false;
        }
    }
    return true;
}

void AnimationPlayback::Advance(double nanoseconds, const Report& report) {
    if (!(nanoseconds > 0)) {
        return;
    }
    elapsedNs_ += nanoseconds;
    if (finished()) {
        return;
    }
    double remaining = nanoseconds;
    for (int loops = 0; loops < kMaxLoopsPerAdvance; ++loops) {
        const double to = localNs_ + remaining;
        if (!FireKeys(std::min(to, lengthNs_), report)) {
            return;
        }
        loopFresh_ = false;
        if (to < lengthNs_) {
            localNs_ = to;
            return;
        }
        ++completedLoops_;
        if (!loop_) {
            localNs_ = lengthNs_;
            report(Crossing::Complete, {});
            return;
        }
        remaining = to - lengthNs_;
        localNs_ = 0;
        loopFresh_ = true;
        // A zero-length loop completes once per advance; an exact landing on the end starts the next
        // loop's keys on the next advance.
        if (!report(Crossing::Complete, {}) || lengthNs_ <= 0 || remaining <= 0) {
            return;
        }
    }
}

}  // namespace platform
