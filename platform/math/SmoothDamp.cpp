/*
 * One template carries the smoothing step for floats and both vector types, and the public
 * overloads just pick its type. The template needs addition, subtraction, scaling and a dot
 * product, so the Dot overloads below give a plain float the same interface as a vector.
 */
#include "platform/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// For a float the product stands in for the dot product: a value times itself is its squared
// length, and the sign tells whether two offsets point the same way.
float Dot(float a, float b) {
    return a * b;
}
float Dot(Vector2 a, Vector2 b) {
    return Vector2::Dot(a, b);
}
float Dot(Vector3 a, Vector3 b) {
    return Vector3::Dot(a, b);
}

template <class V>
V LimitLength(V v, float maxLength) {
    const float squared = Dot(v, v);
    // Zero vectors and an infinite limit return here, so the division below never sees a zero
    // length.
    if (squared <= maxLength * maxLength) {
        return v;
    }
    return v * (maxLength / std::sqrt(squared));
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN time step is refused along with zero and negative ones.
    if (!(deltaTime > 0.f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The real target is saved because target is moved below to match the limited change, while
    // the overshoot test needs the original.
    const V goal = target;
    const V change = LimitLength(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V result = target + (change + temp) * decay;
    // A positive product means the result lies beyond the goal as seen from the start. From 0 to
    // 10 with a result of 10.5, 10 * 0.5 is positive, so the step ends on 10.
    if (Dot(goal - current, result - goal) > 0.f) {
        result = goal;
        velocity = (result - goal) / deltaTime;
    }
    return result;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace platform
