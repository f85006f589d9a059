#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GuardedCall.h"

namespace platform {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? TweenNode::kForever : sum;
}

// Runs one step of a tween; a failure is logged, and reported so that the caller can end the tween.
template <class F>
bool Survived(const char* what, F&& step) {
    bool survived = false;
    GuardedCall([what] { return std::string("[Tween] ") + what; },
                [&] {
                    step();
                    survived = true;
                });
    return survived;
}

}  // namespace

std::int64_t TweenNode::SecondsToNs(float seconds) {
    if (!(seconds > 0.f)) {
        return 0;
    }
    const double ns = static_cast<double>(seconds) * 1e9;
    return ns >= static_cast<double>(kForever) ? kForever : static_cast<std::int64_t>(ns);
}

void TweenNode::loops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

void TweenNode::ease(Ease value, EaseOptions options) {
    ease_ = value;
    easeOptions_ = options;
}

void TweenNode::target(std::weak_ptr<const void> anchor) {
    target_ = std::move(anchor);
    hasTarget_ = true;
}

bool TweenNode::HasTarget(const std::weak_ptr<const void>& anchor) const {
    // Ownership order tells control blocks apart even after either side expired, so a new object that
    // happens to reuse a destroyed one's address never matches.
    return hasTarget_ && !target_.owner_before(anchor) && !anchor.owner_before(target_);
}

bool TweenNode::TargetGone() const {
    return hasTarget_ && target_.expired();
}

bool TweenNode::Dead() const {
    return killed_ || (parent_ != nullptr && parent_->Dead());
}

std::int64_t TweenNode::FullNs() const {
    const std::int64_t loopNs = LoopDurationNs();
    if (loopNs <= 0) {
        return delayNs_;  // a zero-length node ends as soon as its delay is over, whatever its loops
    }
    if (loops_ < 0) {
        return kForever;
    }
    std::int64_t all = 0;
    if (__builtin_mul_overflow(loopNs, static_cast<std::int64_t>(loops_), &all)) {
        return kForever;
    }
    return SaturatingAdd(delayNs_, all);
}

void TweenNode::StampClocks(const FrameTime& now) {
    lastScaledNs_ = now.scaledNs;
    lastUnscaledNs_ = now.unscaledNs;
}

void TweenNode::Advance(const FrameTime& now) {
    const std::int64_t delta = unscaled_ ? now.unscaledNs - lastUnscaledNs_ : now.scaledNs - lastScaledNs_;
    StampClocks(now);
    if (paused_ || Dead() || completed_) {
        return;
    }
    // A getter or setter that throws ends its tween; the frame goes on.
    if (!Survived("A tween step", [this, delta] {
            Goto(SaturatingAdd(positionNs_, std::max<std::int64_t>(delta, 0)), false);
        })) {
        killed_ = true;
    }
}

bool TweenNode::Begin() {
    if (TargetGone()) {
        killed_ = true;  // a destroyed target ends its tween silently
        return false;
    }
    started_ = true;
    Startup();
    return !Dead();
}

TweenNode::Place TweenNode::Locate(std::int64_t time) const {
    const std::int64_t loopNs = LoopDurationNs();
    if (loopNs <= 0) {
        return {0, 0};  // a zero-length node has one loop, shown at its end
    }
    const std::int64_t active = std::max<std::int64_t>(time - delayNs_, 0);
    Place place{active / loopNs, active % loopNs};
    if (loops_ >= 0 && place.loop >= loops_) {
        place = {loops_ - 1, loopNs};
    }
    return place;
}

void TweenNode::Render(Place place, bool silent) {
    const bool mirrored = loopType_ == LoopType::Yoyo && place.loop % 2 == 1;
    Apply(place.loop, place.posNs, mirrored, silent);
}

void TweenNode::Goto(std::int64_t time, bool silent) {
    if (Dead() || (completed_ && !silent)) {
        return;
    }
    const std::int64_t full = FullNs();
    const bool rewound = time < 0;
    time = std::clamp<std::int64_t>(time, 0, full);
    positionNs_ = time;
    if (!started_ && (rewound || time < delayNs_ || !Begin())) {
        return;
    }
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (rewound) {
        completed_ = false;
        completedLoops_ = 0;
        Render({0, 0}, true);
        return;
    }
    const Place place = Locate(time);
    if (silent) {
        completed_ = time >= full;
        completedLoops_ = completed_ ? place.loop + 1 : place.loop;
        Render(place, true);
        return;
    }
    PlayTo(place, time);
}

void TweenNode::PlayTo(Place place, std::int64_t time) {
    // Every loop passed on the way ends properly first, so sequences run the callbacks inside it.
    while (completedLoops_ < place.loop) {
        Render({completedLoops_, LoopDurationNs()}, false);
        if (Dead()) {
            return;
        }
        ++completedLoops_;
        Fire(onStepComplete_);
        if (Dead()) {
            return;
        }
    }
    Render(place, false);
    if (Dead() || time < FullNs()) {
        return;
    }
    completedLoops_ = place.loop + 1;
    Fire(onStepComplete_);
    if (!Dead()) {
        Complete();
    }
}

void TweenNode::Kill(bool complete) {
    if (finishing_) {
        return;  // a completion under way is seen through; the kill that began it ends the node
    }
    if (complete) {
        Survived("Completing a tween", [this] { Finish(); });
    }
    killed_ = true;
}

void TweenNode::Finish() {
    if (Dead() || completed_) {
        return;
    }
    finishing_ = true;
    if (!started_ && !Begin()) {
        return;
    }
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    // An endless node ends on its end value: the end of the current loop, or of the next when the current
    // one runs back.
    std::int64_t last = loops_ - 1;
    if (loops_ < 0) {
        last = Locate(positionNs_).loop;
        if (loopType_ == LoopType::Yoyo && last % 2 == 1) {
            ++last;
        }
    } else {
        positionNs_ = FullNs();
    }
    Render({last, LoopDurationNs()}, false);
    if (!Dead()) {
        completedLoops_ = last + 1;
        Complete();
    }
}

void TweenNode::Complete() {
    completed_ = true;
    Fire(onComplete_);
}

void TweenNode::Fire(const std::function<void()>& callback) const {
    if (!callback) {
        return;
    }
    // A copy: the callback may replace itself (or the node's other callbacks) while it runs.
    const std::function<void()> call = callback;
    Survived("A tween callback", call);
}

}  // namespace platform
