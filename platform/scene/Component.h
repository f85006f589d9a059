#pragma once

#include <cstddef>
#include <limits>

#include "platform/scene/Object.h"

namespace platform {

class Behaviour;
class GameObject;
class Transform;

// A part of a scene object. Components are made with GameObject::AddComponent and belong to their
// object; everyone else reaches them through Ref<T>.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool destroyRequested() const { return destroyRequested_; }

    static constexpr std::size_t kUnregistered = std::numeric_limits<std::size_t>::max();

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class Object;

    // Cheap type test for the frame loop, which walks behaviours only.
    virtual Behaviour* AsBehaviour() { return nullptr; }

    GameObject* owner_ = nullptr;
    std::size_t registryIndex_ = kUnregistered;
    std::size_t behaviourIndex_ =
        kUnregistered;  // kept here: a behaviour's own part is gone when it unregisters
    bool destroyRequested_ = false;
};

}  // namespace platform
