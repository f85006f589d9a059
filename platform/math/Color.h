/*
 * Holds a colour as four floats, blends two colours channel by channel, and parses hexadecimal
 * text into one. The constructor and WithAlpha store what they are given, so keeping channels
 * within 0..1 is up to the caller. Parsing reports bad text through an empty optional.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// An RGBA colour with float channels in 0..1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return LerpUnclamped(from, to, t);
    }
    // With t outside 0..1 this extrapolates, so channels may leave their range: 0.2 towards 0.8 at
    // t = 1.5 gives 1.1.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); none for anything else.
    static std::optional<Color> FromHex(std::string_view text) {
        if (!text.empty() && text.front() == '#') {
            text.remove_prefix(1);
        }
        if (text.size() != 6 && text.size() != 8) {
            return std::nullopt;
        }
        // Returns -1 for a character that is not a hex digit, which the loop below turns into an
        // empty result. A second '#' is refused this way too.
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Alpha starts at 1, so six-digit text, which fills three channels, comes out opaque.
        float channels[4] = {1.f, 1.f, 1.f, 1.f};
        for (std::size_t i = 0; i < text.size() / 2; ++i) {
            const int hi = nibble(text[2 * i]);
            const int lo = nibble(text[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            // Dividing by 255 maps FF to exactly 1; 80 becomes 8 * 16 + 0 = 128, about 0.502.
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
};

}  // namespace platform
