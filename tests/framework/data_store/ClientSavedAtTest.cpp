/*
 * Checks the client_saved_at stamp of JSON payloads both ways: a time written into the outermost
 * object as a tick count, and read back as a UTC time. A table of texts goes through the general
 * call and, where it applies, the compact one, against the same expected result. Text that is no
 * JSON object comes back unchanged, and reading it gives nullopt.
 */
#include "framework/data_store/ClientSavedAt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using OrvaneLib::ClientSavedAt;
using platform::DateTime;
using platform::DateTimeKind;

TEST(ClientSavedAt, StampReplacesInPlaceOrComesLastAndLeavesNonObjectsAlone) {
    const DateTime time(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    const std::string ticks = std::to_string(time.Ticks());
    struct Case {
        std::string json;
        std::string expected;
    };
    // In the second case the member keeps its place in front, its 5 gives way to the ticks, and
    // the spaces are gone from the result.
    const std::vector<Case> cases = {
        {R"({"a":1})", R"({"a":1,"client_saved_at":)" + ticks + "}"},
        {R"({ "client_saved_at" : 5, "a" : [1, 2] })", R"({"client_saved_at":)" + ticks + R"(,"a":[1,2]})"},
        {R"({})", R"({"client_saved_at":)" + ticks + "}"},
        {"", ""},
        {"[1,2]", "[1,2]"},
        {"5", "5"},
        {"null", "null"},
        {"not json", "not json"},
        // Only a member of the object itself is the stamp: not one of a nested object, nor text in a value.
        {R"({"inner":{"client_saved_at":1},"note":"\"client_saved_at\":2","list":[{"client_saved_at":3}]})",
         R"({"inner":{"client_saved_at":1},"note":"\"client_saved_at\":2","list":[{"client_saved_at":3}],)"
         R"("client_saved_at":)" +
             ticks + "}"},
        {R"({"inner":{"a":[1,{"b":"}"}]},"client_saved_at":"old","z":null})",
         R"({"inner":{"a":[1,{"b":"}"}]},"client_saved_at":)" + ticks + R"(,"z":null})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientSavedAt::AddToPayload(c.json, time), c.expected) << c.json;
        // Compact text, as the writer writes it, is stamped the same way without being read.
        std::string compact = c.json;
        // Text with a space is not compact, so it skips this route. A false return means no stamp
        // was made, and there is nothing to compare.
        if (c.json.find(' ') == std::string::npos && ClientSavedAt::AddToCompactObject(compact, time)) {
            EXPECT_EQ(compact, c.expected) << c.json;
        }
    }
    // Without a time the text is not even rewritten: its spaces stay.
    EXPECT_EQ(ClientSavedAt::AddToPayload(R"({ "a" : 1 })", std::nullopt), R"({ "a" : 1 })");
}

TEST(ClientSavedAt, ExtractReadsOnlyAWholeTickCountInTheDateRange) {
    const DateTime time(2025, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    const std::optional<DateTime> read =
        ClientSavedAt::ExtractFromPayload(ClientSavedAt::AddToPayload(R"({"x":1})", time));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, time);
    EXPECT_EQ(read->Kind(), DateTimeKind::Utc);

    // One past the maximum is still a well-formed whole number, so only the range check can turn
    // it down.
    const std::string outOfRange = std::to_string(DateTime::MaxTicks + 1);
    for (const std::string& json :
         {std::string(""), std::string("{}"), std::string("[]"), std::string("garbage"),
          std::string(R"({"client_saved_at":"638000000000000000"})"),
          std::string(R"({"client_saved_at":1.5})"), std::string(R"({"client_saved_at":-1})"),
          R"({"client_saved_at":)" + outOfRange + "}"}) {
        EXPECT_EQ(ClientSavedAt::ExtractFromPayload(json), std::nullopt) << json;
    }
}

}  // namespace
