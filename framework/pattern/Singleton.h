#pragma once

#include "framework/base/ComponentSingleton.h"

namespace OrvaneLib::Pattern {

// The singleton base of the popup runtime: the same find-or-create component singleton as
// OrvaneLib::SingletonMB<T>.
template <class T>
class Singleton : public detail::ComponentSingleton<T> {
protected:
    Singleton() = default;
};

}  // namespace OrvaneLib::Pattern
