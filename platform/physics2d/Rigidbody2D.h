#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A minimal moving body: its object's position follows a velocity under gravity and its z angle a spin,
// integrated on game time at each physics step while the body is enabled on an active object. Nothing
// pushes back: bodies pass through each other and through the ground. What it touches is found with the
// overlap tests: when a solid (non-trigger) collider of its object starts to overlap a solid collider of
// another object, every CollisionReceiver2D on the body's object hears of it once, until they part.
class Rigidbody2D : public Behaviour {
public:
    static constexpr Vector2 kGravity{0.f, -9.81f};

    Vector2 velocity;
    // Degrees per second about the screen axis, counter-clockwise.
    float angularVelocity = 0.f;
    float gravityScale = 1.f;
    // Both at least a small positive amount when used.
    float mass = 1.f;
    float inertia = 1.f;

    // A change of momentum at once: velocity += impulse / mass.
    void AddImpulse(Vector2 impulse);
    // A change of angular momentum at once (in radian units): the spin changes by impulse / inertia.
    void AddTorqueImpulse(float impulse);

    // The physics step's work; Bodies2D calls them.
    void Integrate(float deltaTime);
    void ReportContacts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The registration ids of the colliders touched as of the last step.
    std::vector<std::uint64_t> touching_;
};

}  // namespace platform
