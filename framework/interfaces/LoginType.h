#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneLib {

// The sign-in provider; stored by name as the linked login type.
enum class LoginType : std::int32_t { Google = 0, Apple = 1, Guest = 2, Toss = 3 };

inline constexpr std::array<LoginType, 4> kLoginTypes = {LoginType::Google, LoginType::Apple,
                                                         LoginType::Guest, LoginType::Toss};

// "Google", "Apple", "Guest" or "Toss"; a value the enumeration does not name is written as its number.
inline std::string LoginTypeName(LoginType value) {
    switch (value) {
        case LoginType::Google:
            return "Google";
        case LoginType::Apple:
            return "Apple";
        case LoginType::Guest:
            return "Guest";
        case LoginType::Toss:
            return "Toss";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

// The login type a text names exactly; nothing for any other text (numbers included).
inline std::optional<LoginType> ParseLoginType(std::string_view name) {
    for (const LoginType type : kLoginTypes) {
        if (LoginTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace OrvaneLib
