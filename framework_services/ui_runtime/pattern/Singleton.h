#pragma once

#include <mutex>
#include <string>

#include "framework/base/ComponentSingleton.h"
#include "framework/base/TypeName.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneAsset {

// The UI runtime's find-or-create component singleton: the framework's accessor, with its complaints in
// the log. Outside play it warns and gives none; when more than one T is loaded it reports the fault and
// uses the first one found rather than making another. A found T keeps its own lifetime; a T it makes
// lives on a persistent object "(Singleton) <full name of T>". A destroyed instance counts as none, so the
// next read finds or makes another.
template <class T>
class Singleton : public OrvaneLib::detail::ComponentSingleton<T> {
    using Base = OrvaneLib::detail::ComponentSingleton<T>;

public:
    static T* Instance() {
        if (!OrvaneLib::detail::SingletonsAvailable()) {
            platform::Log::Warning("[Singleton] Instance '" + std::string(OrvaneLib::FullTypeName<T>()) +
                                   "' already destroyed on application quit. Won't create again - returning "
                                   "null.");
            return nullptr;
        }
        const std::lock_guard guard(Base::_lock);
        if (T* live = Base::_instance.get()) {
            return live;
        }
        Base::_instance = platform::Object::FindFirstObjectByType<T>();
        if (platform::Object::FindObjectsByType<T>().size() > 1) {
            platform::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
            return Base::_instance.get();
        }
        if (T* found = Base::_instance.get()) {
            return found;
        }
        return Base::MakeInstance();
    }

protected:
    Singleton() = default;
};

}  // namespace OrvaneAsset
