#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Outcome.h"

namespace OrvaneLib {

// Random texts of letters and digits, strong enough to serve as an account's whole key.
class RandomText {
public:
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Fills the bytes with unpredictable values; false when it cannot.
    using ByteSource = std::function<bool(std::span<std::uint8_t>)>;

    // `length` characters, each uniform over kAlphabet, from the system's cryptographic source unless
    // another is given. A negative length fails (Argument); a source that fails fails (IO).
    static Outcome<std::string> Generate(std::int32_t length, const ByteSource& source = {});

    // The character a random byte stands for. The 248 lowest bytes map onto the 62 characters four
    // each; the 8 highest have no character and are drawn again, so no character is favoured.
    static std::optional<char> CharacterOf(std::uint8_t byte);
};

}  // namespace OrvaneLib
