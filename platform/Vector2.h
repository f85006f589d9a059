/*
 * Keeps 2D float arithmetic in one small value type: operators take and return copies, except the
 * compound assignments, which modify their left operand through the matching binary operator.
 * Distance and normalized both get their length from magnitude, so they pay for its square root.
 */
#pragma once

#include <cmath>

namespace platform {

// A 2D point or direction in single precision.
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing lengths: compare with a squared limit,
    // for example 25 for a distance of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // The unit vector in this direction; the zero vector for a (nearly) zero length.
    Vector2 normalized() const {
        const float length = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8); the threshold keeps the division away from
        // zero.
        return length > 1e-5f ? Vector2(x / length, y / length) : Vector2();
    }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    Vector2& operator*=(float s) { return *this = *this * s; }

    // Exact, component by component.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace platform
