#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceNode;

// A handle to a sequence: tweens and callbacks laid out on one timeline, played, looped and killed as one
// tween. Fill it before its first frame (a sequence that has started takes nothing more):
//   Sequence::Create().Append(a).Join(b).AppendInterval(0.5f).AppendCallback(f).SetLoops(2, LoopType::Yoyo);
// Append starts a tween at the current end, Join with the last one added, Insert at a given time. A tween
// that joins a sequence belongs to it from then on: it no longer runs, pauses or is killed on its own.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The settings of Tween, returning the sequence so that filling can go on after them.
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool ignoreTimeScale);
    Sequence& SetTarget(const Object& target);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnStepComplete(std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenNode> node) : Tween(std::move(node)) {}
    std::shared_ptr<SequenceNode> sequence() const;
};

}  // namespace platform
