#pragma once

#include <mutex>
#include <string_view>

#include "framework/base/TypeName.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib::detail {

// Scene singletons exist only while the app plays; outside play (or with no engine) there are none.
bool SingletonsAvailable();

// A new root object named "(Singleton) " plus the full type name.
platform::GameObject& CreateSingletonObject(std::string_view fullTypeName);

// The find-or-create component singleton that SingletonMB<T>, Singleton<T> and Pattern::Singleton<T>
// share: the first access finds an active T in the loaded scenes or makes one on a new persistent object
// "(Singleton) <full name of T>". A found component keeps its object's name and scene.
//
// The instance is held as a weak handle: once its object is destroyed (with its scene, or when the engine
// shuts down) it counts as none and the next access finds or makes another. The lock is recursive like a
// monitor: a component's Awake may read its own accessor while the accessor is making it, and then finds
// the new component.
template <class T>
class ComponentSingleton : public platform::Behaviour {
public:
    // Null while the app is not playing.
    static T* Instance() {
        if (!SingletonsAvailable()) {
            return nullptr;
        }
        const std::lock_guard guard(_lock);
        if (T* existing = ExistingInstance()) {
            return existing;
        }
        return MakeInstance();
    }

    // The live instance without making one: the stored one, else an active T in the loaded scenes (which
    // Instance() would find too, so it is kept); null when there is none or the app is not playing. For
    // callers that act only while the manager exists.
    static T* ExistingInstance() {
        if (!SingletonsAvailable()) {
            return nullptr;
        }
        const std::lock_guard guard(_lock);
        if (T* live = _instance.get()) {
            return live;
        }
        _instance = platform::Object::FindFirstObjectByType<T>();
        return _instance.get();
    }

protected:
    ComponentSingleton() = default;

    // Under _lock: a T on a new persistent object "(Singleton) <full name of T>", which becomes the
    // instance.
    static T* MakeInstance() {
        platform::GameObject& object = CreateSingletonObject(FullTypeName<T>());
        _instance = object.AddComponent<T>();
        platform::Object::DontDestroyOnLoad(object);
        return _instance.get();
    }

    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace OrvaneLib::detail
