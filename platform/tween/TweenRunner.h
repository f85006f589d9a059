#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/tween/Ease.h"

namespace platform {

class Engine;
class TweenNode;

// Runs the engine's tweens once a frame, in the tween phase, each on its own clock (scaled game time by
// default, or unscaled). It owns every top-level tween; a tween inside a sequence belongs to the sequence.
//
// A tween made during the tween phase (in a callback) takes its first step in the next frame; one made
// earlier in the frame steps in this frame's phase with no time passed yet, so its clock starts at its
// creation just as a wait's does: a 1 s tween made in frame n ends in frame n + 60 of 1/60 s.
class TweenRunner final : public EngineSystem {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;

    void Step(FramePhase phase) override;

    // Takes a new top-level tween, with the runner's defaults; its clock starts now.
    void Add(const std::shared_ptr<TweenNode>& tween);

    // Ends the live top-level tweens aimed at the target (the life anchor of an object); tweens inside a
    // sequence go with their sequence only. With complete, each first jumps to its end and runs its
    // OnComplete once. The number ended.
    int Kill(const std::weak_ptr<const void>& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const std::weak_ptr<const void>& target) const;
    // Live top-level tweens.
    std::size_t activeCount() const;

    // What a new tween starts with: the ease (OutQuad) and the clock (scaled).
    Ease defaultEase() const { return defaultEase_; }
    void defaultEase(Ease value) { defaultEase_ = value; }
    bool defaultUnscaled() const { return defaultUnscaled_; }
    void defaultUnscaled(bool value) { defaultUnscaled_ = value; }

private:
    template <class Matches>
    int KillWhere(Matches matches, bool complete);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenNode>> tweens_;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultUnscaled_ = false;
};

}  // namespace platform
