#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace OrvaneAsset {

// A popup's type, whose text form names its template. The application supplies the values, with a name
// or without one: `const PopupType PopupShop{0, "PopupShop"};` shows as "PopupShop", `PopupType{3}` as
// "3". Two types are the same when their values are.
struct PopupType {
    PopupType() = default;
    explicit PopupType(std::int32_t v) : value(v) {}
    PopupType(std::int32_t v, std::string n) : value(v), name(std::move(n)) {}

    std::int32_t value = 0;
    std::string name;  // empty: the value has no name

    std::string ToString() const { return name.empty() ? std::to_string(value) : name; }

    friend bool operator==(const PopupType& a, const PopupType& b) { return a.value == b.value; }
};

}  // namespace OrvaneAsset
