#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Numbers as text, independent of the process locale.
//
// Parsing accepts the invariant culture's full number grammar: white space around the number, one
// sign before or after it or parentheses for a negative, a currency sign "¤" before or after, group
// separators "," after the first integer digit, a "." fraction and an exponent. A float also accepts
// "Infinity", "-Infinity" and "NaN".
//
// Formatting writes a float in the general form with at most 7 significant digits and no trailing
// zeros, switching to exponent notation ("1E-05", "1.234568E+07") when the decimal exponent is -5 or
// less, or 7 or more. Numbers are written in the invariant culture: "." as decimal point, "-" as minus.
class NumberText {
public:
    // Fails on a fraction that is not zero and on a value outside the 32-bit range.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    // Takes the nearest single-precision value; fails on a value beyond the single-precision range
    // rather than giving infinity. A value too small to hold becomes zero.
    static std::optional<float> ParseSingle(std::string_view text);

    static std::string Format(int32_t value);
    static std::string Format(float value);
    // The numeric format "N<decimals>" ("N0", "N1", …): the exact value rounded to that many decimals,
    // halves away from zero, "," between groups of three integer digits and "." before the decimals
    // ("12,345.7"). A value that rounds to zero has no minus sign; "NaN" and "Infinity" as Format writes
    // them. Decimals are clamped to 0…15.
    static std::string FormatN(double value, int decimals);
};

}  // namespace platform
