#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class Component;
class GameObject;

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
    // (or at the root of the active scene). Null when no template has that path.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // The same at the root of the active scene, its new root placed at the world position and turned to
    // the rotation (degrees about z).
    static GameObject* Instantiate(std::string_view templatePath, Vector3 position, float rotationZ);

protected:
    Object();

private:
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
