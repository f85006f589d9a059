#pragma once

#include <string>

#include "framework/Helper.h"
#include "framework/base/ObjectBaseMB.h"
#include "framework/base/TypeName.h"
#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {

// An ObjectBaseMB with one persistent instance: Instance makes "@<simple name of T>" when there is no
// live one (it does not look in the scene first). T derives from SingletonObjectBaseMB<T> and names
// itself (see TypeName.h).
template <class T>
class SingletonObjectBaseMB : public ObjectBaseMB {
public:
    // Lets ObjectBaseMB::Create find this base from any class below it.
    using SingletonObjectBaseSelf = T;

    // A flag for subclasses to raise once set up; the destroy hook lowers it.
    static inline bool IsInit = false;

    // Null only when no engine runs.
    static T* Instance() {
        if (T* live = _instance.get()) {
            return live;
        }
        if (platform::Engine::TryCurrent() == nullptr) {
            return nullptr;
        }
        platform::GameObject& object = Helper::CreateEmptySceneObject("@" + std::string(SimpleTypeName<T>()));
        _instance = object.AddComponent<T>();
        platform::Object::DontDestroyOnLoad(object);
        return _instance.get();
    }

protected:
    SingletonObjectBaseMB() = default;

    void OnDestroyEx() override {
        IsInit = false;
        ObjectBaseMB::OnDestroyEx();
    }

private:
    friend class ObjectBaseMB;
    static inline platform::Ref<T> _instance;
};

}  // namespace OrvaneLib
