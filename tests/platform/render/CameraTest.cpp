/*
 * Checks how a camera maps between world and viewport, which camera counts as the main one and how
 * a shake moves the view, then checks SmoothDamp against a hand calculation. The camera tests
 * build their objects through Make and let shakes advance by engine().Step(), while the SmoothDamp
 * test needs no engine and passes its own time step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/SmoothDamp.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class CameraTest : public campz::test::EngineFixture {
protected:
    Camera& Make(Vector3 at, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create("camera");
        object.tag(tag);
        // The position is set before the component is added, so the camera starts out in place.
        object.transform().position(at);
        return object.AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CameraTest, MapsWorldToViewportAndBack) {
    Camera& camera = Make({2.f, 1.f, -10.f});
    camera.orthographicSize = 5.f;
    camera.aspect = 2.f;  // 20 × 10 world units in view

    ExpectNear(camera.WorldToViewportPoint({2.f, 1.f, 0.f}), {0.5f, 0.5f, 10.f});
    // The view reaches 10 units sideways and 5 up or down from (2, 1), so (-8, -4) is the lower
    // left corner; z is the depth, 0 - (-10) = 10.
    ExpectNear(camera.WorldToViewportPoint({-8.f, -4.f, 0.f}), {0.f, 0.f, 10.f});
    // A point behind the camera keeps its viewport place and gets a negative depth, -12 - (-10) =
    // -2.
    ExpectNear(camera.WorldToViewportPoint({12.f, 6.f, -12.f}), {1.f, 1.f, -2.f});
    ExpectNear(camera.ViewportToWorldPoint({1.f, 0.f, 10.f}), {12.f, -4.f, 0.f});

    camera.transform().localEulerZ(30.f);
    for (const Vector3 world : {Vector3{-3.f, 7.f, 1.f}, Vector3{10.f, -2.f, -4.f}}) {
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = Make({});
    EXPECT_EQ(Camera::main(), &plain);
    Camera& tagged = Make({}, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &plain);
}

TEST_F(CameraTest, ShakeJoltsTheViewWithinStrengthForItsDurationOnly) {
    Camera& camera = Make({0.f, 0.f, -10.f});
    engine().Step();
    camera.Shake(0.1f, 0.5f);  // the five frames that start before 0.1 s have passed
    std::vector<Vector2> offsets;
    for (int i = 0; i < 5; ++i) {
        engine().Step();
        offsets.push_back(camera.shakeOffset());
        EXPECT_LE(offsets.back().magnitude(), 0.5f);
    }
    EXPECT_NE(offsets[0], offsets[1]);
    EXPECT_EQ(camera.transform().position(), (Vector3{0.f, 0.f, -10.f})) << "the transform stays put";
    // The camera stands at x = 0, so the view's x is the offset itself.
    EXPECT_EQ(camera.viewPosition().x, offsets.back().x);
    engine().Step();
    EXPECT_EQ(camera.shakeOffset(), Vector2::zero());
    EXPECT_FALSE(camera.isShaking());

    // The same seed shakes the same way.
    engine().random().Seed(7);
    camera.Shake(0.05f, 0.5f);
    engine().Step();
    const Vector2 first = camera.shakeOffset();
    // Shake offsets come from the engine's random source, so seeding it again must repeat the
    // first offset.
    engine().random().Seed(7);
    camera.Shake(0.05f, 0.5f);
    engine().Step();
    EXPECT_EQ(camera.shakeOffset(), first);
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndMatchesTheFormula) {
    // One step by hand: ω = 2 / 0.15, x = ω / 60.
    float velocity = 0.f;
    const float omega = 2.f / 0.15f;
    const float x = omega / 60.f;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = 0.f - 10.f;
    // The start velocity is 0, so its term drops out: temp = 13.333 * -10 / 60 = -2.222, and with
    // a decay of about 0.801 the first step lands near 0.21.
    const float temp = omega * change / 60.f;
    const float first = platform::SmoothDamp(0.f, 10.f, velocity, 0.15f, 1.f / 60.f);
    EXPECT_FLOAT_EQ(first, 10.f + (change + temp) * decay);
    EXPECT_FLOAT_EQ(velocity, -omega * temp * decay);

    Vector3 v3{};
    Vector3 at{0.f, 0.f, -10.f};
    float previous = 0.f;
    for (int i = 0; i < 120; ++i) {
        at = platform::SmoothDamp(at, Vector3{4.f, -3.f, -10.f}, v3, 0.15f, 1.f / 60.f);
        EXPECT_GE(at.x, previous) << "moves one way only";
        EXPECT_LE(at.x, 4.f) << "never passes the target";
        previous = at.x;
    }
    EXPECT_NEAR(at.x, 4.f, 1e-3f);
    EXPECT_NEAR(at.y, -3.f, 1e-3f);
    // z starts on its target, so not even rounding may move it.
    EXPECT_EQ(at.z, -10.f);

    Vector2 v2{1.f, 1.f};
    EXPECT_EQ(platform::SmoothDamp(Vector2{1.f, 2.f}, Vector2{5.f, 5.f}, v2, 0.15f, 0.f), (Vector2{1.f, 2.f}))
        << "a paused frame changes nothing";
    EXPECT_EQ(v2, (Vector2{1.f, 1.f}));
    float limited = 0.f;
    // At 2 units a second, 0.1 s allows 0.2 units, however far away the target is.
    EXPECT_LE(platform::SmoothDamp(0.f, 100.f, limited, 0.5f, 0.1f, 2.f), 0.2f + 1e-5f) << "speed limit";
}

}  // namespace
