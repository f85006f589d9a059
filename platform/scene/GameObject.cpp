/*
 * Keeps the tree of scene objects: outside a move, each object sits in one sibling list, its
 * parent's or, without a parent, its scene's roots, and that list owns it. A move takes the object
 * out of one list and puts it into another, so parent_ and scene_ must still name the old list
 * when it is detached. Searches start at the scene roots and go down through VisitHierarchy or
 * FindChild. Changes of the active state and new components are passed to the current Engine.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Splits at the first slash: "a/b/c" returns "a" and leaves "b/c" in rest. With no slash, or
// nothing after it, rest is empty, which callers take as the end of the path.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

template <class Visit>
void VisitLoadedRoots(Visit&& visit) {
    Engine& engine = Engine::Current();
    std::vector<Scene*> scenes = engine.loadedScenes();
    scenes.push_back(&engine.persistentScene());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!visit(*root)) {
                return;
            }
        }
    }
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene, GameObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent), transform_(*this) {
    // activeSelf_ starts true, so the parent's state alone decides: an object made under an
    // inactive parent starts inactive in the hierarchy.
    activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
}

GameObject::~GameObject() {
    // Children and components go before the object they point back to.
    children_.Clear();
    // Components go last to first, so one added later is destroyed while those added before it
    // still exist.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    if (parent != nullptr) {
        auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), parent->scene_, parent));
        GameObject& ref = *child;
        parent->children_.PushBack(std::move(child));
        return ref;
    }
    Scene& scene = engine.SceneForNewRoots();
    auto root = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene, nullptr));
    GameObject& ref = *root;
    scene.roots_.PushBack(std::move(root));
    return ref;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view rest;
    const std::string_view first = FirstSegment(nameOrPath, rest);
    GameObject* found = nullptr;
    if (!rest.empty()) {
        VisitLoadedRoots([&](GameObject& root) {
            if (root.activeInHierarchy_ && root.name_ == first) {
                // FindChild ignores the active flags, so the object found is checked once more
                // after the walk. A root that lacks the rest of the path lets the search go on to
                // the next root.
                found = root.FindChild(rest);
            }
            return found == nullptr;
        });
        return found != nullptr && found->activeInHierarchy_ ? found : nullptr;
    }
    VisitLoadedRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& o) {
            if (o.name_ == nameOrPath) {
                found = const_cast<GameObject*>(&o);
            }
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitLoadedRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& o) {
            if (o.tag_ == tag) {
                found.push_back(const_cast<GameObject*>(&o));
            }
            return true;
        });
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

Scene* GameObject::scene() const {
    return scene_;
}

bool GameObject::persistent() const {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr && scene_ == &const_cast<Engine*>(engine)->persistentScene();
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) {
        list.push_back(child.get());
    }
    return list;
}

// The first child with a matching name decides: if the rest of the path is missing below it, later
// children of the same name are not tried.
GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    std::string_view rest;
    const std::string_view first = FirstSegment(nameOrPath, rest);
    for (const auto& child : children_) {
        if (child->name_ == first) {
            return rest.empty() ? child.get() : child->FindChild(rest);
        }
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Combines the object's own flag with its parent's state and stops when the result is unchanged.
// The flag is not written here: the Engine is given the object and the new value. An object with
// activeSelf_ true under an inactive parent comes out as false.
void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    Engine::Current().OnActiveInHierarchyChanged(*this, now);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    SiblingList& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    return siblings.Take(*this);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    children_.PushBack(std::move(child));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // IsChildOf also counts the object itself, so this refuses an object as its own parent as well
    // as a cycle, before anything has changed.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw std::invalid_argument("an object cannot become a child of its own descendant");
    }
    // World values are read while the old parent still applies; after the move they would be
    // computed from the new one.
    const Vector3 worldPosition = transform_.position();
    const float worldRotation = transform_.eulerZ();
    const Vector3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (newParent != nullptr) {
        newParent->AdoptChild(std::move(self));
    } else {
        parent_ = nullptr;
        scene_->roots_.PushBack(std::move(self));
    }
    if (worldPositionStays) {
        transform_.position(worldPosition);
        transform_.eulerZ(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->transform_.lossyScale() : Vector3::one();
        // Local scale is the world scale over the parent's, so 2 under a parent of 4 becomes 0.5.
        // A parent axis of 0 gives 0 instead of a division by zero.
        auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        transform_.localScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                               div(worldScale.z, parentScale.z)});
    }
    RefreshActiveInHierarchy();
}

std::size_t GameObject::GetSiblingIndex() const {
    const SiblingList& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    return siblings.IndexOf(*this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    SiblingList& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const std::size_t current = siblings.IndexOf(*this);
    index = std::min(index, siblings.size() - 1);
    if (index == current) {
        return;
    }
    // Take runs before Insert, so the index counts in the list without this object: moving A to 2
    // in A, B, C, D first leaves B, C, D, and the insertion then gives B, C, A, D.
    siblings.Insert(index, siblings.Take(*this));
}

void GameObject::SetAsLastSibling() {
    const SiblingList& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(siblings.size() - 1);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner and the list entry are in place before Register, so the Engine receives a
    // component that already knows its object.
    ref.owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().Register(ref);
}

std::unique_ptr<Component> GameObject::DetachComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> detached = std::move(*it);
    components_.erase(it);
    return detached;
}

}  // namespace platform
