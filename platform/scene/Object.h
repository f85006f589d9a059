#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/TemplateRegistry.h"

namespace platform {

class Component;
class GameObject;
class ObjectTemplate;

// The base of everything that lives in a scene: it gives each object an identity and the anchor that
// Ref<T> handles watch, and the static operations of the object model (destroy, find, instantiate).
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> lifeAnchor() const { return anchor_; }
    std::uint64_t GetInstanceID() const { return instanceId_; }

    // Destruction takes effect at the end of the current frame, children first.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void Destroy(GameObject* object);
    // Destroys the object once delaySeconds of game (scaled) time have passed, at the end of the first
    // frame that reaches them; a delay of 0 or less is a plain Destroy. A game at time scale 0 keeps it.
    static void Destroy(GameObject& object, float delaySeconds);

    // Moves a root object (or the root of the given one) into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // The first component of type T on an object active in the hierarchy, over every loaded scene, in
    // creation order; null when there is none.
    template <class T>
    static T* FindFirstObjectByType();
    template <class T>
    static std::vector<T*> FindObjectsByType();

    // Runs the template registered under the resource path and places its new root under the parent
    // (or at the root of the active scene) with the template's local placement. Null when no template has
    // that path.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // The same, with the new root at a world position and a world rotation (degrees about z, the only
    // rotation transforms have here) under the parent.
    static GameObject* Instantiate(std::string_view templatePath, Vector3 position, float rotation,
                                   GameObject* parent = nullptr);
    // Copies of a loaded template, placed as above; null when the template fails.
    static GameObject* Instantiate(const ObjectTemplate& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, float rotation,
                                   GameObject* parent = nullptr);

protected:
    Object();

private:
    struct WorldPlacement {
        Vector3 position;
        float rotation = 0.f;
    };
    static GameObject* InstantiateNamed(std::string_view templatePath,
                                        std::optional<WorldPlacement> placement, GameObject* parent);
    static GameObject* Build(std::string_view label, std::string name,
                             const TemplateRegistry::Factory& factory,
                             std::optional<WorldPlacement> placement, GameObject* parent);
    static Component* FindFirstComponent(bool (*matches)(const Component&));
    static std::vector<Component*> FindComponents(bool (*matches)(const Component&));

    std::shared_ptr<const int> anchor_;
    std::uint64_t instanceId_;
};

template <class T>
T* Object::FindFirstObjectByType() {
    return dynamic_cast<T*>(
        FindFirstComponent([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}

template <class T>
std::vector<T*> Object::FindObjectsByType() {
    std::vector<T*> found;
    for (Component* c :
         FindComponents([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; })) {
        found.push_back(dynamic_cast<T*>(c));
    }
    return found;
}

}  // namespace platform
