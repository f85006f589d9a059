#include "platform/physics2d/RaycastHit2D.h"

#include "platform/GameObject.h"
#include "platform/physics2d/Collider2D.h"

namespace platform {

GameObject* RaycastHit2D::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace platform
