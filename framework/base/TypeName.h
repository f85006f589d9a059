#pragma once

#include <concepts>
#include <string_view>

namespace OrvaneLib {

// The full name of a type as the framework shows it, namespace included and dot-separated
// ("OrvaneLib.Managers", "World"). Names are declared, never taken from the compiler: a type gives
// `static constexpr std::string_view kTypeName`, or a specialisation of this trait names it from outside.
template <class T>
struct TypeName {
    static constexpr std::string_view full = T::kTypeName;
};

template <class T>
concept NamedType = requires {
    { TypeName<T>::full } -> std::convertible_to<std::string_view>;
};

template <NamedType T>
constexpr std::string_view FullTypeName() {
    return TypeName<T>::full;
}

// The name without its namespace: the part after the last dot.
template <NamedType T>
constexpr std::string_view SimpleTypeName() {
    constexpr std::string_view full = TypeName<T>::full;
    constexpr auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

}  // namespace OrvaneLib
