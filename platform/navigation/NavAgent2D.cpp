/*
 * Moves an agent in a straight line to its destination, one Advance per step, and reports the
 * arrival. SetDestination starts a walk, Advance clamps the destination to the area around the
 * agent's present position and moves it, and Arrive ends the walk and runs the callback. Enabling
 * registers the agent with Navigation2D; disabling and destruction remove it while system_ is set.
 */
#include "platform/navigation/NavAgent2D.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GuardedCall.h"
#include "platform/navigation/Navigation2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

NavAgent2D::~NavAgent2D() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

void NavAgent2D::SetDestination(Vector2 target, std::function<void()> onArrived) {
    destination_ = target;
    onArrived_ = std::move(onArrived);
    walking_ = true;
    isStopped_ = false;
}

// The callback is dropped uncalled, but destination_ stays, so walking_ and not the destination
// tells whether a walk is under way.
void NavAgent2D::ResetPath() {
    walking_ = false;
    onArrived_ = nullptr;
}

float NavAgent2D::remainingDistance() const {
    if (!walking_) {
        return 0.f;
    }
    const auto goal = Goal(Engine::Current().System<Navigation2D>());
    return goal ? Vector2::Distance(*goal, position2D()) : 0.f;
}

void NavAgent2D::Warp(Vector2 position) {
    const auto area = Engine::Current().System<Navigation2D>().AreaFor(position);
    // Where no area is found for the position, it is taken as given.
    MoveTo(area ? area->ClosestPoint(position) : position);
    ResetPath();
}

Vector2 NavAgent2D::position2D() const {
    return transform().position().xy();
}

void NavAgent2D::OnEnable() {
    Engine::Current().System<Navigation2D>().Add(*this);
}

// Switching the agent off ends its walk, as a pooled object put away should not walk on when reused.
void NavAgent2D::OnDisable() {
    ResetPath();
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

// Worked out anew on each call, since the area depends on where the agent stands now.
std::optional<Vector2> NavAgent2D::Goal(const Navigation2D& navigation) const {
    if (!destination_) {
        return std::nullopt;
    }
    const auto area = navigation.AreaFor(position2D());
    return area ? area->ClosestPoint(*destination_) : *destination_;
}

void NavAgent2D::Advance(float deltaTime, const Navigation2D& navigation) {
    // SetDestination fills destination_ before it sets walking_, so the dereferences below have a
    // value once this check passes.
    if (!walking_ || isStopped_) {
        return;
    }
    const Vector2 here = position2D();
    const auto area = navigation.AreaFor(here);
    const Vector2 goal = area ? area->ClosestPoint(*destination_) : *destination_;
    const Vector2 toGoal = goal - here;
    const float distance = toGoal.magnitude();
    const float stop = std::max(stoppingDistance, 0.f);
    // This also catches a distance of zero, which would otherwise be divided by below.
    if (distance <= stop) {
        Arrive();
        return;
    }
    const Vector2 direction = toGoal / distance;
    const float step = std::max(speed, 0.f) * deltaTime;
    // Compares the step with the way left to the stopping circle, not to the goal itself. With
    // distance 5, stop 1 and step 4.5, the way left is 4, so the agent is put 1 short of the goal
    // and arrives.
    if (step >= distance - stop) {
        MoveTo(stop == 0.f ? goal : goal - direction * stop);
        Arrive();
        return;
    }
    Vector2 next = here + direction * step;
    // Clamping applies just to an agent already inside. One walking in from outside would
    // otherwise jump to the area's edge on its first step.
    if (area && area->Contains(here)) {
        next = area->ClosestPoint(next);
    }
    MoveTo(next);
}

void NavAgent2D::MoveTo(Vector2 position) {
    const Vector3 now = transform().position();
    // Navigation is flat, so the object's depth is carried over unchanged.
    transform().position({position.x, position.y, now.z});
}

void NavAgent2D::Arrive() {
    walking_ = false;
    // The walk is closed and the callback moved out before it is called, so the callback may
    // itself call SetDestination: the new walk and its callback are then not wiped afterwards.
    std::function<void()> callback = std::exchange(onArrived_, nullptr);
    if (!callback) {
        return;
    }
    GuardedCall([this] { return "[Navigation2D] The arrival callback of \"" + gameObject().name() + "\""; },
                callback);
}

}  // namespace platform
