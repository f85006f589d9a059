/*
 * Reaches the hit object through the collider, so an empty hit yields null.
 */
#include "platform/physics2d/RaycastHit2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

GameObject* RaycastHit2D::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace platform
