/*
 * Gives each object its id and life anchor and carries out the static operations through the
 * current Engine. Destroying only files a request there. The forms of Instantiate lead to Build,
 * which creates the root, runs the template's factory on it between BeginBuild and EndBuild, and
 * then either applies the placement and name or discards the copy. The component searches walk the
 * Engine's own component list rather than the scene tree.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ResourceName.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> gNextInstanceId{0};
}

// Ids start at 1, and the atomic counter keeps them unique across threads. The anchor is a member
// of this base, so it expires only after the derived destructor has run: until then Ref handles
// still count the object as alive.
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
    // Seconds become nanoseconds, so 2.5 gives 2500000000. The cap of 1e18 keeps huge or infinite
    // delays within the range of a 64-bit integer, outside which the cast would be undefined.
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
    // Detaching comes first: it looks in the roots of the scene that scene_ names, and the next
    // line changes scene_.
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    root->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

GameObject* Object::Instantiate(std::string_view templatePath, GameObject* parent) {
    return InstantiateNamed(templatePath, std::nullopt, parent);
}

GameObject* Object::Instantiate(std::string_view templatePath, Vector3 position, float rotation,
                                GameObject* parent) {
    return InstantiateNamed(templatePath, WorldPlacement{position, rotation}, parent);
}

GameObject* Object::Instantiate(const ObjectTemplate& original, GameObject* parent) {
    return Build(original.name(), original.name(), original.build(), std::nullopt, parent);
}

GameObject* Object::Instantiate(const ObjectTemplate& original, Vector3 position, float rotation,
                                GameObject* parent) {
    return Build(original.name(), original.name(), original.build(), WorldPlacement{position, rotation},
                 parent);
}

GameObject* Object::InstantiateNamed(std::string_view templatePath, std::optional<WorldPlacement> placement,
                                     GameObject* parent) {
    const TemplateRegistry::Factory* factory = Engine::Current().templates().Find(templatePath);
    if (factory == nullptr) {
        Log::Error("[Resources] No template at \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    const std::string_view baseName = ResourceBaseName(templatePath);
    return Build(templatePath, std::string(baseName), *factory, placement, parent);
}

GameObject* Object::Build(std::string_view label, std::string name, const TemplateRegistry::Factory& factory,
                          std::optional<WorldPlacement> placement, GameObject* parent) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject& root = GameObject::Create(std::move(name), parent);
    std::optional<std::string> failure;
    try {
        factory(root);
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
        Log::Error("[Resources] The template \"" + std::string(label) + "\" failed: " + *failure);
        return nullptr;
    }
    if (placement) {
        // The placement wins over the template's own, and its first hooks already see it.
        root.transform().position(placement->position);
        root.transform().eulerZ(placement->rotation);
    }
    // Added after the factory has run, so a name the template set itself is kept: "Boss" becomes
    // "Boss(Clone)".
    root.name(root.name() + "(Clone)");
    engine.EndBuild();
    return &root;
}

// Takes a plain function pointer, so the templates in the header can pass a lambda without
// captures while the walk over the Engine's list stays here. Null entries in that list are
// skipped.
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
