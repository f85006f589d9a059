/*
 * Feeds JSON text straight to the two reply readers, with no engine or server. ReadArcadeInit
 * writes into an existing record value by value; ReadRanking hands out entries and then the player
 * through callbacks. Neither takes anything back when it meets a bad value: what was read before
 * stays, and stoppedAt names the path where the reading ended. The tests therefore compare both
 * the result and the stopping place.
 */
#include "world_map/arcade/ArcadeReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The record as a saved game leaves it, before a reply is read.
ArcadeInfo Saved() {
    // Gives 3, 500, 2, 1, 2, 1 in the order of Fields. A case that expects one of these in its
    // place expects the old value to have been left alone.
    ArcadeInfo info;
    info.countSeason = 3;
    info.seasonLeftTime = 500;
    info.stateReceiveSeasonReward = 2;
    info.stateReceiveDailyReward = 1;
    info.countPlay = 2;
    info.weaponType = 1;
    return info;
}

// The cases fill this by position, and all six members have the same type, so a changed order
// would compile and compare the wrong values.
struct Fields {
    int32_t countSeason, seasonLeftTime, stateReceiveSeasonReward, stateReceiveDailyReward, countPlay,
        weaponType;
};

// Has to list the values in the member order of Fields, for the same reason.
Fields Of(const ArcadeInfo& info) {
    return {
        info.countSeason, info.seasonLeftTime, info.stateReceiveSeasonReward, info.stateReceiveDailyReward,
        info.countPlay,   info.weaponType};
}

// Compares value by value, so a failure names the field, and the body printed with it tells which
// case it was.
void ExpectFields(const ArcadeInfo& info, const Fields& expected, const std::string& body) {
    const Fields actual = Of(info);
    EXPECT_EQ(actual.countSeason, expected.countSeason) << body;
    EXPECT_EQ(actual.seasonLeftTime, expected.seasonLeftTime) << body;
    EXPECT_EQ(actual.stateReceiveSeasonReward, expected.stateReceiveSeasonReward) << body;
    EXPECT_EQ(actual.stateReceiveDailyReward, expected.stateReceiveDailyReward) << body;
    EXPECT_EQ(actual.countPlay, expected.countPlay) << body;
    EXPECT_EQ(actual.weaponType, expected.weaponType) << body;
}

// The status is a number where a text is usual, and an unknown key follows; neither keeps the
// reply from counting as complete.
TEST(ReadArcadeInit, AWholeReplyFillsTheRecordAndTheTopStatusIsNeverLookedAt) {
    ArcadeInfo info = Saved();
    const ArcadeReading reading = ReadArcadeInit(
        R"({"status":17,"season":{"round":12,"second":90061},"reward_season":{"status":"none"},)"
        R"("reward_day":{"status":"ready","count":4},"weapon":3,"extra":[1.5]})",
        info);
    EXPECT_TRUE(reading.complete());
    // "none" becomes 0 and "ready" becomes 1. The count of 4 is stored as sent: showing a ready
    // day's plays as 7 is not the reader's work.
    ExpectFields(info, {12, 90061, 0, 1, 4, 3}, "whole");
    // Another record's fields stay.
    EXPECT_EQ(info.rank, 99999);
    EXPECT_EQ(info.countTicket, 5);
}

TEST(ReadArcadeInit, EachValueIsCheckedWhereItStandsInTheReply) {
    struct Case {
        std::string body;
        Fields expected;
        // Empty when the reading got to the end, which includes values that were skipped or
        // clamped on the way.
        std::optional<std::string> stoppedAt;
    };
    // Values are applied in the order of the reply's text, not of the record. With weapon 2, round
    // 9 and second 1.5, the first two are stored, the time stays 500 and the count behind them is
    // never reached. A whole number written as 2.0 is still the wrong kind. 18446744073709551615
    // is 2^64 - 1, whose low 32 bits are all ones, hence round -1. Text that does not parse, or is
    // not an object, stops at "body" with nothing changed.
    const Case cases[] = {
        // Unknown reward words leave their state; the rest is applied.
        {R"({"reward_season":{"status":"later"},"reward_day":{"status":"READY","count":5}})",
         {3, 500, 2, 1, 5, 1},
         std::nullopt},
        {R"({"reward_season":{"status":"ready"},"reward_day":{"status":"complete"}})",
         {3, 500, 1, 2, 2, 1},
         std::nullopt},
        // A wrong kind stops there; what came before it in the reply stays applied.
        {R"({"weapon":2,"season":{"round":9,"second":1.5},"reward_day":{"count":6}})",
         {9, 500, 2, 1, 2, 2},
         "season.second"},
        {R"({"season":{"round":"9"},"weapon":2})", {3, 500, 2, 1, 2, 1}, "season.round"},
        {R"({"reward_day":{"count":6,"status":1},"weapon":2})", {3, 500, 2, 1, 6, 1}, "reward_day.status"},
        {R"({"season":{"round":4},"reward_season":"ready","weapon":2})",
         {4, 500, 2, 1, 2, 1},
         "reward_season"},
        {R"({"season":[4]})", {3, 500, 2, 1, 2, 1}, "season"},
        {R"({"weapon":2.0})", {3, 500, 2, 1, 2, 1}, "weapon"},
        // A weapon outside 0–3 keeps the old one, a negative time left becomes 0; both read on.
        {R"({"weapon":4,"season":{"second":-5,"round":6}})", {6, 0, 2, 1, 2, 1}, std::nullopt},
        {R"({"weapon":-1,"reward_day":{"count":3}})", {3, 500, 2, 1, 3, 1}, std::nullopt},
        // Integers keep their low 32 bits; 2^32 + 7 is 7, 2^32 - 1 is -1 (so no time left).
        {R"({"season":{"round":4294967303,"second":4294967295}})", {7, 0, 2, 1, 2, 1}, std::nullopt},
        {R"({"season":{"round":18446744073709551615}})", {-1, 500, 2, 1, 2, 1}, std::nullopt},
        // Nothing to read.
        {"not json", {3, 500, 2, 1, 2, 1}, "body"},
        {R"([{"weapon":2}])", {3, 500, 2, 1, 2, 1}, "body"},
        {"", {3, 500, 2, 1, 2, 1}, "body"},
        {"{}", {3, 500, 2, 1, 2, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, since the reader changes the one it is given.
        ArcadeInfo info = Saved();
        const ArcadeReading reading = ReadArcadeInit(c.body, info);
        ExpectFields(info, c.expected, c.body);
        EXPECT_EQ(reading.stoppedAt, c.stoppedAt) << c.body;
    }
}

// Counts the calls of the player callback apart from the value, because "called without an entry"
// and "never called" both leave the optional empty.
struct Ranking {
    std::vector<RankItemInfo> entries;
    int players = 0;
    std::optional<RankItemInfo> player;
};

// Runs the reader and gathers what its callbacks deliver; pass a reading to learn where it
// stopped.
Ranking Read(const std::string& body, ArcadeReading* reading = nullptr) {
    Ranking ranking;
    const ArcadeReading result = ReadRanking(
        body, [&](const RankItemInfo& entry) { ranking.entries.push_back(entry); },
        [&](const std::optional<RankItemInfo>& player) {
            ++ranking.players;
            ranking.player = player;
        });
    if (reading != nullptr) {
        *reading = result;
    }
    return ranking;
}

// The second entry lists its keys in reverse, so values must be found by name. Its null nickname
// becomes an empty text, its character -1 is passed on unchanged, and the null status is ignored.
TEST(ReadRanking, EntriesComeInOrderThenThePlayer) {
    ArcadeReading reading;
    const Ranking ranking =
        Read(R"({"status":null,"total":[{"rank":1,"character":12,"grade":3,"nickname":"Kim","score":5000},)"
             R"({"score":4000,"nickname":null,"grade":0,"character":-1,"rank":2}],)"
             R"("player":{"rank":2,"character":-1,"grade":0,"nickname":"Me","score":4000}})",
             &reading);
    EXPECT_TRUE(reading.complete());
    ASSERT_EQ(ranking.entries.size(), 2u);
    EXPECT_EQ(ranking.entries[0].rank, 1);
    EXPECT_EQ(ranking.entries[0].playerID, 12);
    EXPECT_EQ(ranking.entries[0].playerGrade, 3);
    EXPECT_EQ(ranking.entries[0].nickName, "Kim");
    EXPECT_EQ(ranking.entries[0].score, 5000);
    // The reply has no such key, so the member keeps its empty start value.
    EXPECT_TRUE(ranking.entries[0].playerCode.empty());
    EXPECT_EQ(ranking.entries[1].nickName, "");
    EXPECT_EQ(ranking.entries[1].playerID, -1);
    // One call for the player, however many entries came before.
    ASSERT_EQ(ranking.players, 1);
    ASSERT_TRUE(ranking.player.has_value());
    EXPECT_EQ(ranking.player->nickName, "Me");
    EXPECT_EQ(ranking.player->rank, 2);
}

TEST(ReadRanking, EdgesOfTheRules) {
    struct Case {
        std::string body;
        std::size_t entries;
        int players;  // 1 when onPlayer was called
        bool ranked;
        std::optional<std::string> stoppedAt;
    };
    const std::string entry = R"({"rank":1,"character":2,"grade":1,"nickname":"A","score":10})";
    // An entry is delivered whole or not at all: B's rank and character are fine, but its score of
    // 10.0 keeps it back, leaving one entry. After a stop the player callback is not called. A
    // reply without "player" counts like a null one, while a reply without "total" stops there.
    // Text cut off in the middle stops at "body", before any entry is delivered.
    const Case cases[] = {
        {R"({"total":[],"player":)" + entry + "}", 0, 1, true, std::nullopt},
        {R"({"total":[],"player":null})", 0, 1, false, std::nullopt},
        {R"({"total":[)" + entry + "]}", 1, 1, false, std::nullopt},
        // A score with a decimal point stops at that entry; the ones before it were delivered.
        {R"({"total":[)" + entry +
             R"(,{"rank":2,"character":2,"grade":1,"nickname":"B","score":10.0}],"player":null})",
         1, 0, false, "total[1].score"},
        {R"({"total":[)" + entry + R"(,{"rank":2,"character":2,"grade":1,"nickname":7,"score":1}]})", 1, 0,
         false, "total[1].nickname"},
        {R"({"total":[{"rank":2,"grade":1,"nickname":"B","score":1}]})", 0, 0, false, "total[0].character"},
        {R"({"total":[3]})", 0, 0, false, "total[0]"},
        {R"({"total":[],"player":"me"})", 0, 0, false, "player"},
        {R"({"total":[],"player":{"rank":"1","character":2,"grade":1,"nickname":"A","score":10}})", 0, 0,
         false, "player.rank"},
        {R"({"total":{},"player":null})", 0, 0, false, "total"},
        {R"({"player":null})", 0, 0, false, "total"},
        {"[]", 0, 0, false, "body"},
        {"{\"total\":[", 0, 0, false, "body"},
        {"<html>", 0, 0, false, "body"},
    };
    for (const Case& c : cases) {
        ArcadeReading reading;
        const Ranking ranking = Read(c.body, &reading);
        EXPECT_EQ(ranking.entries.size(), c.entries) << c.body;
        EXPECT_EQ(ranking.players, c.players) << c.body;
        // True just when the callback came with an entry; a null player gives one call and false
        // here.
        EXPECT_EQ(ranking.player.has_value(), c.ranked) << c.body;
        EXPECT_EQ(reading.stoppedAt, c.stoppedAt) << c.body;
    }
}

// 4294967396 is 2^32 + 100, so its low 32 bits are 100.
TEST(ReadRanking, AScoreBeyondThirtyTwoBitsKeepsItsLowBits) {
    const Ranking ranking = Read(
        R"({"total":[{"rank":1,"character":0,"grade":0,"nickname":"A","score":4294967396}],"player":null})");
    ASSERT_EQ(ranking.entries.size(), 1u);
    EXPECT_EQ(ranking.entries[0].score, 100);
    // The same from below: -4294967196 is -2^32 + 100 and also ends as 100.
    const Ranking negative = Read(
        R"({"total":[{"rank":1,"character":0,"grade":0,"nickname":"A","score":-4294967196}],"player":null})");
    ASSERT_EQ(negative.entries.size(), 1u);
    EXPECT_EQ(negative.entries[0].score, 100);
}

}  // namespace
