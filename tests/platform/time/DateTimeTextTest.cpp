/*
 * Checks the text side of DateTime: formatting by pattern, exact parsing by pattern, free parsing
 * of ISO-like text, and the styles that turn a parsed zone into a Kind. The parser first yields a
 * bare clock time with an optional offset; DateTime::TryParse and TryParseExact then apply the
 * zone and the styles to get the final value. The patterns and the two fixed zones are shared by
 * the tests. The last test joins both directions by formatting values and reading them back. Ticks
 * and Kind are mostly compared separately, because equality ignores the Kind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/DateTimeFormatter.h"
#include "platform/time/DateTimeParser.h"
#include "platform/time/TimeZone.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeParser;
using platform::DateTimeStyles;
using platform::FixedTimeZone;
using platform::ParsedDateTime;
using platform::TimeSpan;

const FixedTimeZone kSeoul(TimeSpan::FromHours(9));
// The offset is fixed, so summer dates use -05:00 too.
const FixedTimeZone kNewYork(TimeSpan::FromHours(-5));

// F takes up to seven fraction digits and may find none at all, and K takes a Z, an offset or
// nothing.
constexpr const char* kIsoPattern = "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK";
constexpr const char* kPlainPattern = "yyyy-MM-dd HH:mm:ss";
// Unlike F, the three f demand exactly three fraction digits, and zzz demands an offset.
constexpr const char* kGmtPattern = "yyyy-MM-dd HH:mm:ss.fff 'GMT'zzz";

// The fraction is given in ticks of 100 nanoseconds, so 1'230'000 is 0.123 seconds. It's added
// after construction because the constructor takes nothing finer than milliseconds.
DateTime At(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks = 0,
            DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime(year, month, day, hour, minute, second, kind).AddTicks(fractionTicks);
}

// Lower-case f keeps trailing zeros, while F drops them, along with the point before it if no
// digit is left: "ss.FFF" gives "05". A single letter is a standard pattern, so a lone custom
// letter needs a percent sign in front. Quotes and backslashes protect literal letters. K writes Z
// for UTC, the offset for local time and nothing for an unspecified value.
TEST(DateTimeFormat, WritesThePatternsTheGameUses) {
    const DateTime utc = At(2024, 5, 1, 9, 30, 5, 1'234'567, DateTimeKind::Utc);
    const DateTime local = At(2024, 5, 1, 9, 30, 5, 1'230'000, DateTimeKind::Local);
    const DateTime plain = At(2024, 5, 1, 9, 30, 5);
    struct Case {
        DateTime value;
        const char* pattern;
        // Null selects the Format overload without a zone, which is enough when the pattern writes
        // no offset or the value needs no zone to know it.
        const FixedTimeZone* zone;
        const char* expected;
    };
    const Case cases[] = {
        {At(2024, 5, 1, 9, 30, 0, 0, DateTimeKind::Utc), "o", nullptr, "2024-05-01T09:30:00.0000000Z"},
        {utc, "o", nullptr, "2024-05-01T09:30:05.1234567Z"},
        {plain, "O", nullptr, "2024-05-01T09:30:05.0000000"},
        {local, "o", &kSeoul, "2024-05-01T09:30:05.1230000+09:00"},
        {local, "o", &kNewYork, "2024-05-01T09:30:05.1230000-05:00"},
        {utc, kGmtPattern, nullptr, "2024-05-01 09:30:05.123 GMT+00:00"},
        {local, kGmtPattern, &kSeoul, "2024-05-01 09:30:05.123 GMT+09:00"},
        {utc, kPlainPattern, nullptr, "2024-05-01 09:30:05"},
        {utc, "yyyy-MM-dd HH:mm' UTC'", nullptr, "2024-05-01 09:30 UTC"},
        {local, "[HH:mm:ss]", nullptr, "[09:30:05]"},
        {plain, "s", nullptr, "2024-05-01T09:30:05"},
        {plain, "u", nullptr, "2024-05-01 09:30:05Z"},
        {plain, "yyyy.MM.dd", nullptr, "2024.05.01"},
        {plain, "yyyy년 M월 d일", nullptr, "2024년 5월 1일"},
        {plain, "M/d/yy h:mm tt", nullptr, "5/1/24 9:30 AM"},
        {At(2024, 5, 1, 0, 5, 0), "h:mm t", nullptr, "12:05 A"},
        {At(2024, 5, 1, 13, 5, 0), "hh tt", nullptr, "01 PM"},
        {plain, "ddd, dd MMM yyyy", nullptr, "Wed, 01 May 2024"},
        {plain, "dddd d MMMM", nullptr, "Wednesday 1 May"},
        {plain, "ss.FFF", nullptr, "05"},
        {local, "ss.FFF", nullptr, "05.123"},
        {At(2024, 5, 1, 0, 0, 0, 1'200'000), "ss.FFFFFFF|fff", nullptr, "00.12|120"},
        {At(2005, 1, 1, 0, 0, 0), "y yy yyy yyyyy", nullptr, "5 05 2005 02005"},
        {At(5, 1, 1, 0, 0, 0), "yyyy", nullptr, "0005"},
        {local, "z zz zzz K", &kNewYork, "-5 -05 -05:00 -05:00"},
        {plain, "'K='K", nullptr, "K="},
        {plain, "\\y\\e\\a\\r %d \"it's\"", nullptr, "year 1 it's"},
        {plain, "g", nullptr, ""},  // one letter is a standard pattern; "g" is not supported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::string text =
            c.zone != nullptr ? c.value.Format(c.pattern, *c.zone) : c.value.Format(c.pattern);
        EXPECT_EQ(text, c.expected);
    }
    // With an explicit offset even K writes it, although the value is unspecified and K would
    // otherwise stay empty.
    EXPECT_EQ(*platform::DateTimeFormatter::FormatWithOffset(plain, TimeSpan(5, 30, 0), "HH:mm zzz|K"),
              "09:30 +05:30|+05:30");
}

TEST(DateTimeFormat, MalformedPatternsAndMissingZonesGiveNothing) {
    const DateTime local = At(2024, 5, 1, 9, 30, 5, 0, DateTimeKind::Local);
    // In turn: no pattern, an unknown letter, an open quote, a backslash with nothing after it, a
    // percent sign with no letter to apply to, two of them, and more than seven fraction digits.
    for (const char* pattern : {"", "q", "'unterminated", "yyyy\\", "%", "%%", "ss.ffffffff"}) {
        EXPECT_FALSE(local.TryFormat(pattern, kSeoul)) << pattern;
        // Format can't report the failure and gives empty text, so callers that must tell the two
        // apart need TryFormat.
        EXPECT_EQ(local.Format(pattern, kSeoul), "") << pattern;
    }
    // The offset of a local or unspecified value needs a zone.
    EXPECT_FALSE(local.TryFormat("o"));
    EXPECT_FALSE(DateTime(2024, 5, 1).TryFormat("zzz"));
    // An unspecified value takes the zone's offset as if it were local.
    EXPECT_EQ(DateTime(2024, 5, 1).Format("zzz", kSeoul), "+09:00");
}

// The clock is what the text says, not shifted by the offset, and its Kind stays unspecified. Date
// fields missing from the pattern default to 1. Two-digit years fall in two centuries: 24 is 2024
// and 99 is 1999. The hour 12 am is 0, so "12:30 am" is 00:30.
TEST(DateTimeParseExact, ReadsWhatThePatternSays) {
    struct Case {
        const char* text;
        const char* pattern;
        DateTime clock;
        std::optional<TimeSpan> offset;
        // Tells a written Z from a numeric offset, which the zero offset alone could not do.
        bool utcDesignator;
    };
    const Case cases[] = {
        {"2024-05-01T09:30:00Z", kIsoPattern, At(2024, 5, 1, 9, 30, 0), TimeSpan::Zero, true},
        {"2024-05-01T09:30:00.1234567+09:00", kIsoPattern, At(2024, 5, 1, 9, 30, 0, 1'234'567),
         TimeSpan::FromHours(9), false},
        {"2024-05-01T09:30:00.5-0530", kIsoPattern, At(2024, 5, 1, 9, 30, 0, 5'000'000), -TimeSpan(5, 30, 0),
         false},
        {"2024-05-01T09:30:00", kIsoPattern, At(2024, 5, 1, 9, 30, 0), std::nullopt, false},
        {"2024-05-01 09:30:00", kPlainPattern, At(2024, 5, 1, 9, 30, 0), std::nullopt, false},
        {"2024-05-01 09:30:00.123 GMT+09:00", kGmtPattern, At(2024, 5, 1, 9, 30, 0, 1'230'000),
         TimeSpan::FromHours(9), false},
        {"2024-05-01T09:30:00.0000001Z", "o", At(2024, 5, 1, 9, 30, 0, 1), TimeSpan::Zero, true},
        {"2024-05-01T09:30:00.0000000", "o", At(2024, 5, 1, 9, 30, 0), std::nullopt, false},
        {"1/5/24 1:05 PM", "M/d/yy h:mm tt", At(2024, 1, 5, 13, 5, 0), std::nullopt, false},
        {"12:30 am 99", "hh:mm tt yy", At(1999, 1, 1, 0, 30, 0), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ParsedDateTime> parsed = DateTimeParser::ParseExact(c.text, c.pattern);
        // Stops the test here, since the lines below read through the optional.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->clock.Ticks(), c.clock.Ticks());
        EXPECT_EQ(parsed->clock.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(parsed->offset, c.offset);
        EXPECT_EQ(parsed->utcDesignator, c.utcDesignator);
    }
}

// Nothing is forgiven: outer spaces, a one-digit month for MM, or a lower-case z for K make the
// match fail. An offset may not exceed fourteen hours, and its minutes stay below sixty. The
// pattern itself can be the cause, as with the open quote. Month names can be written but not
// read, so "yyyy MMM" is refused.
TEST(DateTimeParseExact, RefusesTextsThatDoNotMatchOrHoldImpossibleFields) {
    struct Case {
        const char* text;
        const char* pattern;
    };
    const Case cases[] = {
        {"", kPlainPattern},
        {"garbage", kPlainPattern},
        {"2024-13-01 00:00:00", kPlainPattern},
        {"2023-02-29 00:00:00", kPlainPattern},
        {"0000-01-01 00:00:00", kPlainPattern},
        {"2024-01-01 24:00:00", kPlainPattern},
        {"2024-01-01 00:60:00", kPlainPattern},
        {"2024-01-01 00:00:60", kPlainPattern},
        {"2024-01-01 00:00:00 ", kPlainPattern},
        {" 2024-01-01 00:00:00", kPlainPattern},
        {"2024-1-01 00:00:00", kPlainPattern},
        {"2024-01-01T00:00:00", kPlainPattern},
        {"2024-01-01T00:00:00.12345678Z", kIsoPattern},
        {"2024-01-01T00:00:00+15:00", kIsoPattern},
        {"2024-01-01T00:00:00+09:60", kIsoPattern},
        {"2024-01-01T00:00:00+09", kIsoPattern},
        {"2024-01-01T00:00:00z", kIsoPattern},
        {"2024-01-01 00:00:00.12 GMT+09:00", kGmtPattern},
        {"2024-01-01 00:00:00.123 UTC+09:00", kGmtPattern},
        {"2024-01-01 00:00:00.123 GMT", kGmtPattern},
        {"13:00 PM", "HH:mm tt"},
        {"2024-01-01", "yyyy-MM-dd'"},
        {"2024 Jan", "yyyy MMM"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DateTimeParser::ParseExact(c.text, c.pattern)) << c.text << " / " << c.pattern;
    }
}

// This reader is looser than the exact one: it trims white space and takes one-digit fields,
// lower-case t and z, and offsets without minutes. Fraction digits past the seventh are rounded:
// .123456789 becomes 1,234,568 ticks, and .99999999 carries through midnight into the next day.
TEST(DateTimeParse, AcceptsTheFormsOfServerReplies) {
    struct Case {
        const char* text;
        DateTime clock;
        std::optional<TimeSpan> offset;
    };
    const Case cases[] = {
        {"2024-05-01", At(2024, 5, 1, 0, 0, 0), std::nullopt},
        {"2024-05-01T09:30", At(2024, 5, 1, 9, 30, 0), std::nullopt},
        {"2024-05-01 09:30:15", At(2024, 5, 1, 9, 30, 15), std::nullopt},
        {"  2024-05-01T09:30:15.123Z\n", At(2024, 5, 1, 9, 30, 15, 1'230'000), TimeSpan::Zero},
        {"2024-05-01T09:30:15.123456789Z", At(2024, 5, 1, 9, 30, 15, 1'234'568), TimeSpan::Zero},
        {"2024-05-01T23:59:59.99999999Z", At(2024, 5, 2, 0, 0, 0), TimeSpan::Zero},
        {"2024-05-01T09:30:15+09", At(2024, 5, 1, 9, 30, 15), TimeSpan::FromHours(9)},
        {"2024-05-01T09:30:15+0900", At(2024, 5, 1, 9, 30, 15), TimeSpan::FromHours(9)},
        {"2024-05-01T09:30:15.5-03:30", At(2024, 5, 1, 9, 30, 15, 5'000'000), -TimeSpan(3, 30, 0)},
        {"2024-5-1t9:30:15z", At(2024, 5, 1, 9, 30, 15), TimeSpan::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ParsedDateTime> parsed = DateTimeParser::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->clock.Ticks(), c.clock.Ticks());
        EXPECT_EQ(parsed->offset, c.offset);
    }
    // The limits of that tolerance: a time needs its minutes, a point needs a digit after it, the
    // offset must follow the time directly and stay within 14:00, and nothing may trail.
    for (const char* text :
         {"", "2024/05/01", "24-05-01", "2024-05-01T", "2024-05-01T09", "2024-05-01T09:30:00X",
          "2024-05-01T09:30:00.Z", "2024-02-30", "2024-05-01T09:30:00+14:01", "2024-05-01 09:30:00 +09:00",
          "2024-05-01T09:30:00Z junk"}) {
        EXPECT_FALSE(DateTimeParser::Parse(text)) << text;
    }
}

// A text with a zone becomes local time unless AdjustToUniversal asks for UTC, or RoundtripKind
// meets a Z and keeps it. The Assume styles matter for texts without a zone, which otherwise stay
// unspecified. The ends of the range differ: 23:00 at -05:00 on the last day is past the end in
// UTC and is refused, while 03:00 at +09:00 on the first day wraps to 18:00 of that day.
TEST(DateTimeParse, StylesDecideHowTheZoneSetsTheKind) {
    struct Case {
        const char* text;
        DateTimeStyles styles;
        const FixedTimeZone* zone;
        std::optional<DateTime> expected;
    };
    const DateTimeStyles none = DateTimeStyles::None;
    const DateTimeStyles roundtrip = DateTimeStyles::RoundtripKind;
    const DateTimeStyles toUtc = DateTimeStyles::AdjustToUniversal;
    const DateTimeStyles assumeUtc = DateTimeStyles::AssumeUniversal;
    const DateTimeStyles assumeLocal = DateTimeStyles::AssumeLocal;
    const DateTime utcMidnight = At(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    const Case cases[] = {
        {"2024-01-01T00:00:00Z", none, &kSeoul, At(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)},
        {"2024-01-01T00:00:00Z", roundtrip, &kSeoul, utcMidnight},
        {"2024-01-01T00:00:00Z", toUtc, &kSeoul, utcMidnight},
        {"2024-01-01T09:00:00+09:00", roundtrip, &kSeoul, At(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)},
        {"2024-01-01T09:00:00+09:00", roundtrip, &kNewYork,
         At(2023, 12, 31, 19, 0, 0, 0, DateTimeKind::Local)},
        {"2024-01-01T09:00:00+09:00", toUtc, &kNewYork, utcMidnight},
        {"2024-01-01 00:00:00", none, &kSeoul, At(2024, 1, 1, 0, 0, 0)},
        {"2024-01-01 00:00:00", roundtrip, &kSeoul, At(2024, 1, 1, 0, 0, 0)},
        {"2024-01-01 00:00:00", assumeUtc | toUtc, &kSeoul, utcMidnight},
        {"2024-01-01 00:00:00", assumeUtc, &kSeoul, At(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)},
        {"2024-01-01 00:00:00", assumeLocal, &kSeoul, At(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local)},
        {"2024-01-01 00:00:00", assumeLocal | toUtc, &kSeoul,
         At(2023, 12, 31, 15, 0, 0, 0, DateTimeKind::Utc)},
        {"9999-12-31T23:00:00-05:00", toUtc, &kSeoul, std::nullopt},
        {"9999-12-31T23:00:00Z", none, &kSeoul, std::nullopt},
        {"0001-01-02T00:00:00+09:00", toUtc, &kSeoul, At(1, 1, 1, 15, 0, 0, 0, DateTimeKind::Utc)},
        // Times on the first day whose instant falls before the range wrap around as times of day.
        {"0001-01-01T03:00:00+09:00", toUtc, &kSeoul, At(1, 1, 1, 18, 0, 0, 0, DateTimeKind::Utc)},
        {"0001-01-01T03:00:00+09:00", none, &kNewYork, At(1, 1, 1, 13, 0, 0, 0, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> actual = DateTime::TryParse(c.text, *c.zone, c.styles);
        // Both must hold a value or both be empty, so c.expected can be read inside the if below.
        ASSERT_EQ(actual.has_value(), c.expected.has_value());
        if (actual) {
            EXPECT_EQ(actual->Ticks(), c.expected->Ticks());
            EXPECT_EQ(actual->Kind(), c.expected->Kind());
        }
    }
    // The exact form takes the same styles.
    EXPECT_EQ(DateTime::TryParseExact("2024-01-01 00:00:00", kPlainPattern, kSeoul, assumeUtc | toUtc),
              utcMidnight);
    EXPECT_FALSE(DateTime::TryParseExact("2024-01-01", kPlainPattern, kSeoul));
}

// The "o" pattern writes all seven fraction digits, so even a single tick survives. RoundtripKind
// is needed for the Kind: without it a Z text would come back as local time, and the largest UTC
// value would be pushed past the range at +09:00.
TEST(DateTimeText, FormattedTextsParseBackToTheSameValue) {
    struct Case {
        DateTime value;
        const FixedTimeZone* zone;
    };
    const Case cases[] = {
        {At(2024, 5, 1, 9, 30, 5, 1'234'567, DateTimeKind::Utc), &kSeoul},
        {At(2024, 5, 1, 9, 30, 5, 7), &kSeoul},
        {At(2024, 5, 1, 9, 30, 5, 9'999'999, DateTimeKind::Local), &kSeoul},
        {At(2024, 5, 1, 9, 30, 5, 1, DateTimeKind::Local), &kNewYork},
        {DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc), &kSeoul},
    };
    for (const Case& c : cases) {
        const std::string text = c.value.Format("o", *c.zone);
        SCOPED_TRACE(text);
        for (const std::optional<DateTime> back :
             {DateTime::TryParseExact(text, "o", *c.zone, DateTimeStyles::RoundtripKind),
              DateTime::TryParse(text, *c.zone, DateTimeStyles::RoundtripKind)}) {
            ASSERT_TRUE(back);
            EXPECT_EQ(back->Ticks(), c.value.Ticks());
            EXPECT_EQ(back->Kind(), c.value.Kind());
        }
    }
    const DateTime utc = At(2024, 5, 1, 9, 30, 5, 1'230'000, DateTimeKind::Utc);
    const std::string gmt = utc.Format(kGmtPattern);
    // The text ends in a numeric +00:00, not a Z, so the value would come back as local time nine
    // hours later without AdjustToUniversal. The pattern keeps milliseconds only, which is why the
    // value above has no finer part.
    EXPECT_EQ(DateTime::TryParseExact(gmt, kGmtPattern, kSeoul, DateTimeStyles::AdjustToUniversal), utc);
}

}  // namespace
