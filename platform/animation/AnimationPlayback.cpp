/*
 * Moves one clip forward in steps that end at a key whose report says stop, at the clip's end, or
 * when the given time is used up. Advance splits its time at loop ends and calls FireKeys for each
 * stretch before moving the local position. The local position and nextKey_ belong to the current
 * loop and are reset together, while elapsed time keeps growing across loops.
 */
#include "platform/animation/AnimationPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A very short looping animation under a long frame reports at most this many loops per advance.
constexpr int kMaxLoopsPerAdvance = 64;

// Widens to double before scaling and rounds, so lengths and key times are whole nanoseconds.
double ToNs(float seconds) {
    return std::round(static_cast<double>(seconds) * 1e9);
}

}  // namespace

AnimationPlayback::AnimationPlayback(AnimationClip clip, bool loop)
    : clip_(std::move(clip)), loop_(loop), lengthNs_(ToNs(clip_.length)) {}

double AnimationPlayback::FireKeys(double toNs, const Report& report) {
    const std::vector<AnimationKey>& keys = clip_.keys;
    while (nextKey_ < keys.size()) {
        const double at = ToNs(keys[nextKey_].time);
        if (at > toNs) {
            break;
        }
        // Moves past the key before reporting it, so a stop does not make it fire again on the
        // next advance.
        ++nextKey_;
        if (!report(Crossing::Key, keys[nextKey_ - 1].name)) {
            // Never earlier than the current position, so the played time computed from it cannot
            // be negative.
            return std::max(at, localNs_);
        }
    }
    return -1;
}

double AnimationPlayback::Advance(double nanoseconds, const Report& report) {
    // Written as a negation so that NaN is turned away too.
    if (!(nanoseconds > 0)) {
        return 0;
    }
    if (finished()) {
        elapsedNs_ += nanoseconds;
        return 0;
    }
    double remaining = nanoseconds;
    for (int loops = 0; loops < kMaxLoopsPerAdvance; ++loops) {
        const double to = localNs_ + remaining;
        if (const double stoppedAt = FireKeys(std::min(to, lengthNs_), report); stoppedAt >= 0) {
            const double played = stoppedAt - localNs_;
            localNs_ = stoppedAt;
            elapsedNs_ += played;
            return remaining - played;
        }
        if (to < lengthNs_) {
            localNs_ = to;
            elapsedNs_ += remaining;
            return 0;
        }
        // Example: a 1 s loop at 0.8 s advanced by 0.5 s plays 0.2 s here, then carries 0.3 s into
        // the next loop.
        const double played = lengthNs_ - localNs_;
        elapsedNs_ += played;
        remaining -= played;
        ++completedLoops_;
        if (!loop_) {
            localNs_ = lengthNs_;
            elapsedNs_ += remaining;
            report(Crossing::Complete, {});
            return 0;
        }
        // Reset before the report, so that a stop leaves the playback ready at the next loop's
        // start.
        localNs_ = 0;
        nextKey_ = 0;
        if (!report(Crossing::Complete, {})) {
            return remaining;
        }
        // A zero-length loop completes once per advance; an exact landing on the end starts the next
        // loop's keys on the next advance.
        if (lengthNs_ <= 0 || remaining <= 0) {
            elapsedNs_ += remaining;
            return 0;
        }
    }
    // Reached once the loop limit is used up: the leftover time counts as elapsed but no longer
    // moves the position or fires keys.
    elapsedNs_ += remaining;
    return 0;
}

}  // namespace platform
