#pragma once

#include <concepts>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// What a tween needs of a value type: adding an offset (relative and punch tweens) and a blend that lands
// exactly on either end at weights 0 and 1 and is not clamped in between, so overshooting curves overshoot.
template <class V>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Add(float a, float b) { return a + b; }
    static float Blend(float a, float b, float w) { return a * (1.f - w) + b * w; }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Blend(Vector2 a, Vector2 b, float w) {
        return {TweenValue<float>::Blend(a.x, b.x, w), TweenValue<float>::Blend(a.y, b.y, w)};
    }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Blend(Vector3 a, Vector3 b, float w) {
        return {TweenValue<float>::Blend(a.x, b.x, w), TweenValue<float>::Blend(a.y, b.y, w),
                TweenValue<float>::Blend(a.z, b.z, w)};
    }
};

template <>
struct TweenValue<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Blend(Color a, Color b, float w) {
        const auto mix = [w](float x, float y) { return TweenValue<float>::Blend(x, y, w); };
        return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
    }
};

// The value types a tween can drive: float, Vector2, Vector3 and Color.
template <class V>
concept Tweenable = requires(V a, V b, float w) {
    { TweenValue<V>::Add(a, b) } -> std::same_as<V>;
    { TweenValue<V>::Blend(a, b, w) } -> std::same_as<V>;
};

}  // namespace platform
