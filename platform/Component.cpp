/*
 * Takes a destroyed component out of the current engine's registry, if still registered, and
 * forwards transform() to its owner.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

Component::~Component() {
    if (registryIndex_ != kUnregistered) {
        if (Engine* engine = Engine::TryCurrent()) {
            engine->Unregister(*this);
        }
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace platform
