#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"
#include "platform/tween/TweenNode.h"

namespace platform {

namespace {

bool Live(const TweenNode& tween) {
    return tween.active() && !tween.nested();
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    engine_.StepAt(FramePhase::Tweens, *this);
}

TweenRunner::~TweenRunner() = default;

void TweenRunner::Add(const std::shared_ptr<TweenNode>& tween) {
    assert(engine_.IsMainThread());
    tween->ease(defaultEase_);
    tween->unscaled(defaultUnscaled_);
    tween->StampClocks(engine_.time());
    tweens_.push_back(tween);
}

void TweenRunner::Step(FramePhase) {
    const FrameTime& now = engine_.time();
    // Tweens made by callbacks land past `count` and wait for the next frame; each step holds its own
    // reference, so a tween killed (or the list grown) meanwhile stays valid until the step returns.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenNode> tween = tweens_[i];
        if (Live(*tween)) {
            tween->Advance(now);
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& tween) { return !Live(*tween); });
}

template <class Matches>
int TweenRunner::KillWhere(Matches matches, bool complete) {
    int ended = 0;
    // Tweens that the completions start are new ones and are left running.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenNode> tween = tweens_[i];
        if (Live(*tween) && matches(*tween)) {
            tween->Kill(complete);
            ++ended;
        }
    }
    return ended;
}

int TweenRunner::Kill(const std::weak_ptr<const void>& target, bool complete) {
    return KillWhere([&target](const TweenNode& tween) { return tween.HasTarget(target); }, complete);
}

int TweenRunner::KillAll(bool complete) {
    return KillWhere([](const TweenNode&) { return true; }, complete);
}

bool TweenRunner::IsTweening(const std::weak_ptr<const void>& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&target](const std::shared_ptr<TweenNode>& tween) {
        return Live(*tween) && tween->HasTarget(target);
    });
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<TweenNode>& tween) { return Live(*tween); }));
}

}  // namespace platform
