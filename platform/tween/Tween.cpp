/*
 * Creates value tweens, registers them with the current engine's runner and forwards the calls
 * made on a handle to the node behind it. A handle holds only a weak pointer, so every method
 * locks it first and does nothing when the node is gone; the setters still return the handle,
 * which keeps a chain going. Settings reach nested tweens too, while Kill, Pause and Play go
 * through TopLevelNode, which turns nested ones away. The static calls find tweens by the life
 * anchor of their target.
 */
#include "platform/tween/Tween.h"

#include <limits>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweener.h"

namespace platform {

namespace {

// Looked up on each call and not cached, so it follows whichever engine is current. An engine must
// be current for any tween to be made or killed by target.
TweenRunner& Runner() {
    return Engine::Current().System<TweenRunner>();
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(node) {}

Tween Tween::Register(std::shared_ptr<TweenNode> node) {
    // The runner has to take its share before this returns: the handle is weak, and the node would
    // die with the local pointer.
    Runner().Add(node);
    return Tween(std::move(node));
}

template <Tweenable V>
Tween Tween::Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration,
                  const Object* target, std::optional<PunchShape> punch) {
    // SecondsToNs turns a negative or NaN duration into 0, and such a tween completes as soon as
    // its delay is over.
    auto node = std::make_shared<ValueTweener<V>>(std::move(getter), std::move(setter), end,
                                                  TweenNode::SecondsToNs(duration));
    // For a punch, the end passed above is the strength of the swing, not a destination.
    if (punch) {
        node->punch(*punch);
    }
    if (target != nullptr) {
        node->target(target->lifeAnchor());
    }
    return Register(std::move(node));
}

// The header's templates call Make, but its body is only here, so each value type needs its own
// line below. A new Tweenable type without one compiles and then fails to link.
template Tween Tween::Make<float>(std::function<float()>, std::function<void(float)>, float, float,
                                  const Object*, std::optional<PunchShape>);
template Tween Tween::Make<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float,
                                    const Object*, std::optional<PunchShape>);
template Tween Tween::Make<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float,
                                    const Object*, std::optional<PunchShape>);
template Tween Tween::Make<Color>(std::function<Color()>, std::function<void(Color)>, Color, float,
                                  const Object*, std::optional<PunchShape>);

// An empty sequence whose only content is the wait, with the callback run at its completion.
// Killing the handle cancels the call, and Kill(true) runs it at once. It has no target of its
// own; SetTarget ties it to an object that the callback uses.
Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence call = Sequence::Create();
    call.AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return call;
}

int Tween::Kill(const Object& target, bool complete) {
    return Runner().Kill(target.lifeAnchor(), complete);
}

// The tweens of a transform are aimed at its game object, so this also ends other tweens aimed at
// that object.
int Tween::Kill(const Transform& target, bool complete) {
    return Kill(target.gameObject(), complete);
}

int Tween::KillAll(bool complete) {
    return Runner().KillAll(complete);
}

bool Tween::IsTweening(const Object& target) {
    return Runner().IsTweening(target.lifeAnchor());
}

bool Tween::IsTweening(const Transform& target) {
    return IsTweening(target.gameObject());
}

Tween& Tween::SetEase(Ease ease) {
    if (auto tween = node()) {
        tween->ease(ease);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto tween = node()) {
        EaseOptions options;
        options.amplitude = amplitude;
        // A period of 0 or less, the default argument included, keeps the period that EaseOptions
        // starts with. The amplitude is always taken as given, even 0.
        if (period > 0.f) {
            options.period = period;
        }
        tween->ease(ease, options);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto tween = node()) {
        tween->delayNs(TweenNode::SecondsToNs(seconds));
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto tween = node()) {
        tween->loops(loops, type);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto tween = node()) {
        tween->unscaled(ignoreTimeScale);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto tween = node()) {
        tween->relative(relative);
    }
    return *this;
}

// Changes which object's life and Kill calls govern the tween. A getter and setter bound by To or
// Punch still act on the object given there.
Tween& Tween::SetTarget(const Object& target) {
    if (auto tween = node()) {
        tween->target(target.lifeAnchor());
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto tween = node()) {
        tween->onComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto tween = node()) {
        tween->onStepComplete(std::move(callback));
    }
    return *this;
}

std::shared_ptr<TweenNode> Tween::TopLevelNode(const char* operation) const {
    auto tween = node();
    // Locking is not enough, since a node that has ended may still be held somewhere. Ended tweens
    // leave here without a warning; only live nested ones are logged.
    if (!tween || !tween->active()) {
        return nullptr;
    }
    if (tween->nested()) {
        Log::Warning(std::string("[Tween] ") + operation + " of a tween inside a sequence was ignored");
        return nullptr;
    }
    return tween;
}

void Tween::Kill(bool complete) const {
    // The locked pointer keeps the node alive through Kill, even if a callback run by the
    // completion lets go of the other owners.
    if (auto tween = TopLevelNode("Kill")) {
        tween->Kill(complete);
    }
}

// The node goes on stamping its clocks while paused, so after a pause of 10 s it resumes where it
// stopped instead of jumping ahead by 10 s.
void Tween::Pause() const {
    if (auto tween = TopLevelNode("Pause")) {
        tween->paused(true);
    }
}

void Tween::Play() const {
    if (auto tween = TopLevelNode("Play")) {
        tween->paused(false);
    }
}

bool Tween::IsActive() const {
    const auto tween = node();
    return tween && tween->active();
}

bool Tween::IsPlaying() const {
    const auto tween = node();
    return tween && tween->active() && !tween->paused();
}

float Tween::Duration(bool includeLoops) const {
    const auto tween = node();
    if (!tween || !tween->active()) {
        return 0.f;
    }
    // With a 0.5 s delay and three loops of 1 s this gives 3.5 s, or 1 s without loops.
    const std::int64_t ns = includeLoops ? tween->FullNs() : tween->LoopNs();
    // Checked before the conversion, which would turn the marker into a large finite number of
    // seconds.
    if (ns == TweenNode::kForever) {
        return std::numeric_limits<float>::infinity();
    }
    // The division is done in double because a float cannot hold most nanosecond counts of this
    // size exactly; only the result in seconds is narrowed.
    return static_cast<float>(static_cast<double>(ns) / 1e9);
}

}  // namespace platform
