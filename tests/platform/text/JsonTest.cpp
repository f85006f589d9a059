/*
 * Holds the JSON layer to exact text and exact values: records go to text and back, floats keep
 * their bits, and input that does not fit gives an empty optional. The probe records are bound by
 * CAMPZ_JSON_RECORD and cover renamed keys, inherited members, types with their own form and
 * cycles of shared pointers. There are two ways to text: JsonEncodeText writes it in one pass,
 * while JsonEncode builds a tree that JsonDump prints. The tests compare the two, so a change to
 * one way usually needs the same change in the other.
 */
#include "platform/text/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace probe {

using platform::Json;

// Has no read and write functions of its own, so it travels as its number: Hold is written as 7.
enum class Mode : std::int32_t { Off = 0, On = 1, Hold = 7 };

// The defaults differ from 0 and the empty string, so a key that was absent can be told from one
// that was read as zero.
struct Inner {
    std::int32_t count = 1;
    std::string name = "none";
    bool operator==(const Inner&) const = default;
};
CAMPZ_JSON_RECORD(Inner, count, name)

struct Outer {
    // The capital matters: it is written as is, and the decode cases try keys that differ from it
    // only in case.
    std::int32_t Code = 0;
    float rate = 0.5f;
    double ratio = 0.0;
    bool flag = false;
    std::int64_t ticks = 0;
    Mode mode = Mode::Off;
    std::string message = "default";
    Inner inner;
    std::vector<Inner> list;
    // The default of 3 keeps three inputs apart: no key leaves 3, null empties it, and a number
    // replaces it.
    std::optional<std::int32_t> maybe = 3;
    std::map<std::string, std::int32_t> counts;
    // This container hands out proxy objects instead of bool references, so code that reads into
    // an element by reference does not work for it.
    std::vector<bool> bits;
    bool operator==(const Outer&) const = default;
};
// The order of this list is the order of the keys in the text, which the tests compare character
// by character.
CAMPZ_JSON_RECORD(Outer, Code, rate, ratio, flag, ticks, mode, message, inner, list, maybe, counts, bits)

void PrintTo(const Outer& value, std::ostream* out) {
    *out << platform::JsonEncodeText(value);
}

struct SaveReply {
    std::string data;
    std::int64_t updatedAt = 0;
    bool updatedByServer = false;
    bool operator==(const SaveReply&) const = default;
};
// A pair in parentheses gives a member its key. That key replaces the member's name in both
// directions; the plain name is then an unknown key.
CAMPZ_JSON_RECORD(SaveReply, data, (updatedAt, "updated_at"), (updatedByServer, "updated_by_server"))

// A reply that extends a shared envelope, and a value with a form of its own (a level written as its
// word).
struct Envelope {
    std::string code;
};
enum class Level : std::int32_t { Low = 0, High = 1 };
Json CampzJsonWrite(Level value);
bool CampzJsonRead(const Json& json, Level& out);

struct LevelReply : Envelope {
    Level level = Level::Low;
    std::string code;  // hides the envelope's
    std::int32_t count = 0;
};
CAMPZ_JSON_RECORD(LevelReply, code, level, count)

Json CampzJsonWrite(Level value) {
    return value == Level::High ? "high" : "low";
}
// Answering false makes the whole decode empty. A number such as {"level":1} is therefore refused,
// although Level has an integer beneath it, and out is left as it was.
bool CampzJsonRead(const Json& json, Level& out) {
    if (json == "high" || json == "low") {
        out = json == "high" ? Level::High : Level::Low;
        return true;
    }
    return false;
}

// The bound code member comes from the base here, so the binding has to accept inherited members;
// LevelReply above has one that hides it.
struct Counted : Envelope {
    std::int32_t count = 0;
};
CAMPZ_JSON_RECORD(Counted, code, count)

struct Linked {
    std::string name;
    // These pointers may lead back to an object that is still being written, so the encoder has to
    // notice a cycle or it would never end.
    std::shared_ptr<Linked> next;
    std::vector<std::shared_ptr<Linked>> around;
    std::map<std::string, std::shared_ptr<Linked>> byName;
};
CAMPZ_JSON_RECORD(Linked, name, next, around, byName)

}  // namespace probe

namespace {

using platform::Json;
using probe::Outer;

TEST(Json, WritesMembersInDeclaredOrderWithoutSpaces) {
    Outer value;
    value.Code = -2;
    value.rate = 1.234f;
    value.ratio = static_cast<double>(1.234f);  // a double keeps every digit of its own value
    value.flag = true;
    value.ticks = 638396640000000000;
    value.mode = probe::Mode::Hold;
    value.message = "hi";
    value.list = {{2, "a"}};
    value.maybe.reset();
    // Filled with b first, but std::map iterates by key, so the text has a before b.
    value.counts = {{"b", 2}, {"a", 1}};
    value.bits = {true, false};
    EXPECT_EQ(platform::JsonEncodeText(value),
              R"({"Code":-2,"rate":1.234,"ratio":1.2339999675750732,"flag":true,"ticks":638396640000000000,)"
              R"("mode":7,"message":"hi","inner":{"count":1,"name":"none"},"list":[{"count":2,"name":"a"}],)"
              R"("maybe":null,"counts":{"a":1,"b":2},"bits":[true,false]})");
}

TEST(Json, EncodedRecordDecodesToEqualRecord) {
    Outer value;
    value.Code = 42;
    value.rate = 0.1f;
    value.ratio = 0.1;
    // The smallest 64-bit value has no positive counterpart, so a reader that parses the digits
    // first and negates afterwards would overflow.
    value.ticks = std::numeric_limits<std::int64_t>::min();
    value.mode = probe::Mode::On;
    // Mixes multi-byte UTF-8, which must come back byte for byte, with a quote and a newline,
    // which have to be escaped inside a JSON string.
    value.message = "\xED\x95\x9C \"quoted\"\n";
    value.inner = {9, "in"};
    value.list = {{1, "x"}, {2, "y"}};
    value.maybe = std::nullopt;
    value.counts = {{"k", -1}};
    value.bits = {false, true, true};
    EXPECT_EQ(platform::JsonDecodeText<Outer>(platform::JsonEncodeText(value)), value);
}

TEST(Json, DecodingMatchesKeysAndKeepsDefaults) {
    struct Case {
        const char* text;
        // Edits a default record, so a case states only what its text changes and every other
        // member is checked against its default.
        std::function<void(Outer&)> expect;
    };
    // An integer member takes 12.0 because nothing is lost. Null leaves a plain member at its
    // default but empties an optional. The odd 19-digit ticks value would be rounded on a trip
    // through double, so it also proves that integers are read as integers.
    const std::vector<Case> cases = {
        {R"({})", [](Outer&) {}},
        {R"({"code":5})", [](Outer& o) { o.Code = 5; }},
        {R"({"CODE":5,"Code":6,"cOdE":7})", [](Outer& o) { o.Code = 6; }},  // exact match wins
        {R"({"MESSAGE":"m","Inner":{"NAME":"n"}})",
         [](Outer& o) {
             o.message = "m";
             o.inner.name = "n";
         }},
        {R"({"unknown":[1,{"deep":true}],"flag":true})", [](Outer& o) { o.flag = true; }},
        {R"({"rate":3,"ratio":-4})",
         [](Outer& o) {
             o.rate = 3.0f;
             o.ratio = -4.0;
         }},
        {R"({"Code":12.0})", [](Outer& o) { o.Code = 12; }},
        {R"({"message":null,"inner":null,"Code":null})", [](Outer&) {}},
        {R"({"maybe":null})", [](Outer& o) { o.maybe.reset(); }},
        {R"({"maybe":8})", [](Outer& o) { o.maybe = 8; }},
        {R"({"mode":1})", [](Outer& o) { o.mode = probe::Mode::On; }},
        {R"({"ticks":-8586000000000000001})", [](Outer& o) { o.ticks = -8586000000000000001; }},
        {R"({"list":[{},{"count":4}]})",
         [](Outer& o) {
             // The empty object gives a default Inner, 1 and "none", and not zeroes.
             o.list = {{}, {4, "none"}};
         }},
        {R"({"counts":{"z":1,"y":2}})",
         [](Outer& o) {
             o.counts = {{"z", 1}, {"y", 2}};
         }},
    };
    for (const Case& c : cases) {
        Outer expected;
        c.expect(expected);
        EXPECT_EQ(platform::JsonDecodeText<Outer>(c.text), expected) << c.text;
    }
}

TEST(Json, AnyMismatchMakesTheWholeDecodeEmpty) {
    // One bad value anywhere, even in the second list element, costs the whole record, so no
    // caller sees it half filled. Three cases are about range: 3000000000 is above the 32-bit
    // limit of 2147483647, 1e300 fits a double but not a float, and 9223372036854775808 is one
    // more than a signed 64-bit integer holds. Null is fine for a member but not for the record
    // itself.
    const std::vector<const char*> texts = {
        R"({"Code":"5"})",
        R"({"Code":1.5})",
        R"({"Code":3000000000})",
        R"({"Code":true})",
        R"({"flag":1})",
        R"({"message":5})",
        R"({"rate":"0.5"})",
        R"({"rate":1e300})",
        R"({"inner":[]})",
        R"({"list":[{"count":1},{"count":"x"}]})",
        R"({"list":{}})",
        R"({"maybe":"x"})",
        R"({"counts":{"a":"b"}})",
        R"({"bits":[true,0]})",
        R"({"ticks":9223372036854775808})",
        R"([])",
        R"("text")",
        R"(null)",
        R"()",
        R"({"Code":)",
        R"({"Code":1} trailing)",
    };
    for (const char* text : texts) {
        EXPECT_EQ(platform::JsonDecodeText<Outer>(text), std::nullopt) << text;
    }
}

TEST(Json, MembersUnderOtherKeysReadAndWriteThoseKeys) {
    const probe::SaveReply reply{"blob", 638396640000000000, true};
    EXPECT_EQ(platform::JsonEncodeText(reply),
              R"({"data":"blob","updated_at":638396640000000000,"updated_by_server":true})");
    // "Updated_At" differs from the key only in case and gives 5. "updatedAt" is the member's name
    // but not its key, so the 6 is ignored.
    EXPECT_EQ(platform::JsonDecodeText<probe::SaveReply>(R"({"Updated_At":5,"updatedAt":6})"),
              (probe::SaveReply{"", 5, false}));
}

TEST(Json, RecordsBindTheirBasesMembersAndTypesWithAFormOfTheirOwn) {
    const auto counted = platform::JsonDecodeText<probe::Counted>(R"({"CODE":"7","count":2})");
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->code, "7");
    EXPECT_EQ(platform::JsonEncodeText(*counted), R"({"code":"7","count":2})");

    const auto reply = platform::JsonDecodeText<probe::LevelReply>(R"({"code":"own","level":"high"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->level, probe::Level::High);
    EXPECT_EQ(reply->code, "own");
    // The cast reaches the base's hidden member. It stays empty, so "own" went to the derived one
    // alone.
    EXPECT_EQ(static_cast<const probe::Envelope&>(*reply).code, "");
    EXPECT_EQ(platform::JsonEncodeText(*reply), R"({"code":"own","level":"high","count":0})");
    EXPECT_FALSE(platform::JsonDecodeText<probe::LevelReply>(R"({"level":1})"));
}

TEST(Json, FloatsAreWrittenAsShortestSingleTextAndReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep a ".0", so the text still shows a floating-point number. JSON has no way
    // to write NaN or infinity, so those become null, and the loop does not try to read them back.
    const std::vector<Case> cases = {
        {7.0f, "7.0"},
        {0.1f, "0.1"},
        {1.234f, "1.234"},
        {-2.5f, "-2.5"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216.0"},
        {1e10f, "10000000000.0"},
        {FLT_MAX, "3.4028235e+38"},
        {-FLT_MAX, "-3.4028235e+38"},
        {FLT_TRUE_MIN, "1e-45"},
        {-0.0f, "-0.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::FloatText(c.value), c.text);
        EXPECT_EQ(platform::JsonEncodeText(c.value), c.text);
        if (std::isfinite(c.value)) {
            const std::optional<float> back = platform::JsonDecodeText<float>(c.text);
            ASSERT_TRUE(back.has_value()) << c.text;
            // Bits are compared because == holds -0.0 and 0.0 to be equal and would miss a lost
            // sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
        }
    }
}

TEST(Json, EveryFloatInASweepSurvivesTextRoundTrip) {
    // A stride through all bit patterns reaches every exponent and many mantissas.
    int mismatches = 0;
    // The counter needs 64 bits: a 32-bit one would wrap round and never exceed the limit. The
    // stride gives about 107,000 values.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaN are written as null, so they have no number to read back.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::optional<float> back = platform::JsonDecodeText<float>(platform::FloatText(value));
        if (!back || std::bit_cast<std::uint32_t>(*back) != static_cast<std::uint32_t>(bits)) {
            // Counts instead of checking each value, so a broken conversion gives one failure and
            // not thousands.
            ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Json, LenientReaderDropsCommasBeforeClosingBracketsOnly) {
    struct Case {
        const char* text;
        const char* dumped;
    };
    // The reader has to know when it is inside a string. In "q\", }" the escaped quote does not
    // end the string, so its comma stays; in "back\\" the backslash is itself escaped, so the
    // quote does end it. The last case shows that long integers pass through unrounded.
    const std::vector<Case> cases = {
        {R"({"a": 1, "b": 2, })", R"({"a":1,"b":2})"},
        {R"([1, 2 ,])", R"([1,2])"},
        {"{\"a\": [1, {\"b\": 2,\n}\t,\r\n],\n}", R"({"a":[1,{"b":2}]})"},
        {R"({"s": "x, }", "t": "y,]", })", R"({"s":"x, }","t":"y,]"})"},
        {R"({"s": "q\", }", })", R"({"s":"q\", }"})"},
        {R"({"s": "back\\", "n": 1, })", R"({"s":"back\\","n":1})"},
        {R"({"ticks": 638396640000000000, "code": -8586999999999999999, "f": 0.125, })",
         R"({"ticks":638396640000000000,"code":-8586999999999999999,"f":0.125})"},
    };
    for (const Case& c : cases) {
        const std::optional<Json> parsed = platform::JsonParseLenient(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(platform::JsonDump(*parsed), c.dumped);
    }
    // The strict parser must go on refusing the same commas.
    EXPECT_EQ(platform::JsonParse(R"({"a":1,})"), std::nullopt);
    EXPECT_EQ(platform::JsonParse(R"([1,])"), std::nullopt);
}

TEST(Json, SixtyFourBitIntegersKeepEveryDigit) {
    const std::optional<Json> parsed =
        platform::JsonParseLenient(R"({"saved": 638396640000000000, "local": -8586975396854775808,})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->at("saved").get<std::int64_t>(), 638396640000000000);
    EXPECT_EQ(parsed->at("local").get<std::int64_t>(), -8586975396854775808);
}

TEST(Json, MalformedOrHostileTextGivesNothing) {
    // Nesting this deep could exhaust the stack of a recursive parser, so it must be refused. The
    // 200 levels at the end of the test still have to parse, which puts the limit somewhere
    // between the two.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<std::string> texts = {
        "", "   ", "{", R"({"a":,})", R"({"a" 1})", "[1,,]", "nul", "\"bad \xFF utf8\"", deep};
    for (const std::string& text : texts) {
        EXPECT_EQ(platform::JsonParse(text), std::nullopt) << text.substr(0, 20);
        // Being lenient covers one comma before a bracket and no more: dropping the last comma of
        // "[1,,]" still leaves "[1,]", which is not valid.
        EXPECT_EQ(platform::JsonParseLenient(text), std::nullopt) << text.substr(0, 20);
    }
    EXPECT_TRUE(platform::JsonParse(std::string(200, '[') + std::string(200, ']')).has_value());
}

TEST(Json, BadUtf8IsReplacedWhenDumping) {
    Json value = Json::object();
    // The literal is split because a hex escape takes every hex digit that follows: "\xFFb" would
    // be read as one escape.
    value["text"] = std::string(
        "a\xFF"
        "b\xC3");
    // Keys are repaired like values. Each broken byte turns into U+FFFD, the three bytes EF BF BD.
    value[std::string("k\xFE")] = 1;
    EXPECT_EQ(platform::JsonDump(value),
              "{\"text\":\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\",\"k\xEF\xBF\xBD\":1}");
    Outer record;
    record.message = "\x80";
    // The one-pass writer must repair in the same way. Only this member is looked for, as the
    // others do not matter here.
    EXPECT_NE(platform::JsonEncodeText(record).find("\"message\":\"\xEF\xBF\xBD\""), std::string::npos);
}

TEST(Json, FloatsAreLaidOutLikeTheDumperButNeverLonger) {
    // Where the dumper finds the shortest digits the texts agree; where its digit search falls short it
    // spells more (or other) digits, and the float's text is no longer and reads back the same.
    int different = 0;
    int wrong = 0;
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const std::string text = platform::JsonEncodeText(value);
        const std::string dumped = platform::JsonDump(platform::FloatToJsonNumber(value));
        if (text == dumped) {
            continue;
        }
        ++different;
        const std::optional<float> back = platform::JsonDecodeText<float>(text);
        // A difference is allowed only if the float's text is no longer than the dumper's and
        // still gives back the same bits.
        if (text.size() > dumped.size() || !back || std::bit_cast<std::uint32_t>(*back) != bits) {
            ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Keeps differences rare: fewer than 10,000 of about 107,000 values.
    EXPECT_LT(different, 10'000);
    EXPECT_EQ(platform::FloatText(0.0010372046f), "0.0010372046");
    // A concrete case of such a difference: the dumper adds digits up to a final 1, while the
    // float's own text stops at 0.0010372046.
    EXPECT_EQ(platform::JsonDump(platform::FloatToJsonNumber(0.0010372046f)), "0.0010372046000000001");
    // Fixes where the layout changes. 1e14 is written out and 1e15 takes an exponent; 1e-4 is
    // written out and 1.25e-5 takes one, with at least two exponent digits.
    const std::vector<std::pair<float, std::string>> layouts = {
        {0.f, "0.0"},
        {-0.f, "-0.0"},
        {7.f, "7.0"},
        {1e14f, "100000000000000.0"},
        {1e15f, "1e+15"},
        {1.5e16f, "1.5e+16"},
        {1e-4f, "0.0001"},
        {1.25e-5f, "1.25e-05"},
        {FLT_MAX, "3.4028235e+38"},
        {FLT_TRUE_MIN, "1e-45"},
        {-2.5e-7f, "-2.5e-07"},
        {std::numeric_limits<float>::quiet_NaN(), "null"}};
    for (const auto& [value, text] : layouts) {
        EXPECT_EQ(platform::FloatText(value), text) << value;
        EXPECT_EQ(platform::JsonEncodeText(value), text) << value;
    }
}

TEST(Json, OnePassTextEqualsTheDumpedTree) {
    Outer outer;
    // Puts quotes, a backslash, control characters, multi-byte text and broken UTF-8 into one
    // string, so both ways to text must agree on escaping and on repair.
    outer.message = "quote \" back\\slash \n tab\t \x01 \x7f 생존자 bad \xFF\xC3";
    outer.ratio = 1e300;
    outer.rate = 1.5f;
    outer.list = {{2, "a"}, {3, "\u00e9"}};
    outer.counts = {{"z", 1}, {"a\"b", 2}};
    outer.bits = {true, false};
    outer.maybe.reset();
    EXPECT_EQ(platform::JsonEncodeText(outer), platform::JsonDump(platform::JsonEncode(outer)));

    auto root = std::make_shared<probe::Linked>();
    root->name = "root";
    root->next = std::make_shared<probe::Linked>();
    root->next->name = "next";
    // Closes a cycle from root to next and back; around and byName also point straight at root.
    root->next->next = root;
    root->around = {root, root->next, nullptr};
    root->byName = {{"self", root}, {"other", root->next}};
    const std::string text = platform::JsonEncodeText(root);
    EXPECT_EQ(text, platform::JsonDump(platform::JsonEncode(root)));
    // A pointer to an object still being written is left out: its key goes from a record or a map,
    // its element from a list. A plain null in the list stays as null. Next is no ancestor of its
    // later places, so it is written in full each time.
    EXPECT_EQ(text, R"({"name":"root","next":{"name":"next","around":[],"byName":{}},)"
                    R"("around":[{"name":"next","around":[],"byName":{}},null],)"
                    R"("byName":{"other":{"name":"next","around":[],"byName":{}}}})");
    // The cycle has to be broken by hand, because objects that hold each other through shared_ptr
    // never reach a count of zero and would leak.
    root->next->next.reset();
    root->around.clear();
    root->byName.clear();

    EXPECT_EQ(platform::JsonEncodeText(std::shared_ptr<probe::Linked>()), "null");
    // A Json value can be encoded directly. Here b stays ahead of a, so its objects keep the order
    // of their keys and do not sort them.
    EXPECT_EQ(platform::JsonEncodeText(Json::parse(R"({"b":[1,2.5,"x"],"a":null})")),
              R"({"b":[1,2.5,"x"],"a":null})");
}

TEST(Json, SharedPointersReadAsNewObjectsOrNull) {
    const std::optional<probe::Linked> read = platform::JsonDecodeText<probe::Linked>(
        R"({"name":"a","next":{"name":"b","next":null},"around":[null]})");
    ASSERT_TRUE(read.has_value());
    ASSERT_NE(read->next, nullptr);
    EXPECT_EQ(read->next->name, "b");
    EXPECT_EQ(read->next->next, nullptr);
    // A null in the list keeps its place as an empty pointer instead of being skipped.
    ASSERT_EQ(read->around.size(), 1u);
    EXPECT_EQ(read->around[0], nullptr);
}

}  // namespace
