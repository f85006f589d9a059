#include "platform/scene/Object.h"

#include <atomic>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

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
    persistent.roots_.PushBack(std::move(owned));
}

GameObject* Object::Instantiate(std::string_view templatePath, GameObject* parent) {
    Engine& engine = Engine::Current();
    const TemplateRegistry::Factory* factory = engine.templates().Find(templatePath);
    if (factory == nullptr) {
        Log::Error("[Resources] No template at \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    const auto slash = templatePath.rfind('/');
    const std::string_view baseName =
        slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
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
