#pragma once

#include <algorithm>
#include <optional>

#include "platform/time/Time.h"

namespace OrvaneAsset {

// The clock of one of the UI runtime's animations, on unscaled time so that they run while the game's time
// scale is 0. The animation's routine asks once per frame, the first time as it starts: once the elapsed
// time has reached the duration there is no answer (the routine sets its end value and ends); otherwise
// the frame's unscaled time is added and the answer is the share of the duration passed, 0..1, for the
// routine to ease.
class UnscaledProgress {
public:
    explicit UnscaledProgress(float duration) : duration_(duration) {}

    std::optional<float> Next() {
        if (elapsed_ >= duration_) {
            return std::nullopt;
        }
        elapsed_ += platform::Time::unscaledDeltaTime();
        return std::clamp(elapsed_ / duration_, 0.f, 1.f);
    }

private:
    float duration_;
    float elapsed_ = 0.f;
};

}  // namespace OrvaneAsset
