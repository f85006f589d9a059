#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PunchShape.h"
#include "platform/tween/TweenValue.h"

namespace platform {

class Sequence;
class Transform;
class TweenNode;

template <class Getter>
using TweenGetterValue = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
template <class Getter, class T>
using TweenTargetGetterValue = std::remove_cvref_t<std::invoke_result_t<Getter&, T&>>;

// A handle to a tween on the running engine's tween runner (Engine::Current()). The handle is weak: the
// runner owns the tween, and once the tween has ended every call on the handle does nothing and
// IsActive() is false. Settings chain: Tween::To(...).SetEase(Ease::OutCubic).SetDelay(0.1f).OnComplete(f).
//
// A tween reads its start value when it leaves its delay, and ends exactly on its end value. With a
// target (any scene object, held through its life anchor), the getter and setter are only ever called
// while the target lives; a destroyed target ends the tween silently, without callbacks. Times are seconds.
class Tween {
public:
    Tween() = default;

    // A value (float, Vector2, Vector3 or Color) from the getter's current value to `end`.
    template <class Getter, class Setter, class V = TweenGetterValue<Getter>>
    requires Tweenable<V> && std::invocable<Setter&, V>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<V> end, float duration) {
        return Make<V>(std::move(getter), std::move(setter), end, duration, nullptr, std::nullopt);
    }
    // The same aimed at a target, for Kill(target) and for the target's lifetime.
    template <class Getter, class Setter, class V = TweenGetterValue<Getter>>
    requires Tweenable<V> && std::invocable<Setter&, V>
    static Tween To(const Object& target, Getter getter, Setter setter, std::type_identity_t<V> end,
                    float duration) {
        return Make<V>(std::move(getter), std::move(setter), end, duration, &target, std::nullopt);
    }
    // The same with the getter and setter handed the live target, so they capture nothing:
    //   Tween::To(image, [](Image& i) { return i.alpha(); }, [](Image& i, float a) { i.alpha(a); }, 0, 0.3f)
    template <std::derived_from<Object> T, class Getter, class Setter,
              class V = TweenTargetGetterValue<Getter, T>>
    requires Tweenable<V> && std::invocable<Setter&, T&, V>
    static Tween To(T& target, Getter getter, Setter setter, std::type_identity_t<V> end, float duration) {
        return Make<V>(BindGetter<V>(target, std::move(getter)), BindSetter<V>(target, std::move(setter)),
                       end, duration, &target, std::nullopt);
    }

    // A punch of the value by `strength` that swings `vibrato` times and settles back where it began.
    template <std::derived_from<Object> T, class Getter, class Setter,
              class V = TweenTargetGetterValue<Getter, T>>
    requires Tweenable<V> && std::invocable<Setter&, T&, V>
    static Tween Punch(T& target, Getter getter, Setter setter, std::type_identity_t<V> strength,
                       float duration, int vibrato = 10, float elasticity = 1.f) {
        return Make<V>(BindGetter<V>(target, std::move(getter)), BindSetter<V>(target, std::move(setter)),
                       strength, duration, &target, PunchShape{vibrato, elasticity});
    }

    // Calls back after the delay, on the scaled clock unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Ends the top-level tweens aimed at the target (a transform's tweens aim at its object). With
    // complete, each first jumps to its end value and runs its OnComplete once. The number ended.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    static bool IsTweening(const Transform& target);

    // Settings; on a sequence the ease and relative mode have no effect (a sequence's time runs linearly).
    Tween& SetEase(Ease ease);
    // Curves with a shape: the overshoot of Back, amplitude and period of Elastic, the count of Flash.
    Tween& SetEase(Ease ease, float amplitude, float period = 0.f);
    Tween& SetDelay(float seconds);
    // A count of 0 is 1; -1 (any negative count) loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: unscaled time, so the tween runs while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);
    // After each loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);

    // Ends the tween (with complete: at its end value, OnComplete run once; kills from the callbacks that
    // completion runs change nothing). A tween inside a sequence is controlled through its sequence: these
    // three leave it alone.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    bool IsActive() const;
    // Active and not paused (waiting out its delay counts as playing).
    bool IsPlaying() const;
    // Seconds: one loop, or the delay and all loops (+infinity for endless ones); 0 for an ended tween.
    float Duration(bool includeLoops = true) const;

protected:
    explicit Tween(std::shared_ptr<TweenNode> node);
    std::shared_ptr<TweenNode> node() const { return node_.lock(); }
    // The node when it is a live top-level tween, else null (with a warning for one inside a sequence).
    std::shared_ptr<TweenNode> TopLevelNode(const char* operation) const;
    static Tween Register(std::shared_ptr<TweenNode> node);

private:
    friend class Sequence;

    template <Tweenable V>
    static Tween Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration,
                      const Object* target, std::optional<PunchShape> punch);

    template <class V, class T, class Getter>
    static std::function<V()> BindGetter(T& target, Getter getter) {
        return [ref = Ref<T>(target), getter]() mutable -> V { return ref ? V(getter(*ref.get())) : V{}; };
    }
    template <class V, class T, class Setter>
    static std::function<void(V)> BindSetter(T& target, Setter setter) {
        return [ref = Ref<T>(target), setter](V value) mutable {
            if (ref) {
                setter(*ref.get(), value);
            }
        };
    }

    std::weak_ptr<TweenNode> node_;
};

}  // namespace platform
