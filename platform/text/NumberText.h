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
//
// The fixed patterns round half away from zero on the number's significant digits (7 for a float, as
// the general form has them, 15 for a double), so 0.125f writes "0.13" and 2.5 "3"; a number that rounds
// to zero writes no minus.
class NumberText {
public:
    enum class Pattern {
        N0,         // "N0": whole, thousands grouped with ",": "1,235"
        N1,         // "N1": "1,234.6"
        N2,         // "N2": "1,234.57"
        Fixed1,     // "0.0": "1234.6"
        Fixed2,     // "0.00": "0.50"
        Fixed3,     // "0.000": "0.125"
        TwoDigits,  // "00": whole, at least two digits: "05"
        Whole,      // "0": whole, not grouped: "1235"
    };

    // Fails on a fraction that is not zero and on a value outside the 32-bit range.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    // Takes the nearest single-precision value; fails on a value beyond the single-precision range
    // rather than giving infinity. A value too small to hold becomes zero.
    static std::optional<float> ParseSingle(std::string_view text);

    static std::string Format(int32_t value);
    static std::string Format(float value);
    static std::string Format(float value, Pattern pattern);
    static std::string Format(double value, Pattern pattern);
    static std::string Format(int32_t value, Pattern pattern) {
        return Format(static_cast<double>(value), pattern);
    }
};

}  // namespace platform
