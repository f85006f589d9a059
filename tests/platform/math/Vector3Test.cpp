/*
 * Checks that Slerp turns the direction through the angle while the length changes linearly, holds
 * t within 0 to 1, and copes with inputs that leave the angle or direction undefined.
 */
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector3;

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Vector3Slerp, TurnsThroughTheAngleWithTheLengthGoingLinearlyAndClampsT) {
    const Vector3 a{2.f, 0.f, 0.f};
    const Vector3 b{0.f, 4.f, 0.f};
    ExpectNear(Vector3::Slerp(a, b, 0.f), a);
    ExpectNear(Vector3::Slerp(a, b, 1.f), b);
    // Halfway the length is (2 + 4) / 2 = 3 and the direction is at 45 degrees, 0.7071 on both
    // axes.
    ExpectNear(Vector3::Slerp(a, b, 0.5f), Vector3{0.70710678f, 0.70710678f, 0.f} * 3.f);
    ExpectNear(Vector3::Slerp(a, b, -1.f), a);
    ExpectNear(Vector3::Slerp(a, b, 2.f), b);
}

TEST(Vector3Slerp, OppositeParallelAndZeroVectorsStayFinite) {
    const Vector3 half = Vector3::Slerp({1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.f, 1e-4f) << "through a square axis, not through zero";
    EXPECT_NEAR(half.x, 0.f, 1e-4f);
    ExpectNear(Vector3::Slerp({1.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, 0.5f), {2.f, 0.f, 0.f});
    // A zero vector has no direction to turn from, so the result is plain linear: a quarter of 2
    // is 0.5.
    ExpectNear(Vector3::Slerp({}, {0.f, 2.f, 0.f}, 0.25f), {0.f, 0.5f, 0.f});
}

}  // namespace
