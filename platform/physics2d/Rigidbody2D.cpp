/*
 * Moves a body by its velocity and spin, and tells receivers on its object about newly touched
 * colliders. Impulses change velocity and spin at once, and Integrate turns those into movement on
 * the next step. ReportContacts compares this step's touches with touching_, which carries the
 * registration ids from one step to the next.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <numbers>

#include "platform/physics2d/Bodies2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/CollisionReceiver2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

constexpr float kSmallest = 1e-4f;
// Spin is kept in degrees, so a torque impulse of 1 on inertia 1 adds about 57.3 degrees per
// second.
constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;

bool Solid(const Collider2D& collider) {
    return collider.registered() && !collider.isTrigger;
}

}  // namespace

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    velocity = velocity + impulse * (1.f / std::max(mass, kSmallest));
}

void Rigidbody2D::AddTorqueImpulse(float impulse) {
    angularVelocity += impulse / std::max(inertia, kSmallest) * kDegreesPerRadian;
}

void Rigidbody2D::Integrate(float deltaTime) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(deltaTime > 0.f)) {
        return;
    }
    // Velocity changes first and the move uses the new value: from rest, 0.02 s gives -0.1962 and
    // a drop of 0.003924.
    velocity = velocity + kGravity * (gravityScale * deltaTime);
    Transform& place = transform();
    place.position(place.position() + Vector3{velocity.x * deltaTime, velocity.y * deltaTime, 0.f});
    place.eulerZ(place.eulerZ() + angularVelocity * deltaTime);
}

void Rigidbody2D::ReportContacts() {
    std::vector<std::uint64_t> now;
    std::vector<Ref<Collider2D>> entered;
    const std::vector<Collider2D*> mine = gameObject().GetComponents<Collider2D>();
    for (Collider2D* other : Physics2D::Current().colliders()) {
        if (other == nullptr || !Solid(*other) || &other->gameObject() == &gameObject()) {
            continue;
        }
        const bool touches = std::any_of(mine.begin(), mine.end(), [other](const Collider2D* own) {
            return Solid(*own) && Shape2D::Overlap(own->worldShape(), other->worldShape());
        });
        if (!touches) {
            continue;
        }
        now.push_back(other->registrationId());
        if (std::find(touching_.begin(), touching_.end(), other->registrationId()) == touching_.end()) {
            // Held as a Ref because a receiver called earlier may destroy this collider.
            entered.emplace_back(*other);
        }
    }
    // Stored before the receivers run, so an OnDisable during a call clears the new list and
    // nothing refills it.
    touching_ = std::move(now);
    for (const Ref<Collider2D>& other : entered) {
        for (CollisionReceiver2D* receiver : gameObject().GetComponents<CollisionReceiver2D>()) {
            if (other.alive()) {
                receiver->OnCollisionEnter2D(*other);
            }
        }
    }
}

void Rigidbody2D::OnEnable() {
    Bodies2D::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    touching_.clear();
    Bodies2D::Current().Remove(*this);
}

}  // namespace platform
