#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Collider2D;
class GameObject;

// One collider met by a ray. Valid for the frame of the query: keep a Ref to the collider to hold on.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;

    // The collider's object; null for an empty hit.
    GameObject* gameObject() const;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
