/*
 * Steps the engine with a Rigidbody2D on an object and compares the motion with hand-worked
 * values, then drives a box through a wall and a trigger to see which contacts are reported.
 * Velocities and impulses are set between steps, and the results are read from the transform and
 * from the names that the Contacts receiver gathers. The expected numbers depend on a step of one
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CollisionReceiver2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/SmoothedFrameTime.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Rigidbody2D;

// Writes the other object's name for each contact that begins.
class Contacts : public platform::Behaviour, public platform::CollisionReceiver2D {
public:
    std::vector<std::string> met;

    void OnCollisionEnter2D(platform::Collider2D& other) override {
        met.push_back(other.gameObject().name());
    }
};

class Rigidbody2DTest : public campz::test::EngineFixture {
protected:
    static GameObject& Box(const char* name, platform::Vector3 at, bool trigger = false) {
        GameObject& object = GameObject::Create(name);
        object.transform().position(at);
        object.AddComponent<platform::BoxCollider2D>().isTrigger = trigger;
        return object;
    }
    static constexpr float kStep = 1.f / 60.f;
};

TEST_F(Rigidbody2DTest, ABodyMovesByItsVelocityUnderScaledGravityAndSpinsByItsImpulses) {
    GameObject& object = GameObject::Create("Crate");
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    body.gravityScale = 0.5f;
    body.mass = 2.f;
    body.AddImpulse({4.f, 0.f});
    // Impulse divided by mass: 4 / 2 = 2, applied at once without a step.
    EXPECT_EQ(body.velocity.x, 2.f);
    body.AddTorqueImpulse(-0.1f);
    // Angular velocity is in degrees per second: -0.1 radians is -5.7296 degrees.
    EXPECT_NEAR(body.angularVelocity, -5.7296f, 1e-3f);
    engine().Step();
    EXPECT_NEAR(body.velocity.y, -9.81f * 0.5f * kStep, 1e-5f);
    const platform::Vector3 at = object.transform().position();
    EXPECT_NEAR(at.x, 2.f * kStep, 1e-5f);
    // Gravity changes the velocity first and the position then moves by the new value: -0.08175 /
    // 60, about -0.00136. Moving by the old velocity would leave y at 0.
    EXPECT_NEAR(at.y, body.velocity.y * kStep, 1e-6f);
    EXPECT_NEAR(object.transform().eulerZ(), body.angularVelocity * kStep, 1e-4f);

    // Switched off, it stays where it is.
    body.enabled(false);
    engine().RunFrames(10);
    EXPECT_EQ(object.transform().position().x, at.x);
    // A steady frame rate reads its own frame time, smoothed or not.
    EXPECT_FLOAT_EQ(platform::SmoothedFrameTime::smoothDeltaTime(), kStep);
}

TEST_F(Rigidbody2DTest, AContactIsReportedOnceWhenItBeginsWithTheOtherObjectAndNeverForATrigger) {
    GameObject& object = Box("Ball", {0.f, 0.f, 0.f});
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    body.gravityScale = 0.f;
    Contacts& contacts = object.AddComponent<Contacts>();
    // Overlaps the ball from the start, so it would be the first name in the list if triggers
    // counted as contacts.
    Box("Zone", {0.f, 0.f, 0.f}, true);
    Box("Wall", {3.f, 0.f, 0.f});
    body.velocity = {60.f, 0.f};  // one unit a frame
    engine().RunFrames(4);
    // The wall spans 2.5 to 3.5 and the ball's box 0.5 on each side: they touch from x 2 to 4.
    EXPECT_EQ(contacts.met, std::vector<std::string>{"Wall"});
    // Velocity alone takes the ball to x = 8, clear of the wall. Six frames back bring it to x =
    // 2, so the contact has ended and begins a second time.
    engine().RunFrames(4);
    body.velocity = {-60.f, 0.f};
    engine().RunFrames(6);
    EXPECT_EQ(contacts.met, (std::vector<std::string>{"Wall", "Wall"}));
}

}  // namespace
