#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Navigation2D;

// Walks its object in a straight line towards a destination at `speed` world units per second of game
// (scaled) time, inside the walkable area. It moves in the physics phase of each frame, before the
// trigger checks, so a destination set in an Update is walked from the next frame on.
//
// The destination is clamped into the walkable area (see Navigation2D::AreaFor), so an unreachable point
// ends the walk at the nearest reachable one. An agent standing outside every area walks in along its
// way to the clamped destination; once inside it stays inside. The walk ends when the agent stands
// within `stoppingDistance` of the (clamped) destination: it never overshoots, so a destination nearer
// than one frame's step is reached in that frame. The arrival callback of that destination is then
// called once.
class NavAgent2D final : public Behaviour {
public:
    ~NavAgent2D() override;

    float speed = 1.f;
    float stoppingDistance = 0.f;

    // Starts a walk (a stopped agent walks again); onArrived (optional) is called once when it ends. A
    // walk that is replaced, reset, cut short by Warp or by switching the agent off drops its callback
    // uncalled.
    void SetDestination(Vector2 target, std::function<void()> onArrived = nullptr);
    // The last destination asked for, as given.
    std::optional<Vector2> destination() const { return destination_; }
    // A walk is under way (also while stopped).
    bool hasPath() const { return walking_; }
    void ResetPath();

    // A stopped agent keeps its walk and stands still until resumed or sent somewhere new.
    bool isStopped() const { return isStopped_; }
    void isStopped(bool value) { isStopped_ = value; }
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }

    // Distance left to the clamped destination; 0 without a walk.
    float remainingDistance() const;
    // Moves the agent at once to the position (clamped into the walkable area) and ends any walk.
    void Warp(Vector2 position);

    Vector2 position2D() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation2D;

    // One frame of walking over deltaTime seconds.
    void Advance(float deltaTime, const Navigation2D& navigation);
    std::optional<Vector2> Goal(const Navigation2D& navigation) const;
    void MoveTo(Vector2 position);
    void Arrive();

    std::optional<Vector2> destination_;
    std::function<void()> onArrived_;
    bool walking_ = false;
    bool isStopped_ = false;
    Navigation2D* system_ = nullptr;
};

}  // namespace platform
