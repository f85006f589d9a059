#pragma once

#include <optional>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Aabb2D.h"

namespace platform {

class Engine;
class NavAgent2D;
class WalkableArea2D;

// Moves the navigation agents each frame in the navigation phase (before the trigger checks), on scaled
// time, and knows the walkable areas. Agents move in the order they were enabled.
class Navigation2D final : public EngineSystem {
public:
    explicit Navigation2D(Engine& engine);
    ~Navigation2D() override;
    Navigation2D(const Navigation2D&) = delete;
    Navigation2D& operator=(const Navigation2D&) = delete;

    static Navigation2D& Current();

    void Step(FramePhase phase) override;

    // The rectangle used when no walkable area object takes part; none: agents walk unbounded.
    std::optional<Aabb2D> defaultArea;

    // The walkable rectangle for an agent at the point: the first area (in enable order) that holds it,
    // else the nearest area, else defaultArea.
    std::optional<Aabb2D> AreaFor(Vector2 point) const;

    const std::vector<NavAgent2D*>& agents() const { return agents_; }

private:
    friend class NavAgent2D;
    friend class WalkableArea2D;

    void Add(NavAgent2D& agent);
    void Remove(NavAgent2D& agent);
    void Add(WalkableArea2D& area);
    void Remove(WalkableArea2D& area);
    template <class T>
    void Enlist(std::vector<T*>& list, T& item);
    template <class T>
    void Delist(std::vector<T*>& list, T& item);

    Engine& engine_;
    std::vector<NavAgent2D*> agents_;
    std::vector<WalkableArea2D*> areas_;
    std::vector<NavAgent2D*> stepping_;  // scratch: the agents at the start of a step
};

}  // namespace platform
