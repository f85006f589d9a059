/*
 * Checks how NumberText turns text into int32_t and float values and back into text. The parsing
 * tests expect std::nullopt for refused text, so a refusal can't be mistaken for a parsed zero.
 * The formatting tests compare whole strings, first for the plain form and then for the Pattern
 * forms with grouping, fixed decimals or padding. Boundary values show that rounding works on a
 * limited number of significant digits: seven for a float, fifteen for a double. The table rows
 * are independent, and a failing row prints its input while the later rows still run.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using platform::NumberText;

struct IntCase {
    const char* text;
    // Empty means that the text must be refused.
    std::optional<int32_t> expected;
};

// What counts is the value, not the spelling: "150e-1" is whole and gives 15, while "15.5" is
// refused. One sign is allowed, as a leading sign, a trailing minus or a pair of parentheses, so
// "-5-" and "(-5)" fail. Commas are skipped between the first digit and the point wherever they
// stand, so "1,,5,00" is 1500 but ",5" and "1.0,0" fail. A zero stays zero under a huge exponent.
TEST(NumberText, ParseInt32AcceptsTheInvariantNumberGrammar) {
    // The literals holding \xA4 are split before the 7 because a hex escape would otherwise take
    // the 7 as one more hex digit.
    const IntCase cases[] = {
        {"15", 15},
        {" \t15\r\n", 15},
        {"15.0", 15},
        {"15.", 15},
        {"1,500", 1500},
        {"1,,5,00", 1500},
        {"1.5e3", 1500},
        {"150e-1", 15},
        {"(5)", -5},
        {"5-", -5},
        {"+5", 5},
        {"-0", 0},
        {"0.000", 0},
        {"0e99999999", 0},
        {"\xC2\xA4"
         "7",
         7},
        {"7\xC2\xA4", 7},
        {"-\xC2\xA4"
         "7",
         -7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"15.5", std::nullopt},
        {"0.5", std::nullopt},
        {"0x0F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1e10", std::nullopt},
        {"abc", std::nullopt},
        {"--5", std::nullopt},
        {"-5-", std::nullopt},
        {"(-5)", std::nullopt},
        {"(5", std::nullopt},
        {"5)", std::nullopt},
        {",5", std::nullopt},
        {"1 5", std::nullopt},
        {"1.5.0", std::nullopt},
        {"5e", std::nullopt},
        {"5e+", std::nullopt},
        {".", std::nullopt},
        {"\xC2\xA4"
         "7\xC2\xA4",
         std::nullopt},
        {"1.0,0", std::nullopt},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(NumberText::ParseInt32(c.text), c.expected) << "text: [" << c.text << "]";
    }
}

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

// The two ends of the range differ: a value too small for a float becomes zero ("1e-50"), while
// one too large is refused ("1e39"). Exponents that don't fit 32 bits follow the same rule, so
// "1e-9999999999" is zero and "1e9999999999" gives nothing.
TEST(NumberText, ParseSingleTakesTheNearestValueAndRejectsOverflow) {
    const FloatCase cases[] = {
        {"1e-3", 0.001f},
        {"0.05", 0.05f},
        {"-2.5", -2.5f},
        {" 7 ", 7.0f},
        {"1,234.5", 1234.5f},
        {"(0.5)", -0.5f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},
        {"1e-9999999999", 0.0f},
        {".25", 0.25f},
        {"1e39", std::nullopt},
        {"3.5e38", std::nullopt},
        {"1e9999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0x1A", std::nullopt},
        {"infinity", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(NumberText::ParseSingle(c.text), c.expected) << "text: [" << c.text << "]";
    }
}

// The words are accepted in this spelling, with outer white space and a minus sign; the table
// above refuses "infinity" in lower case.
TEST(NumberText, ParseSingleAcceptsInfinityAndNaNWords) {
    EXPECT_EQ(NumberText::ParseSingle("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberText::ParseSingle(" -Infinity\t"), -std::numeric_limits<float>::infinity());
    const std::optional<float> nan = NumberText::ParseSingle("NaN");
    ASSERT_TRUE(nan.has_value());
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(NumberText, ParseSingleRoundsLongDecimalsToNearestFloat) {
    // 16777217 lies halfway between two floats; the even one wins.
    EXPECT_EQ(NumberText::ParseSingle("16777217"), 16777216.0f);
    // The digits past the float's precision must not push the result to a neighbouring float.
    EXPECT_EQ(NumberText::ParseSingle("0.1000000000000000055511151231257827"), 0.1f);
}

TEST(NumberText, LongDigitStringsParseAsTheirFullValue) {
    // Long enough that a parser with a limited digit buffer has to drop digits, yet must still
    // count their places.
    const std::string zeros(150, '0');
    EXPECT_EQ(NumberText::ParseInt32(zeros + "42"), 42) << "leading zeros";
    EXPECT_EQ(NumberText::ParseInt32("42." + zeros), 42) << "a zero fraction";
    // The number is 10^150 before the exponent brings it back to 1, so the range can be judged
    // only after the exponent is applied.
    EXPECT_EQ(NumberText::ParseInt32("1" + zeros + "e-150"), 1);
    // The last 1 makes the value fractional; dropping it silently would return 42.
    EXPECT_EQ(NumberText::ParseInt32("42." + zeros + "1"), std::nullopt) << "a fraction past the kept digits";
    EXPECT_EQ(NumberText::ParseInt32("1" + zeros), std::nullopt);
    // Halfway between two floats the even one wins, but a digit far past the halfway point decides.
    EXPECT_EQ(NumberText::ParseSingle("16777217." + zeros), 16777216.0f);
    // The trailing 1 lifts the value just above the halfway point, so the result is the upper
    // neighbour instead of the even one.
    EXPECT_EQ(NumberText::ParseSingle("16777217." + zeros + "1"), 16777218.0f);
    EXPECT_EQ(NumberText::ParseSingle("-16777217." + zeros + "1e-3"), -16777.217f);
    EXPECT_EQ(NumberText::ParseSingle("0." + zeros + "5"), 0.0f) << "below the float range";
    EXPECT_EQ(NumberText::ParseSingle("3" + zeros), std::nullopt) << "above it";
}

// Exponent form starts below 0.0001 and where the integer part needs more than seven digits:
// 1234567 stays plain, 12345678 becomes 1.234568E+07. Trailing zeros are dropped, the exponent has
// at least two digits, and negative zero loses its sign.
TEST(NumberText, FormatSingleWritesSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.05f, "0.05"},
        {1.0f, "1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {0.007f, "0.007"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {9999999.0f, "9999999"},
        {1e20f, "1E+20"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {0.021f, "0.021"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberText::Format(value), expected);
    }
}

TEST(NumberText, FormatInt32WritesPlainDecimal) {
    EXPECT_EQ(NumberText::Format(int32_t{0}), "0");
    EXPECT_EQ(NumberText::Format(int32_t{-1}), "-1");
    // The magnitude of this value doesn't fit int32_t, so negating it before writing the digits
    // would overflow.
    EXPECT_EQ(NumberText::Format(std::numeric_limits<int32_t>::min()), "-2147483648");
}

// The value is first brought to its seven significant digits, and those are then rounded to the
// pattern's decimals. 1.005f is stored slightly below 1.005, but its digits 1.005000 round up to
// 1.01. A carry may lengthen the number (9.96 gives 10.0), and a result of zero has no minus sign.
// TwoDigits pads but never cuts: 5 gives 05, 123 stays.
TEST(NumberText, FixedPatternsRoundHalfAwayFromZeroOnTheSignificantDigits) {
    using P = NumberText::Pattern;
    struct Case {
        float value;
        P pattern;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5f, P::N0, "1,235"},
        {-1234567.f, P::N0, "-1,234,567"},
        {999.5f, P::N0, "1,000"},
        {0.4f, P::N0, "0"},
        {-0.4f, P::N0, "0"},
        {1234.56f, P::N1, "1,234.6"},
        {0.f, P::N2, "0.00"},
        {1234.567f, P::N2, "1,234.57"},
        {0.125f, P::N2, "0.13"},
        {1234.56f, P::Fixed1, "1234.6"},
        {9.96f, P::Fixed1, "10.0"},
        {0.5f, P::Fixed2, "0.50"},
        {1.005f, P::Fixed2, "1.01"},  // 1.004999…: its seven digits are 1.005000
        {0.0004f, P::Fixed3, "0.000"},
        {0.0005f, P::Fixed3, "0.001"},
        {-2.0625f, P::Fixed3, "-2.063"},
        {5.f, P::TwoDigits, "05"},
        {59.5f, P::TwoDigits, "60"},
        {123.f, P::TwoDigits, "123"},
        {-5.f, P::TwoDigits, "-05"},
        {1234.5f, P::Whole, "1235"},
        {35.000004f, P::Whole, "35"},
        {std::numeric_limits<float>::quiet_NaN(), P::N0, "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.expected) << c.value;
    }
    // Doubles keep fifteen digits, whole numbers all of theirs.
    EXPECT_EQ(NumberText::Format(2.5, P::N0), "3");
    // Seven digits would already lose this fraction, so the double must not be narrowed to float
    // on the way.
    EXPECT_EQ(NumberText::Format(1234567.891, P::N2), "1,234,567.89");
    EXPECT_EQ(NumberText::Format(int32_t{7}, P::TwoDigits), "07");
    EXPECT_EQ(NumberText::Format(std::numeric_limits<int32_t>::min(), P::N0), "-2,147,483,648");
}

}  // namespace

namespace {

// A float widened to double keeps its binary error within fifteen digits. 0.35f becomes
// 0.349999994039536 and rounds to 0.3, although seven digits would read 0.3500000 and round to
// 0.4. Choosing the overload therefore changes the text.
TEST(NumberText, GroupedPatternsOfADoubleRoundOnFifteenSignificantDigits) {
    using P = NumberText::Pattern;
    struct Case {
        double value;
        P pattern;
        const char* expected;
    };
    const Case cases[] = {
        {99.9f, P::N1, "99.9"},
        {99.75, P::N1, "99.8"},
        {99.85, P::N1, "99.9"},  // 99.8499999… is 99.8500000000000 on fifteen digits
        {0.25, P::N1, "0.3"},
        {-0.25, P::N1, "-0.3"},
        {2.5, P::N0, "3"},
        {-2.5, P::N0, "-3"},
        {1234567.0, P::N0, "1,234,567"},
        {999.96, P::N1, "1,000.0"},
        {-0.04, P::N1, "0.0"},
        {-0.0, P::N0, "0"},
        {0.0, P::N1, "0.0"},
        {static_cast<double>(0.15f), P::N1, "0.2"},  // 0.150000005960464
        {static_cast<double>(0.35f), P::N1, "0.3"},  // 0.349999994039536
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.expected) << c.value;
    }
}

}  // namespace
