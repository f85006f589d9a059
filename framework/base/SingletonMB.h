#pragma once

#include "framework/base/ComponentSingleton.h"

namespace OrvaneLib {

// The base of the framework managers: one component of T for the whole run, found in the loaded scenes
// or made on a persistent object on first access (see detail::ComponentSingleton). T derives from
// SingletonMB<T> and names itself (see TypeName.h).
template <class T>
class SingletonMB : public detail::ComponentSingleton<T> {
protected:
    SingletonMB() = default;
};

}  // namespace OrvaneLib
