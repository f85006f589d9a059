#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SiblingList.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and components.
// A scene owns its root objects, an object owns its children and components.
class GameObject final : public Object {
public:
    // A new empty object at the root of the active scene, or under the parent.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // The first active object with this name over the loaded scenes; a path "a/b/c" walks from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return children_.at(index); }
    std::vector<GameObject*> children() const;
    // A child by name, or a path "a/b" below this object.
    GameObject* FindChild(std::string_view nameOrPath) const;
    // Moves this object under a new parent (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&found](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    bool persistent() const;
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Object;
    friend class Scene;
    friend class SiblingList;

    GameObject(std::string name, Scene* scene, GameObject* parent);

    void Attach(std::unique_ptr<Component> component);
    // Visits this object and its descendants depth first while the visitor returns true.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (const auto& child : children_) {
            if (!child->VisitHierarchy(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }
    void RefreshActiveInHierarchy();
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<Component> DetachComponent(Component& component);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroyHooksRun_ = false;
    Scene* scene_;
    GameObject* parent_;
    Transform transform_;
    SiblingList children_;
    std::size_t siblingSlot_ = 0;  // in the list that owns this object
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
