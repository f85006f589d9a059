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
    std::optional<int32_t> expected;
};

TEST(NumberText, ParseInt32AcceptsTheInvariantNumberGrammar) {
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

TEST(NumberText, ParseSingleAcceptsInfinityAndNaNWords) {
    EXPECT_EQ(NumberText::ParseSingle("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberText::ParseSingle(" -Infinity\t"), -std::numeric_limits<float>::infinity());
    const std::optional<float> nan = NumberText::ParseSingle("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(NumberText, ParseSingleRoundsLongDecimalsToNearestFloat) {
    // 16777217 lies halfway between two floats; the even one wins.
    EXPECT_EQ(NumberText::ParseSingle("16777217"), 16777216.0f);
    EXPECT_EQ(NumberText::ParseSingle("0.1000000000000000055511151231257827"), 0.1f);
}

TEST(NumberText, LongDigitStringsParseAsTheirFullValue) {
    const std::string zeros(150, '0');
    EXPECT_EQ(NumberText::ParseInt32(zeros + "42"), 42) << "leading zeros";
    EXPECT_EQ(NumberText::ParseInt32("42." + zeros), 42) << "a zero fraction";
    EXPECT_EQ(NumberText::ParseInt32("1" + zeros + "e-150"), 1);
    EXPECT_EQ(NumberText::ParseInt32("42." + zeros + "1"), std::nullopt) << "a fraction past the kept digits";
    EXPECT_EQ(NumberText::ParseInt32("1" + zeros), std::nullopt);
    // Halfway between two floats the even one wins, but a digit far past the halfway point decides.
    EXPECT_EQ(NumberText::ParseSingle("16777217." + zeros), 16777216.0f);
    EXPECT_EQ(NumberText::ParseSingle("16777217." + zeros + "1"), 16777218.0f);
    EXPECT_EQ(NumberText::ParseSingle("-16777217." + zeros + "1e-3"), -16777.217f);
    EXPECT_EQ(NumberText::ParseSingle("0." + zeros + "5"), 0.0f) << "below the float range";
    EXPECT_EQ(NumberText::ParseSingle("3" + zeros), std::nullopt) << "above it";
}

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
    EXPECT_EQ(NumberText::Format(std::numeric_limits<int32_t>::min()), "-2147483648");
}

}  // namespace

namespace {

TEST(NumberText, FormatNRoundsHalvesAwayFromZeroAndGroupsThousands) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {99.9f, 1, "99.9"},
        {99.75, 1, "99.8"},
        {99.85, 1, "99.8"},  // 99.8499999…
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1234567.0, 0, "1,234,567"},
        {999.96, 1, "1,000.0"},
        {-0.04, 1, "0.0"},
        {-0.0, 0, "0"},
        {0.0, 1, "0.0"},
        {static_cast<double>(0.15f), 1, "0.2"},  // 0.1500000059…
        {static_cast<double>(0.35f), 1, "0.3"},  // 0.3499999940…
        {std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
        {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatN(c.value, c.decimals), c.expected) << c.value << " N" << c.decimals;
    }
}

}  // namespace
