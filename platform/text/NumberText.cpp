/*
 * Turns number text into int32_t or float values and formats such values back into text, without
 * consulting a locale. Parsing first tries std::from_chars on the plain form; text that does not
 * fit goes through ScanNumber, which also accepts signs on either side, parentheses for negatives,
 * group commas, the currency sign and exponents. The scan yields a DecimalNumber of decimal digits
 * and a power of ten, from which ParseInt32 computes an exact integer and ParseSingle builds a
 * normalised string for from_chars. Formatting goes the other way: fmt prints a fixed count of
 * significant digits in scientific form, and the code here places the point, zeros, commas and
 * sign itself. Parsing failures come back as an empty optional.
 */
#include "platform/text/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // "¤"
// Beyond these decimal orders a value certainly overflows or underflows a float; stopping there keeps
// a cell with a huge exponent from building a huge digit string.
constexpr int64_t kOverflowOrder = 40;
// Here the order is digitCount + exponent, so a value of order n lies in [10^(n-1), 10^n). Below
// order -50 it is under 10^-51, far less than half the smallest float above zero.
constexpr int64_t kUnderflowOrder = -50;
// ScanExponent saturates here, so a long run of exponent digits cannot overflow int64_t.
constexpr int64_t kExponentCap = 1'000'000;

bool IsNumberSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Enough significant digits to round any decimal to the nearest float: a value halfway between two
// floats has at most 113 of them, so the first kKeptDigits digits and whether any later one is not zero
// decide the rounding as all the digits would. An int needs only its first 10.
constexpr std::size_t kKeptDigits = 120;

// A scanned number: value = D x 10^exponent, where D is the integer of its significant digits (those
// after leading zeros; none is zero), of which the first kKeptDigits are kept. Scanning allocates nothing.
struct DecimalNumber {
    bool negative = false;
    // Left uninitialised on purpose of cost is not implied by the type: read it through
    // keptDigits(), which stops at keptCount.
    std::array<char, kKeptDigits> kept;  // the first keptCount are set
    std::size_t keptCount = 0;
    // Counts the significant digits seen, including those past kKeptDigits, so the magnitude stays
    // right when digits are dropped. It is 0 exactly when the number is zero.
    std::size_t digitCount = 0;
    bool droppedNonZero = false;
    int64_t exponent = 0;

    // Leading zeros are skipped on both sides of the point; the caller still has to lower the
    // exponent for zeros in the fraction. "0.05" therefore becomes the digit 5 with exponent -2.
    void AddDigit(char c) {
        if (digitCount == 0 && c == '0') {
            return;
        }
        if (keptCount < kept.size()) {
            kept[keptCount++] = c;
        } else if (c != '0') {
            droppedNonZero = true;
        }
        ++digitCount;
    }
    // The view points into this object's own array, so it must not outlive the DecimalNumber.
    std::string_view keptDigits() const { return {kept.data(), keptCount}; }
};

// A cursor over the text that never moves past its end. The Take methods consume input only on a
// match, which lets ScanNumber try alternatives one after another.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Peek(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool PeekDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    bool PeekAt(std::size_t offset, bool (*test)(char)) const {
        return pos_ + offset < text_.size() && test(text_[pos_ + offset]);
    }
    // Does no bounds check: call it only after a Peek has shown that a character is there.
    char Next() { return text_[pos_++]; }
    bool Take(char c) {
        if (!Peek(c)) {
            return false;
        }
        ++pos_;
        return true;
    }
    // The sign is two bytes in UTF-8, so both are compared and skipped together. The substr call
    // relies on pos_ never exceeding the text's size, since it would throw otherwise.
    bool TakeCurrencySign() {
        if (text_.substr(pos_, kCurrencySign.size()) != kCurrencySign) {
            return false;
        }
        pos_ += kCurrencySign.size();
        return true;
    }
    // Leaves `negative` untouched when there is no sign, so a failed attempt cannot undo a sign
    // read earlier.
    bool TakeSign(bool& negative) {
        if (!Peek('+') && !Peek('-')) {
            return false;
        }
        negative = Next() == '-';
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsSignChar(char c) {
    return c == '+' || c == '-';
}

// Digits with group separators, an optional fraction; false when no digit was seen.
bool ScanMantissa(NumberScanner& scanner, DecimalNumber& number) {
    bool anyDigit = false;
    for (;;) {
        if (scanner.PeekDigit()) {
            number.AddDigit(scanner.Next());
            // Tracked apart from digitCount, which stays 0 for "0" or "0.00" although digits were
            // read.
            anyDigit = true;
        } else if (anyDigit && scanner.Peek(',')) {
            // Commas are skipped wherever they stand after the first integer digit, without
            // checking groups of three: "1,2,3" reads as 123. In the fraction a comma ends the
            // mantissa, and ScanNumber then rejects the text.
            scanner.Next();
        } else {
            break;
        }
    }
    if (scanner.Take('.')) {
        while (scanner.PeekDigit()) {
            number.AddDigit(scanner.Next());
            anyDigit = true;
            // Runs for each fraction digit, even a zero that AddDigit ignores, because each one
            // shifts the point by a place.
            --number.exponent;
        }
    }
    return anyDigit;
}

// "e" or "E", an optional sign and at least one digit; left unread when incomplete.
void ScanExponent(NumberScanner& scanner, DecimalNumber& number) {
    if (!scanner.Peek('e') && !scanner.Peek('E')) {
        return;
    }
    // Looks ahead before consuming anything. In "5e" or "5e+" the "e" stays unread, and ScanNumber
    // fails because it is not at the end of the text.
    const bool hasSign = scanner.PeekAt(1, IsSignChar);
    if (!scanner.PeekAt(hasSign ? 2 : 1, IsDigit)) {
        return;
    }
    scanner.Next();
    bool negative = false;
    scanner.TakeSign(negative);
    int64_t value = 0;
    while (scanner.PeekDigit()) {
        value = std::min<int64_t>(value * 10 + (scanner.Next() - '0'), kExponentCap);
    }
    // Added to what the fraction already subtracted: "1.5e3" has digits 15 and exponent -1 + 3 =
    // 2, which is 1500.
    number.exponent += negative ? -value : value;
}

std::optional<DecimalNumber> ScanNumber(std::string_view raw) {
    NumberScanner scanner(TrimNumberSpace(raw));
    DecimalNumber number;
    bool sign = false;
    bool parenthesis = false;
    bool currency = false;
    // Prefixes may come in either order, each at most once, and a sign and a parenthesis exclude
    // each other. Space is trimmed only at the ends of the text, so "- 5" is rejected.
    for (;;) {
        if (!sign && !parenthesis && scanner.TakeSign(number.negative)) {
            sign = true;
        } else if (!sign && !parenthesis && scanner.Take('(')) {
            parenthesis = true;
        } else if (!currency && scanner.TakeCurrencySign()) {
            currency = true;
        } else {
            break;
        }
    }
    if (!ScanMantissa(scanner, number)) {
        return std::nullopt;
    }
    ScanExponent(scanner, number);
    bool closed = false;
    // The same flags carry over from the prefix loop, so "5-" is -5 but "-5-" leaves its last sign
    // unread and fails. A currency sign is likewise accepted on one side only.
    for (;;) {
        if (!sign && !parenthesis && scanner.TakeSign(number.negative)) {
            sign = true;
        } else if (parenthesis && !closed && scanner.Take(')')) {
            closed = true;
        } else if (!currency && scanner.TakeCurrencySign()) {
            currency = true;
        } else {
            break;
        }
    }
    // Rejects leftover characters as well as an opening parenthesis that was never closed.
    if (!scanner.AtEnd() || parenthesis != closed) {
        return std::nullopt;
    }
    if (parenthesis) {
        number.negative = true;
    }
    return number;
}

// "-?[0-9]*(.[0-9]*)?" with a digit: the form of nearly every number in the data tables, which
// std::from_chars reads as the full grammar would.
bool IsPlainDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Without this, "", "-" and "." would pass as numbers.
    return digit;
}

// Succeeds only if from_chars consumes the whole text and the value is in range. An empty result
// therefore does not tell malformed text from an out-of-range number; callers fall back to the
// full scan for that.
template <typename T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The words are matched exactly, including case, once surrounding space is trimmed.
std::optional<float> SpecialFloat(std::string_view text) {
    const std::string_view trimmed = TrimNumberSpace(text);
    if (trimmed == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (trimmed == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    if (trimmed == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return std::nullopt;
}

// Keeps at least one digit so the notation functions have a first digit to print.
std::string StripTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

// digits (d1 d2 ...) at decimal exponent `exponent` of d1, written without an exponent.
std::string FixedNotation(const std::string& digits, int exponent) {
    std::string text;
    // The first digit stands at 10^exponent, so -exponent - 1 zeros follow the point: digits "15"
    // with exponent -2 give "0.015".
    if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Too few digits to reach the units place, so zeros fill up: "15" with exponent 3 gives
    // "1500".
    if (digits.size() <= integerDigits) {
        text.append(digits).append(integerDigits - digits.size(), '0');
        return text;
    }
    text.append(digits, 0, integerDigits).append(1, '.').append(digits, integerDigits, std::string::npos);
    return text;
}

std::string ExponentNotation(const std::string& digits, int exponent) {
    std::string text(1, digits.front());
    if (digits.size() > 1) {
        text.append(1, '.').append(digits, 1, std::string::npos);
    }
    // The exponent always has a sign and at least two digits: "15" with exponent 7 gives
    // "1.5E+07".
    text.append(fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent)));
    return text;
}

struct PatternShape {
    int decimals;
    bool grouped;
    int minIntegerDigits;
};

PatternShape ShapeOf(NumberText::Pattern pattern) {
    switch (pattern) {
        case NumberText::Pattern::N0:
            return {0, true, 1};
        case NumberText::Pattern::N1:
            return {1, true, 1};
        case NumberText::Pattern::N2:
            return {2, true, 1};
        case NumberText::Pattern::Fixed1:
            return {1, false, 1};
        case NumberText::Pattern::Fixed2:
            return {2, false, 1};
        case NumberText::Pattern::Fixed3:
            return {3, false, 1};
        case NumberText::Pattern::TwoDigits:
            return {0, false, 2};
        case NumberText::Pattern::Whole:
            return {0, false, 1};
    }
    // Reached only for a value outside the listed enumerators, which is then formatted like Whole.
    return {0, false, 1};
}

// Expects bare digits without a sign. A comma goes in where the number of digits left is a
// multiple of three, except at the start: "1234567" gives "1,234,567".
std::string GroupThousands(const std::string& integer) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            text += ',';
        }
        text += integer[i];
    }
    return text;
}

// |value| in the pattern, rounded half away from zero on its first `significant` digits.
std::string FormatPattern(double value, int significant, NumberText::Pattern pattern) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const PatternShape shape = ShapeOf(pattern);
    // The digits d1 d2 … of |value| = 0.d1d2… × 10^order.
    std::string digits;
    int order = 0;
    // Zero keeps empty digits and order 0; the padding below supplies its zeros.
    if (value != 0.0) {
        // Rounding to `significant` digits first hides binary noise: the double 1.005 is stored
        // slightly low, but its 15 digits are 100500000000000, so two decimals give "1.01".
        const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
        const std::size_t mark = scientific.find('e');
        // Skips the point at index 1, which is there only if `significant` is at least 2.
        digits = scientific.substr(0, 1) + scientific.substr(2, mark - 2);
        // One more than the printed exponent, because here the point stands before the first
        // digit: 1234.5 prints as 1.234500e+03 and has order 4.
        order = std::stoi(scientific.substr(mark + 1)) + 1;
    }
    // Keep the digits down to the pattern's last decimal place, rounding on the first one dropped.
    const int keep = order + shape.decimals;
    // The value is below a tenth of the last place shown, so it rounds to zero: 0.001 with one
    // decimal has order -2 and keep -1.
    if (keep < 0) {
        digits.clear();
    } else if (static_cast<std::size_t>(keep) < digits.size()) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = digits.size();
            // Carries through trailing nines. For 9.99 with one decimal, "99" becomes "00", gains
            // a leading 1 and raises the order to 2, giving "10.0". With keep 0 nothing is left to
            // increment, so 0.5 without decimals becomes "1" the same way.
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++order;
            } else {
                ++digits[i - 1];
            }
        }
    }
    // Place the kept digits: `order` of them before the point, padded with zeros on both sides.
    const int integerCount = std::max(order, 0);
    // A negative order needs zeros between the point and the first digit: 0.05 has order -1, so
    // "5" becomes "05", all of it fraction at two decimals.
    std::string all = std::string(static_cast<std::size_t>(std::max(-order, 0)), '0') + digits;
    all.resize(static_cast<std::size_t>(integerCount + shape.decimals), '0');
    std::string integer = all.substr(0, static_cast<std::size_t>(integerCount));
    const std::string fraction = all.substr(static_cast<std::size_t>(integerCount));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    // Values below 1 have an empty integer part here; this padding supplies the 0 in "0.05" and
    // turns 7 into "07" for TwoDigits.
    if (integer.size() < static_cast<std::size_t>(shape.minIntegerDigits)) {
        integer.insert(0, static_cast<std::size_t>(shape.minIntegerDigits) - integer.size(), '0');
    }
    std::string text = shape.grouped ? GroupThousands(integer) : integer;
    if (!fraction.empty()) {
        text.append(1, '.').append(fraction);
    }
    // Tested on the rounded digits, so -0.04 with one decimal prints "0.0" and not "-0.0".
    const bool zero = all.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? std::string(1, '-').append(text) : text;
}

}  // namespace

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) {
    // The int32_t limits have ten digits. Any ten-digit number also fits int64_t, so the
    // arithmetic below cannot overflow before the range check.
    constexpr std::size_t kMaxDigits = 10;
    // "-?[0-9]+" within range; anything else takes the full grammar.
    if (std::optional<int32_t> plain = ReadWhole<int32_t>(text)) {
        return plain;
    }
    const std::optional<DecimalNumber> number = ScanNumber(text);
    if (!number) {
        return std::nullopt;
    }
    // Must come before the exponent tests, which would reject a zero such as "0.00" or "0e50".
    if (number->digitCount == 0) {
        return 0;
    }
    std::string_view digits = number->keptDigits();
    int64_t scale = 1;
    if (number->exponent < 0) {
        // The fraction's digits must all be zero.
        const auto fractionDigits = static_cast<uint64_t>(-number->exponent);
        // No digit lies left of the point and the number is not zero, as in "0.5", so it cannot be
        // whole.
        if (fractionDigits >= number->digitCount) {
            return std::nullopt;
        }
        const std::size_t integerDigits = number->digitCount - static_cast<std::size_t>(fractionDigits);
        // The digit limit also ensures that the integer digits are among the kept ones.
        // droppedNonZero covers fraction digits beyond them. "1.50e1" has digits 150 and exponent
        // -1: two integer digits and a zero fraction, hence 15.
        if (integerDigits > kMaxDigits || number->droppedNonZero ||
            digits.find_first_not_of('0', integerDigits) != std::string_view::npos) {
            return std::nullopt;
        }
        digits = digits.substr(0, integerDigits);
    } else {
        // The sum is the count of integer digits, so it bounds both the digits converted and the
        // loop below: "12e3" has 2 + 3 = 5.
        if (number->digitCount + static_cast<uint64_t>(number->exponent) > kMaxDigits) {
            return std::nullopt;
        }
        for (int64_t i = 0; i < number->exponent; ++i) {
            scale *= 10;
        }
    }
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    value *= scale;
    if (number->negative) {
        value = -value;
    }
    // Checked after the sign is applied, because -2147483648 is valid while 2147483648 is not.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<float> NumberText::ParseSingle(std::string_view text) {
    if (IsPlainDecimal(text)) {
        // An out-of-range result falls through to the scan, which separates overflow (no value)
        // from underflow (a signed zero).
        if (std::optional<float> plain = ReadWhole<float>(text); plain && std::isfinite(*plain)) {
            return plain;
        }
    }
    if (std::optional<float> special = SpecialFloat(text)) {
        return special;
    }
    const std::optional<DecimalNumber> number = ScanNumber(text);
    if (!number) {
        return std::nullopt;
    }
    const float zero = number->negative ? -0.0f : 0.0f;
    if (number->digitCount == 0) {
        return zero;
    }
    // For "123.4" this is 4 - 1 = 3: the value lies between 100 and 1000.
    const int64_t order = static_cast<int64_t>(number->digitCount) + number->exponent;
    if (order > kOverflowOrder) {
        return std::nullopt;
    }
    if (order < kUnderflowOrder) {
        return zero;
    }
    // "-<kept digits>[1]e<exponent>": a dropped digit that is not zero stands as a last 1, which
    // rounds the same way.
    std::array<char, kKeptDigits + 32> normal{};
    char* out = normal.data();
    if (number->negative) {
        *out++ = '-';
    }
    const std::string_view kept = number->keptDigits();
    out = std::copy(kept.begin(), kept.end(), out);
    // Each dropped digit still counts as a power of ten. Appending the extra 1 below fills one of
    // those places, so the exponent then goes down by one.
    int64_t exponent = number->exponent + static_cast<int64_t>(number->digitCount - kept.size());
    if (number->droppedNonZero) {
        *out++ = '1';
        --exponent;
    }
    *out++ = 'e';
    // The order checks above hold the exponent to at most four characters, so it fits the 32 spare
    // characters along with the sign, the extra digit and the "e".
    out = std::to_chars(out, normal.data() + normal.size(), exponent).ptr;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(normal.data(), out, value);
    // from_chars reports overflow and underflow with the same error and leaves `value` unchanged;
    // the sign of the order tells them apart.
    if (error == std::errc::result_out_of_range) {
        return order > 0 ? std::nullopt : std::optional<float>(zero);
    }
    if (error != std::errc() || end != out || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

std::string NumberText::Format(int32_t value) {
    return fmt::format("{}", value);
}

std::string NumberText::Format(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Also true for negative zero, which therefore prints without its sign.
    if (value == 0.0f) {
        return "0";
    }
    // Seven correctly rounded significant digits: "d.dddddde±x".
    const std::string scientific = fmt::format("{:.6e}", static_cast<double>(std::fabs(value)));
    const std::size_t mark = scientific.find('e');
    // Removes the point and the padding zeros: 1.5 prints as 1.500000e+00 and leaves "15".
    const std::string digits = StripTrailingZeros(scientific.substr(0, 1) + scientific.substr(2, mark - 2));
    const int exponent = std::stoi(scientific.substr(mark + 1));
    // Fixed notation covers exponents -4 to 6: 0.0001 and 1234567 print in full, 0.00001 as
    // "1E-05" and 10000000 as "1E+07". Seven digits do not always parse back to the same float:
    // 16777216 prints as "1.677722E+07".
    const std::string body = exponent <= -5 || exponent >= 7 ? ExponentNotation(digits, exponent)
                                                             : FixedNotation(digits, exponent);
    return value < 0 ? std::string(1, '-').append(body) : body;
}

std::string NumberText::Format(float value, Pattern pattern) {
    // Digits past the seventh become zeros, whatever the pattern: 1234567.875 in N2 gives
    // "1,234,568.00".
    return FormatPattern(value, 7, pattern);
}

std::string NumberText::Format(double value, Pattern pattern) {
    // Fifteen significant digits are as many as a double can hold for any decimal, so rounding to
    // them drops representation error but no digit of such an input.
    return FormatPattern(value, 15, pattern);
}

}  // namespace platform
