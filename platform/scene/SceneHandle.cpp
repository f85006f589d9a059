/*
 * Looks the scene up through the current engine on each call and caches nothing, so handle 0, a
 * missing engine or an unloaded scene all read as null.
 */
#include "platform/scene/SceneHandle.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace platform {

Scene* SceneHandle::get() const {
    if (handle_ == 0) {
        return nullptr;
    }
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->FindScene(handle_) : nullptr;
}

bool SceneHandle::IsValid() const {
    return get() != nullptr;
}

std::string SceneHandle::name() const {
    const Scene* scene = get();
    return scene != nullptr ? scene->name() : std::string();
}

}  // namespace platform
