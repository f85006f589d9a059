#include "platform/scene/Object.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ResourceName.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> gNextInstanceId{0};
}

Object::Object() : anchor_(std::make_shared<const int>(0)), instanceId_(++gNextInstanceId) {}

Object::~Object() = default;

void Object::Destroy(GameObject& object) {
    Engine::Current().RequestDestroy(object);
}
void Object::Destroy(Component& component) {
    Engine::Current().RequestDestroy(component);
}
void Object::Destroy(GameObject* object) {
    if (object != nullptr) {
        Destroy(*object);
    }
}

void Object::Destroy(GameObject& object, float delaySeconds) {
    // Not a number counts as no delay, like a negative one.
    if (!(delaySeconds > 0.f)) {
        Destroy(object);
        return;
    }
    const double delayNs = std::min(static_cast<double>(delaySeconds) * 1e9, 1e18);
    Engine::Current().RequestDestroyAfter(object, static_cast<std::int64_t>(delayNs));
}

void Object::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    Engine& engine = Engine::Current();
    Scene& persistent = engine.persistentScene();
    if (root->scene_ == &persistent) {
        return;
    }
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    root->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

GameObject* Object::Instantiate(std::string_view templatePath, GameObject* parent) {
    Engine& engine = Engine::Current();
    const TemplateRegistry::Factory* factory = engine.templates().Find(templatePath);
    if (factory == nullptr) {
        Log::Error("[Resources] No template at \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    const std::string_view baseName = ResourceBaseName(templatePath);
    engine.BeginBuild();
    GameObject& root = GameObject::Create(std::string(baseName), parent);
    std::optional<std::string> failure;
    try {
        (*factory)(root);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (failure) {
        // A half-built copy is never woken: it goes, unseen, at the end of the frame.
        root.SetActive(false);
        engine.EndBuild();
        Destroy(root);
        Log::Error("[Resources] The template \"" + std::string(templatePath) + "\" failed: " + *failure);
        return nullptr;
    }
    root.name(root.name() + "(Clone)");
    engine.EndBuild();
    return &root;
}

GameObject* Object::Instantiate(std::string_view templatePath, Vector3 position, float rotationZ) {
    GameObject* made = Instantiate(templatePath);
    if (made != nullptr) {
        made->transform().position(position);
        made->transform().eulerZ(rotationZ);
    }
    return made;
}

Component* Object::FindFirstComponent(bool (*matches)(const Component&)) {
    for (Component* c : Engine::Current().components_) {
        if (c != nullptr && c->owner_->activeInHierarchy() && matches(*c)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Component*> Object::FindComponents(bool (*matches)(const Component&)) {
    std::vector<Component*> found;
    for (Component* c : Engine::Current().components_) {
        if (c != nullptr && c->owner_->activeInHierarchy() && matches(*c)) {
            found.push_back(c);
        }
    }
    return found;
}

}  // namespace platform
