/*
 * Takes a component out of the engine's registry on destruction and reaches the transform through
 * the owning object.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

Component::~Component() {
    if (registryIndex_ != kUnregistered) {
        // Components may be destroyed when no engine is current; unregistering is then skipped.
        if (Engine* engine = Engine::TryCurrent()) {
            engine->Unregister(*this);
        }
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace platform
