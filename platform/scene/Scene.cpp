/*
 * Sets up a scene and lists its root objects as raw pointers, which the scene goes on owning.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex, std::int32_t handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

// Defined here because deleting the owned roots needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    return roots;
}

}  // namespace platform
