#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics2d/Aabb2D.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Navigation2D;

// A walkable rectangle for the navigation agents, taking part while it is enabled and its object is
// active (a scene switches areas by switching their objects). Centred on the object's position plus the
// offset, sized by size times the object's scale; it stays axis-aligned whatever the object's rotation.
class WalkableArea2D final : public Behaviour {
public:
    ~WalkableArea2D() override;

    Vector2 offset;
    Vector2 size{10.f, 10.f};

    Aabb2D rect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation2D;
    Navigation2D* system_ = nullptr;
};

}  // namespace platform
