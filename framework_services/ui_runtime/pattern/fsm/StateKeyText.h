#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace OrvaneAsset {

// How an enumeration key appears in the state machines' log lines: its name when the enumeration's
// namespace offers `std::string ToString(T)`, otherwise its number (as an unnamed value shows).
template <class T>
requires std::is_enum_v<T> std::string StateKeyText(T key) {
    if constexpr (requires {
                      { ToString(key) } -> std::convertible_to<std::string>;
                  }) {
        return ToString(key);
    } else {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(key)));
    }
}

}  // namespace OrvaneAsset
