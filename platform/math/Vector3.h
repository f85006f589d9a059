/*
 * Three-component counterpart of Vector2, with the same value-style arithmetic and conversions
 * both ways that drop z or set it to 0. Slerp is the one involved operation: it splits both
 * vectors into length and direction, turns the direction, and scales it back to a blended length.
 */
#pragma once

#include <cmath>

#include "platform/math/Vector2.h"

namespace platform {

struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }

    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        const float m = magnitude();
        // The threshold keeps the division away from lengths so small that the direction would be
        // mostly rounding noise.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Unlike Slerp, this does not clamp t, so it extrapolates outside 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // The result is square to both inputs and its sign depends on their order: x cross y gives z,
    // y cross x gives -z. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Turns a towards b through the angle between them while the length goes linearly from |a| to |b|;
    // t is clamped to 0..1. Opposite vectors turn about an axis square to them; a zero vector lerps.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        const float lengthA = a.magnitude();
        const float lengthB = b.magnitude();
        // A near-zero vector has no usable direction, and dividing by its length below would blow
        // up.
        if (lengthA < 1e-5f || lengthB < 1e-5f) {
            return Lerp(a, b, t);
        }
        const Vector3 from = a / lengthA;
        const Vector3 to = b / lengthB;
        float cosine = Dot(from, to);
        // Rounding can push the product of two unit vectors slightly past 1 or -1, where acos
        // returns NaN.
        cosine = cosine < -1.f ? -1.f : (cosine > 1.f ? 1.f : cosine);
        const float angle = std::acos(cosine);
        Vector3 direction;
        // For nearly equal directions the sine in the general formula approaches zero, so a
        // normalized straight blend replaces it; over such a small angle the two hardly differ.
        if (angle < 1e-4f) {
            direction = Lerp(from, to, t).normalized();
        } else if (cosine < -0.9999f) {
            // Any axis square to the line will do; the turn goes through it.
            Vector3 axis = Cross(from, Vector3{0.f, 0.f, 1.f});
            // The first cross product vanishes when the direction runs along z, so the y axis is
            // used there instead.
            if (axis.sqrMagnitude() < 1e-6f) {
                axis = Cross(from, Vector3{0.f, 1.f, 0.f});
            }
            // Unit vector square to the start, giving the second axis of the plane of the turn.
            // From (1, 0, 0) to (-1, 0, 0), axis is (0, -1, 0) and square is (0, 0, 1), which is
            // the direction reached at t = 0.5.
            const Vector3 square = Cross(axis.normalized(), from);
            const float turn = 3.14159265f * t;
            direction = from * std::cos(turn) + square * std::sin(turn);
        } else {
            // The sine is well away from zero here because the branches above took the angles near
            // 0 and near a half turn. At a right angle and t = 0.5 both weights are about 0.707,
            // which keeps the direction at unit length.
            const float sine = std::sin(angle);
            direction = from * (std::sin((1.f - t) * angle) / sine) + to * (std::sin(t * angle) / sine);
        }
        return direction * (lengthA + (lengthB - lengthA) * t);
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace platform
