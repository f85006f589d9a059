/*
 * Pins the text and colour that ResourceSummaryText gives camp counters. The calls depend on their
 * arguments alone, so tables of inputs and exact strings cover the limits without a fixture.
 * Warnings are colour tags round the number itself, while balances and counters hand back a Color.
 */
#include <gtest/gtest.h>

#include <string>

#include "camp/rules/ResourceSummaryText.h"

namespace {

using S = ResourceSummaryText;

TEST(ResourceSummaryTextTest, TheHealthyCountIsRedUnlessStrictlyMoreThanHalfAreHealthy) {
    struct Case {
        int healthy;
        int total;
        const char* shown;
    };
    // 3 of 6 is exactly half and stays red; 0 of 0 is red too, since 0 is not more than half of 0.
    const Case cases[] = {
        {3, 6, "<color=#CB0018>3</color>/6"}, {4, 6, "4/6"},
        {0, 0, "<color=#CB0018>0</color>/0"}, {1, 1, "1/1"},
        {0, 1, "<color=#CB0018>0</color>/1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S::Survivors(c.healthy, c.total), c.shown) << c.healthy << "/" << c.total;
    }
}

TEST(ResourceSummaryTextTest, AStockIsGroupedAndRedWhileItLastsThreeDaysOrLess) {
    struct Case {
        int count;
        int days;
        const char* shown;
    };
    // A day count of -9999 leaves the number plain, so testing only for three days or less would
    // colour it wrongly.
    const Case cases[] = {
        {1234, 2, "<color=#CB0018>1,234</color>"}, {1234, -9999, "1,234"}, {0, 0, "<color=#CB0018>0</color>"},
        {50, 3, "<color=#CB0018>50</color>"},      {50, 4, "50"},          {1234567, 10, "1,234,567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S::Stock(c.count, c.days), c.shown) << c.count << " for " << c.days;
    }
}

TEST(ResourceSummaryTextTest, ALossShowsItsMinusInRedAndAnythingElseAPlusInGreen) {
    const platform::Color red{207.f / 255.f, 4.f / 255.f, 39.f / 255.f};
    const platform::Color green{82.f / 255.f, 174.f / 255.f, 60.f / 255.f};
    const S::Balance loss = S::Total(5, 12);
    EXPECT_EQ(loss.text, "-7");
    EXPECT_EQ(loss.colour, red);
    const S::Balance even = S::Total(9, 9);
    EXPECT_EQ(even.text, "+0");
    EXPECT_EQ(even.colour, green);
    EXPECT_EQ(S::Total(20, 5).text, "+15");
    EXPECT_EQ(S::CounterColour(0), (platform::Color{1.f, 0.f, 0.f}));
    // Zero is red but -3 is white, so the test is not "zero or less".
    EXPECT_EQ(S::CounterColour(-3), platform::Color::white());
}

}  // namespace
