/*
 * Decodes server reply texts into the account reply records and checks what lands in the shared
 * envelope and in the optional Result. The envelope is tried on its own first, then through the
 * records that add a Result, and ToString is checked in the other direction, from record to text.
 * Two outcomes are kept apart throughout: a decode that gives nothing because a value cannot be
 * read, and a decode that succeeds with fields left at their defaults. Each test builds its own
 * texts and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/account/AuthenticateResponseDto.h"
#include "framework/account/HasGameDataResponseDto.h"
#include "framework/account/NickNameResponseDto.h"
#include "framework/account/ProviderResponseDto.h"
#include "framework/network/NetworkModel.h"
#include "platform/text/Json.h"
#include "platform/time/DateTime.h"

namespace {

using OrvaneLib::NetworkModel;
using OrvaneLib::Account::AuthenticateResponseDto;
using OrvaneLib::Account::HasGameDataResponseDto;
using OrvaneLib::Account::NickNameResponseDto;
using OrvaneLib::Account::ProviderResponseDto;
using platform::JsonDecodeText;
using ResultAction = NetworkModel::ResultAction;

// The json text is pasted unquoted after "action":, so a row for a JSON string carries its own
// quotes. That is how the number 2 (MAINTENANCE) and the string "2" (refused) can both be listed.
struct ActionCase {
    const char* json;
    std::optional<ResultAction> action;  // nothing: the whole reply does not decode
};

TEST(ServerReply, ActionReadsFromItsNumberOrItsName) {
    const ActionCase cases[] = {
        {"2", ResultAction::MAINTENANCE},
        {R"("MAINTENANCE")", ResultAction::MAINTENANCE},
        {R"("maintenance")", ResultAction::MAINTENANCE},
        {"0", ResultAction::EXIT},
        {R"("STAY")", ResultAction::STAY},
        {"1.0", ResultAction::STAY},
        {"7", static_cast<ResultAction>(7)},  // kept for the caller to compare
        {"null", ResultAction::EXIT},
        {R"("LEAVE")", std::nullopt},
        {R"("2")", std::nullopt},
        {"true", std::nullopt},
    };
    for (const ActionCase& c : cases) {
        const auto reply = JsonDecodeText<NetworkModel::BaseResponseDto>(
            std::string(R"({"code":"1003","action":)") + c.json + "}");
        // Compares presence first and stops on a mismatch, because the checks below dereference
        // c.action whenever a reply came back.
        ASSERT_EQ(reply.has_value(), c.action.has_value()) << c.json;
        if (reply) {
            EXPECT_EQ(reply->Action, *c.action) << c.json;
            EXPECT_EQ(reply->Code, "1003");
        }
    }
}

TEST(ServerReply, KeysMatchWithoutRegardToCaseAndMissingOnesStayEmpty) {
    const auto reply = JsonDecodeText<NetworkModel::BaseResponseDto>(
        R"({"CODE":"3001","message":"changed","sTaTuS":"FAIL","Timestamp":1714555800123,"extra":[1]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Code, "3001");
    EXPECT_EQ(reply->Message, "changed");
    EXPECT_EQ(reply->Status, "FAIL");
    // The text has no action key, so the field keeps its default, EXIT, the same value that a 0 or
    // a null gives.
    EXPECT_EQ(reply->Action, ResultAction::EXIT);
    EXPECT_EQ(reply->Timestamp, 1714555800123);

    // An empty object is still a valid reply with default fields, not a failed decode.
    const auto empty = JsonDecodeText<NetworkModel::BaseResponseDto>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Code, "");
    EXPECT_EQ(empty->Timestamp, 0);
}

TEST(ServerReply, ANullOrMissingResultIsAbsentAndNestedRecordsOnlyExistWithTheirKey) {
    const auto nullResult = JsonDecodeText<AuthenticateResponseDto>(R"({"code":"5","result":null})");
    ASSERT_TRUE(nullResult);
    EXPECT_FALSE(nullResult->Result.has_value());
    EXPECT_EQ(nullResult->Code, "5");
    ASSERT_TRUE(JsonDecodeText<AuthenticateResponseDto>(R"({"status":"FAIL"})"));
    EXPECT_FALSE(JsonDecodeText<AuthenticateResponseDto>(R"({"status":"FAIL"})")->Result);

    const auto login = JsonDecodeText<AuthenticateResponseDto>(
        R"({"status":"SUCCESS","result":{"UID":"u1","server_alias":"KOREA-001","account_key":"k","token":"t"}})");
    ASSERT_TRUE(login && login->Result);
    EXPECT_EQ(login->Result->uid, "u1");
    EXPECT_EQ(login->Result->server_alias, "KOREA-001");
    EXPECT_FALSE(login->Result->channel.has_value());

    // A result of the wrong type fails the whole reply, whereas null above merely leaves Result
    // empty.
    EXPECT_FALSE(JsonDecodeText<AuthenticateResponseDto>(R"({"result":"not a record"})"));
}

TEST(ServerReply, TheNicknameReplysOwnStatusIsFilled) {
    // Both levels carry a message: "ok" belongs to the envelope and "renamed" to the result, so a
    // mix-up between the two would show.
    const auto reply = JsonDecodeText<NickNameResponseDto>(
        R"({"code":"0","message":"ok","status":"SUCCESS","action":"STAY","result":{"name":"Kim",
            "name_updated_count":2,"server":{"server_alias":"KOREA-001"},"channel":{"channel_id":1,
            "channel_name":"one"},"message":"renamed"}})");
    ASSERT_TRUE(reply && reply->Result);
    EXPECT_EQ(reply->Status, "SUCCESS");
    EXPECT_EQ(reply->Code, "0");
    EXPECT_EQ(reply->Message, "ok");
    EXPECT_EQ(reply->Action, ResultAction::STAY);
    EXPECT_EQ(reply->Result->name, "Kim");
    EXPECT_EQ(reply->Result->name_updated_count, 2);
    ASSERT_TRUE(reply->Result->server && reply->Result->channel);
    EXPECT_EQ(reply->Result->server->server_alias, "KOREA-001");
    EXPECT_EQ(reply->Result->channel->channel_name, "one");
    EXPECT_EQ(reply->Result->message, "renamed");
}

TEST(ServerReply, ToStringWritesTheWholeRecordWithItsResult) {
    const auto login = JsonDecodeText<AuthenticateResponseDto>(
        R"({"code":"0","action":1,"result":{"uid":"u1","token":"t","channel":{"channel_id":4,"channel_name":"c"}}})");
    ASSERT_TRUE(login);
    // Called through the base type, so the Result in the expected text proves that the derived
    // record's fields are written too.
    const NetworkModel::BaseResponseDto& envelope = *login;
    // The text is compared whole, which fixes the key order, the action as a number (1, not
    // "STAY") and unset strings as "" instead of left out.
    EXPECT_EQ(
        envelope.ToString(),
        R"({"Code":"0","Message":"","Status":"","Action":1,"Timestamp":0,"Result":{"uid":"u1",)"
        R"("server_alias":"","account_key":"","token":"t","channel":{"channel_id":4,"channel_name":"c"}}})");
    EXPECT_EQ(ProviderResponseDto{}.ToString(),
              R"({"Code":"","Message":"","Status":"","Action":0,"Timestamp":0,"Result":null})");
}

TEST(ServerReply, HasGameDataReadsItsDataAndTheDateText) {
    const auto reply = JsonDecodeText<HasGameDataResponseDto>(
        R"({"status":"SUCCESS","result":{"data":"{\"worldData\":{}}","updated_at":"2024-05-01T09:30:00Z"}})");
    ASSERT_TRUE(reply && reply->Result);
    // The data field is itself JSON carried as a string: one level of escaping is removed and the
    // content stays text.
    EXPECT_EQ(reply->Result->data, R"({"worldData":{}})");
    EXPECT_EQ(reply->Result->updated_at,
              platform::DateTime(2024, 5, 1, 9, 30, 0, platform::DateTimeKind::Utc));
    // One unreadable date is enough to lose the whole reply.
    EXPECT_FALSE(JsonDecodeText<HasGameDataResponseDto>(R"({"result":{"updated_at":"soon"}})"));
}

}  // namespace
