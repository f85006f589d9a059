#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/time/FrameTime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"

namespace platform {

class SequenceNode;

// The timeline shared by single tweens and sequences: an optional delay, then a number of loops of one
// loop's length. A node is moved to a time on its own timeline (delay included); it works out the loop and
// the place in it, renders that, and runs OnStepComplete at each loop's end and OnComplete at the end.
//
// A top-level node counts its own time on the scaled or unscaled clock; a node inside a sequence is moved
// by its sequence. Callbacks may kill any node or start new ones: after each callback the node looks again
// whether it (or the sequence it belongs to) was killed before it goes on.
class TweenNode {
public:
    static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Seconds to the nanoseconds of the frame clocks, truncated as the engine's own waits are, so that a
    // tween and a wait of the same length end on the same frame. Negative and NaN give 0.
    static std::int64_t SecondsToNs(float seconds);

    // Settings.
    std::int64_t delayNs() const { return delayNs_; }
    void delayNs(std::int64_t value) { delayNs_ = value < 0 ? 0 : value; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // 0 counts as 1; any negative count loops for ever.
    void loops(int count, LoopType type);
    Ease ease() const { return ease_; }
    const EaseOptions& easeOptions() const { return easeOptions_; }
    void ease(Ease value, EaseOptions options = {});
    bool relative() const { return relative_; }
    void relative(bool value) { relative_ = value; }
    bool unscaled() const { return unscaled_; }
    void unscaled(bool value) { unscaled_ = value; }
    void target(std::weak_ptr<const void> anchor);
    bool HasTarget(const std::weak_ptr<const void>& anchor) const;
    void onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void onStepComplete(std::function<void()> callback) { onStepComplete_ = std::move(callback); }

    // State.
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool paused() const { return paused_; }
    void paused(bool value) { paused_ = value; }
    bool nested() const { return parent_ != nullptr; }
    // Killed, or inside a sequence that was.
    bool Dead() const;
    bool active() const { return !Dead() && !completed_; }
    // The delay plus every loop; kForever for endless loops.
    std::int64_t FullNs() const;
    std::int64_t LoopNs() const { return LoopDurationNs(); }

    // Driving a top-level node: the clocks at its creation, then once per frame.
    void StampClocks(const FrameTime& now);
    void Advance(const FrameTime& now);

    // Moves to the time on the node's own timeline. A silent move only renders (sequences use it to wind
    // their children back and forth); a playing move runs the callbacks of what it passes. A time below 0
    // means "before the start": the node shows its start and counts as not yet played.
    void Goto(std::int64_t time, bool silent);
    // Ends the node: with complete, it first jumps to its end (its last loop's end, or the end value of an
    // endless one) and runs OnComplete, once, whatever the callbacks do meanwhile. No callback runs for a
    // node that never could: one already complete, killed, or whose target is gone. A kill from inside the
    // callbacks of a completion under way does nothing: the completion runs to its end.
    void Kill(bool complete);

protected:
    TweenNode() = default;

    virtual std::int64_t LoopDurationNs() const = 0;
    // Runs once, when the node first leaves its delay: tweens read their start value here.
    virtual void Startup() = 0;
    // Shows the place `posNs` (0..loop length) of loop `loop`; a mirrored loop (an odd yoyo loop) runs
    // from the end back to the start.
    virtual void Apply(std::int64_t loop, std::int64_t posNs, bool mirrored, bool silent) = 0;

private:
    friend class SequenceNode;

    struct Place {
        std::int64_t loop;
        std::int64_t posNs;
    };

    bool TargetGone() const;
    bool Begin();
    Place Locate(std::int64_t time) const;
    void Render(Place place, bool silent);
    void PlayTo(Place place, std::int64_t time);
    void Finish();
    void Complete();
    void Fire(const std::function<void()>& callback) const;

    std::int64_t delayNs_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    EaseOptions easeOptions_;
    bool relative_ = false;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<const void> target_;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;

    const TweenNode* parent_ = nullptr;
    std::int64_t positionNs_ = 0;
    std::int64_t completedLoops_ = 0;
    std::int64_t lastScaledNs_ = 0;
    std::int64_t lastUnscaledNs_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool finishing_ = false;
    bool killed_ = false;
    bool paused_ = false;
};

}  // namespace platform
