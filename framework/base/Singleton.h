#pragma once

#include <mutex>

#include "framework/base/ComponentSingleton.h"

namespace OrvaneLib {

// The base of the game-wide managers (World, MgrData, …): like SingletonMB<T>, and it also forgets its
// instance in the destroy hook, at the moment the stored object is destroyed.
template <class T>
class Singleton : public detail::ComponentSingleton<T> {
protected:
    Singleton() = default;

    // Forgets the instance when it is this very object; another object of T leaves it alone. An override
    // calls this one.
    void OnDestroy() override {
        const std::lock_guard guard(Singleton::_lock);
        if (Singleton::_instance.get() == this) {
            Singleton::_instance.reset();
        }
    }
};

}  // namespace OrvaneLib
