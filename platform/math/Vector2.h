/*
 * A plain pair of floats with value-style arithmetic, where the compound operators reuse the
 * binary ones and the length helpers build on sqrMagnitude. Division does not check for zero;
 * normalized and MoveTowards guard their own divisions.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, without tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction; zero for a (nearly) zero vector.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is not clamped: values outside 0..1 continue along the line past a or b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Moves by at most maxDelta and lands exactly on the target when it is within reach. From (0,
    // 0) towards (3, 4) with maxDelta 2, the distance is 5 and the result (1.2, 1.6).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        const Vector2 d = target - current;
        const float dist = d.magnitude();
        // The zero test matters for a negative maxDelta, where the first test fails and the
        // division below would be by zero.
        if (dist <= maxDelta || dist == 0.f) {
            return target;
        }
        return current + d / dist * maxDelta;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace platform
