/*
 * Enters the collider in Physics2D on enable and takes it out on disable or destruction; Remove
 * clears system_, so whichever comes second does nothing.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/Engine.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

Collider2D::~Collider2D() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

int Collider2D::layer() const {
    return gameObject().layer();
}

void Collider2D::OnEnable() {
    Engine::Current().System<Physics2D>().Add(*this);
}

void Collider2D::OnDisable() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

}  // namespace platform
