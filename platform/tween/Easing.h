#pragma once

#include <optional>

#include "platform/tween/Ease.h"

namespace platform {

// The shape parameters some curves take; an empty one uses the curve's default.
//  - Back: amplitude is the overshoot (default 1.70158).
//  - Elastic: amplitude (default 1; below 1 counts as 1) and period (default 0.3, in-out 0.45).
//  - Flash: amplitude is the number of flashes, rounded, at least 1 (default 1).
struct EaseOptions {
    std::optional<float> amplitude;
    std::optional<float> period;
};

// The easing curves: each maps the share of a tween's time that has passed (0..1, clamped) to the share
// of the way from the start to the end value. Every curve gives exactly 0 at 0 and, except flashes with an
// even count, exactly 1 at 1; Back and Elastic leave 0..1 in between.
class Easing {
public:
    static float Evaluate(Ease ease, float t, const EaseOptions& options = {});
};

}  // namespace platform
