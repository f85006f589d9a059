/*
 * Pins down the exact text that JsonSerializer writes, what it accepts when reading, and how it
 * treats records that point back to themselves. The small records here cover the kinds of members
 * involved, each listed in CAMPZ_JSON_RECORD in the order the text must follow. CompactSerializer
 * is checked for writing nothing, and the request bodies for their exact text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data_store/CompactSerializer.h"
#include "framework/data_store/JsonSerializer.h"
#include "framework/requests/AuthenticateRequestBody.h"
#include "framework/requests/DataSaveRequestBody.h"
#include "framework/requests/EventsRequestBody.h"
#include "framework/requests/NickNameRequestBody.h"
#include "framework/requests/ProviderMappingRequestBody.h"

namespace {

struct Slot {
    std::string label;
    float weight = 0.f;
};
CAMPZ_JSON_RECORD(Slot, label, weight)

// Members deliberately out of alphabetical order.
struct Survivor {
    std::int32_t zeta = 0;
    std::string alpha;
    std::optional<std::int64_t> maybe;
    std::vector<Slot> slots;
    std::map<std::string, std::int32_t> counters;
    std::shared_ptr<Slot> pinned;
    bool bReady = false;
};
CAMPZ_JSON_RECORD(Survivor, zeta, alpha, maybe, slots, counters, pinned, bReady)

struct Node {
    // A node can reach itself through self, child or around, which gives loops through a plain
    // member, a nested record and a list.
    std::string name;
    std::shared_ptr<Node> self;
    std::shared_ptr<Node> child;
    std::vector<std::shared_ptr<Node>> around;
};
CAMPZ_JSON_RECORD(Node, name, self, child, around)

struct EventEntry {
    // The member names go into the text unchanged, hence the underscores.
    std::string event_type;
    std::string category;
    std::string detail;
};
CAMPZ_JSON_RECORD(EventEntry, event_type, category, detail)

using OrvaneLib::JsonSerializer;

TEST(JsonSerializer, WritesCompactTextInDeclaredOrder) {
    Survivor survivor;
    survivor.zeta = 3;
    survivor.alpha = "김";
    // The float 0.1f must come out as 0.1, without the extra digits that widening it to double
    // would show.
    survivor.slots = {{"gun", 1.5f}, {"knife", 0.1f}};
    // Given as b, a but written as a, b, because std::map keeps its keys sorted.
    survivor.counters = {{"b", 2}, {"a", 1}};
    survivor.bReady = true;
    const JsonSerializer serializer;
    const std::string expected =
        R"({"zeta":3,"alpha":"김","maybe":null,"slots":[{"label":"gun","weight":1.5},{"label":"knife","weight":0.1}],)"
        R"("counters":{"a":1,"b":2},"pinned":null,"bReady":true})";
    EXPECT_EQ(serializer.Serialize(survivor), expected);
    const std::optional<OrvaneLib::DataBytes> bytes = serializer.SerializeToByte(survivor);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), expected);
    // A null pointer as the root is written as null and is not an error.
    EXPECT_EQ(serializer.Serialize(std::shared_ptr<Survivor>()), "null");
}

TEST(JsonSerializer, ReadsMembersWithoutRegardToCaseAndIgnoresExtras) {
    const JsonSerializer serializer;
    // The unknown member "extra" is skipped together with its nested object. Members missing from
    // the text keep their defaults, as maybe and bReady show.
    const OrvaneLib::Outcome<Survivor> read = serializer.Deserialize<Survivor>(std::string_view(
        R"({"ZETA":7,"Alpha":"a","extra":{"x":1},"SLOTS":[{"LABEL":"l"}],"Pinned":{"label":"p"}})"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().zeta, 7);
    EXPECT_EQ(read.value().alpha, "a");
    ASSERT_EQ(read.value().slots.size(), 1u);
    EXPECT_EQ(read.value().slots[0].label, "l");
    ASSERT_NE(read.value().pinned, nullptr);
    EXPECT_EQ(read.value().pinned->label, "p");
    EXPECT_FALSE(read.value().bReady);
    EXPECT_FALSE(read.value().maybe.has_value());

    const std::string bytes = R"({"label":"from bytes","weight":2})";
    // The overload for bytes reads the same JSON; the whole number 2 fits a float member.
    const OrvaneLib::Outcome<Slot> fromBytes = serializer.Deserialize<Slot>(OrvaneLib::BytesOf(bytes));
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(fromBytes.value().label, "from bytes");
    EXPECT_EQ(fromBytes.value().weight, 2.f);
}

TEST(JsonSerializer, TextThatIsNotJsonOrDoesNotFitFails) {
    const JsonSerializer serializer;
    // In turn: empty text, an object cut short, no JSON at all, a string where a number belongs,
    // and an array where an object belongs. All five give the same kind of failure.
    for (const std::string_view text : {"", "{", "not json", R"({"zeta":"three"})", "[1,2]"}) {
        const OrvaneLib::Outcome<Survivor> read = serializer.Deserialize<Survivor>(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.failure().kind, OrvaneLib::FailureKind::Format) << text;
    }
}

TEST(JsonSerializer, LeavesOutReferencesBackToARecordBeingWritten) {
    auto root = std::make_shared<Node>();
    root->name = "root";
    root->self = root;
    root->child = std::make_shared<Node>();
    root->child->name = "leaf";
    // The list holds the root, the leaf itself and one unrelated node. The first two are still
    // being written when the list is reached, so only "other" remains.
    root->child->around = {root, root->child, std::make_shared<Node>(Node{"other", nullptr, nullptr, {}})};
    const JsonSerializer serializer;
    // A member that points back is left out with its name, so root has no "self" at all, while a
    // pointer that is simply null is still written as null.
    EXPECT_EQ(serializer.Serialize(root),
              R"({"name":"root","child":{"name":"leaf","self":null,"child":null,)"
              R"("around":[{"name":"other","self":null,"child":null,"around":[]}]},"around":[]})");
    // The same object twice side by side is no loop and is written both times.
    auto shared = std::make_shared<Node>(Node{"twin", nullptr, nullptr, {}});
    const Node pair{"pair", nullptr, nullptr, {shared, shared}};
    EXPECT_EQ(serializer.Serialize(pair),
              R"({"name":"pair","self":null,"child":null,"around":[{"name":"twin","self":null,"child":null,)"
              R"("around":[]},{"name":"twin","self":null,"child":null,"around":[]}]})");
    // Breaks the loops of shared pointers, which would otherwise keep the nodes alive for good.
    root->self.reset();
    root->child->around.clear();
}

TEST(CompactSerializer, WritesNothingAndReadsDefaults) {
    const OrvaneLib::CompactSerializer serializer;
    EXPECT_EQ(serializer.Serialize(Slot{"x", 1.f}), std::nullopt);
    EXPECT_EQ(serializer.SerializeToByte(Slot{"x", 1.f}), std::nullopt);
    // Reading succeeds but ignores the text: label stays empty although the JSON holds "x".
    const OrvaneLib::Outcome<Slot> read = serializer.Deserialize<Slot>(std::string_view(R"({"label":"x"})"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().label, "");
}

TEST(RequestBodies, EachRecordWritesItsExactText) {
    const JsonSerializer serializer;
    EXPECT_EQ(
        serializer.Serialize(OrvaneLib::AuthenticateRequestBody{"Android", "live", "key-1", "GUEST"}),
        R"({"platform":"Android","server_alias":"live","account_key":"key-1","provider_type":"GUEST"})");
    EXPECT_EQ(serializer.Serialize(OrvaneLib::NickNameRequestBody{"생존자 \"1\""}),
              R"({"name":"생존자 \"1\""})");
    EXPECT_EQ(serializer.Serialize(OrvaneLib::ProviderMappingRequestBody{"old-key", "GOOGLE"}),
              R"({"old_account_key":"old-key","provider_type":"GOOGLE"})");
    // The document travels as a string inside the JSON, so its own quotes are escaped.
    EXPECT_EQ(serializer.Serialize(OrvaneLib::DataSaveRequestBody{R"({"a":1,"b":"x"})", "instant", 0, 1}),
              R"({"data":"{\"a\":1,\"b\":\"x\"}","save_mode":"instant","data_version":0,"force_update":1})");
    EXPECT_EQ(
        serializer.Serialize(OrvaneLib::EventsRequestBody<EventEntry>{
            {{"CURRENCY_CHANGE", "cap", R"({"before":1,"after":2})"}, {"arcade_started", "arcade", ""}}}),
        R"({"events":[{"event_type":"CURRENCY_CHANGE","category":"cap","detail":"{\"before\":1,\"after\":2}"},)"
        R"({"event_type":"arcade_started","category":"arcade","detail":""}]})");
    // An empty list is written as [], not as null and not left out.
    EXPECT_EQ(serializer.Serialize(OrvaneLib::EventsRequestBody<EventEntry>{}), R"({"events":[]})");
}

}  // namespace
