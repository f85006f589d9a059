/*
 * Drives the mail client over real HTTP against a loopback server and checks both directions: the
 * method, path, headers and body of each request, and the mails, dates and counts read from the
 * replies. By default the replies come from the fake mail box through its routes; a test that
 * needs a special reply overrides a route before it calls the client. The parameterized part
 * starts all five operations together under one kind of failure, and expects empty results and a
 * network queue that has drained. The server clock is fixed, so dates and remaining days are
 * exact.
 */
#include "framework_services/mail/MailInHouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/network/NetworkManager.h"
#include "framework/network/NetworkWebRequest.h"
#include "platform/Log.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/scene/GameObject.h"
#include "tests/framework_services/mail/MailFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeMailRoutes.h"

namespace {

using campz::fake::FakeMailBox;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::test::FakeGameServer;
using OrvaneLib::IMail;
using OrvaneLib::MailInHouse;
using OrvaneLib::MailList;

// The mail client on libcurl against the loopback fake of the game API server with its mail routes.
class MailInHouseTest : public campz::test::MailFixture {
protected:
    // The server must be listening before its base URL is handed to the services and the client.
    // The token is set here so that each request can carry it, and the failure tests can see
    // whether it was dropped.
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        StartServices(std::make_shared<platform::CurlHttpTransport>(), server.baseUrl());
        session.token = "tok";
        campz::fake::AddMailRoutes(server.routes(), box);
        client = &platform::GameObject::Create("Mail").AddComponent<MailInHouse>();
        Finish(client->InitAsync(server.baseUrl()));
    }

    // Every mail route gives the reply.
    void AnswerEveryMailRoute(const FakeReply& reply) {
        // Overrides the routes that SetUp added, so the mail box no longer answers any of the
        // five.
        for (const auto& [method, path] : kMailRoutes) {
            server.Answer(method, path, reply);
        }
    }

    // The cast is to a reference, so an implementation of another type throws std::bad_cast
    // instead of giving a null that the caller would have to check.
    const OrvaneLib::NetworkWebRequest& worker() {
        return dynamic_cast<const OrvaneLib::NetworkWebRequest&>(
            *OrvaneLib::NetworkManager::Instance()->impl());
    }

    // The star stands for the mail's id, as in /api/received-mails/11. A new client operation on
    // another path needs an entry here, or the failure tests would leave it with its normal reply.
    static constexpr std::pair<const char*, const char*> kMailRoutes[] = {
        {"GET", "/api/received-mails"},      {"PUT", "/api/received-mails"},
        {"GET", "/api/received-mails/*"},    {"PUT", "/api/received-mails/*"},
        {"GET", "/api/received-mail-count"},
    };

    FakeGameServer server;
    MailInHouse* client = nullptr;
};

TEST_F(MailInHouseTest, EachOperationSendsItsMethodPathAndBodyAndReadsTheServersReply) {
    // Two of the four mails count: 11 and 12 hold unclaimed rewards, 13 has nothing to claim and
    // 14 has expired.
    EXPECT_EQ(Finish(client->GetUnclaimedMailCountAsync()), 2);
    const MailList all = Finish(client->RequestAllMailsAsync());
    // Reading is a GET of the single mail and claiming is a PUT on the same path, so only the
    // method tells them apart on the server.
    const std::shared_ptr<const IMail> read = Finish(client->MarkAsReadMailAsync(FakeMailBox::kRewardMail));
    const std::shared_ptr<const IMail> claimed =
        Finish(client->ClaimMailRewardAsync(FakeMailBox::kRewardMail));
    const MailList claimedAll = Finish(client->ClaimAllMailRewardsAsync());
    EXPECT_EQ(Finish(client->GetUnclaimedMailCountAsync()), 0);

    const std::vector<FakeRequest> requests = server.requests();
    // Stops the test on a wrong count, since the loop below indexes the six expected entries by
    // request number.
    ASSERT_EQ(requests.size(), 6u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"GET", "/api/received-mail-count"}, {"GET", "/api/received-mails"},
        {"GET", "/api/received-mails/11"},   {"PUT", "/api/received-mails/11"},
        {"PUT", "/api/received-mails"},      {"GET", "/api/received-mail-count"}};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(std::make_pair(requests[i].method, requests[i].path), expected[i]) << i;
        EXPECT_EQ(requests[i].query, "") << i;
        EXPECT_EQ(requests[i].body, "") << i;
        EXPECT_EQ(requests[i].headers.Find("Authorization"), "Bearer tok") << i;
    }
    // Request 3 is the single claim: a PUT without a body still states its length as zero.
    EXPECT_EQ(requests[3].headers.Find("Content-Length"), "0");

    EXPECT_EQ(IdsOf(all), (std::vector<std::int32_t>{11, 12, 13, 14}));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsRead());
    // The stamp is the fixed server clock, kServerNow, written with milliseconds.
    EXPECT_EQ(read->ReadDateString(), "2024-05-01T09:30:00.000Z");
    EXPECT_FALSE(read->IsAcceptedReward());
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->IsAcceptedReward());
    EXPECT_EQ(claimed->ClaimedDateString(), "2024-05-01T09:30:00.000Z");
    ASSERT_EQ(claimed->Rewards().size(), 1u);
    EXPECT_EQ(claimed->Rewards()[0]->ItemID(), 1001);
    EXPECT_EQ(claimed->Rewards()[0]->Amount(), 100);
    // The reward mail is claimed already and the other one has expired: only the package is left.
    EXPECT_EQ(IdsOf(claimedAll), std::vector<std::int32_t>{FakeMailBox::kPackageMail});
}

TEST_F(MailInHouseTest, AMailIsReadInFullFromTheServersRecord) {
    const MailList all = Finish(client->RequestAllMailsAsync());
    ASSERT_EQ(all.size(), 4u);

    const IMail& reward = *all[0];
    EXPECT_EQ(reward.TitleEn(), "Welcome gift");
    EXPECT_EQ(reward.TitleKo(), "환영 선물");
    EXPECT_EQ(reward.ContentEn(), "Thank you for playing.");
    EXPECT_EQ(reward.ContentKo(), "플레이해 주셔서 감사합니다.");
    EXPECT_EQ(reward.SentDateTimestamp(), kServerNow - kDay);
    EXPECT_EQ(reward.ExpirationDateTimestamp(), kServerNow + 7 * kDay);
    // An expiry exactly seven days ahead counts as 8 days left, so the day in progress is
    // included. The expired mail at the end of this test gives 0.
    EXPECT_EQ(reward.RemainDays(), 8);
    EXPECT_FALSE(reward.IsRead());
    EXPECT_EQ(reward.ReadDateString(), std::nullopt);
    EXPECT_EQ(reward.ClaimedDateString(), std::nullopt);

    const IMail& package = *all[1];
    ASSERT_EQ(package.Rewards().size(), 2u);
    EXPECT_EQ(package.Rewards()[0]->ItemID(), 13101);
    EXPECT_TRUE(package.Rewards()[0]->IsPackage());
    EXPECT_EQ(package.Rewards()[1]->ItemID(), 1007);
    EXPECT_EQ(package.Rewards()[1]->Amount(), 3);
    EXPECT_FALSE(package.Rewards()[1]->IsPackage());
    // One package among the rewards is enough: the first reward is a package and the second is
    // not.
    EXPECT_TRUE(package.HasPackageReward());
    EXPECT_TRUE(package.IsRead());

    EXPECT_TRUE(all[2]->Rewards().empty());  // null on the wire
    EXPECT_FALSE(all[2]->HasPackageReward());
    EXPECT_TRUE(all[3]->IsExpired());
    EXPECT_EQ(all[3]->RemainDays(), 0);
}

TEST_F(MailInHouseTest, ReplyKeysMatchTheRecordsWithoutRegardToCase) {
    // Each key is spelled in a case the fake server does not use, from the outer result down to
    // the reward fields, so a case-sensitive lookup at any level would lose a value checked below.
    server.Answer("GET", "/api/received-mails",
                  FakeReply::Json(200, R"({"CODE":"0","Result":{"RECEIVEDMAILS":[{"ID":5,"Title_En":"Hi",
                      "IS_READ":true,"Is_Reward_Accepted":false,"EXPIRED_AT":"2024-05-03 09:30:00",
                      "Rewards":[{"GAME_ITEM_IDX":13102,"Amount":2}]}]}})"));
    server.Answer("PUT", "/api/received-mails/*",
                  FakeReply::Json(200, R"({"result":{"receivedmail":{"id":5,"is_reward_accepted":true}}})"));
    server.Answer("GET", "/api/received-mail-count", FakeReply::Json(200, R"({"RESULT":{"COUNT":3}})"));

    const MailList all = Finish(client->RequestAllMailsAsync());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->ID(), 5);
    EXPECT_EQ(all[0]->TitleEn(), "Hi");
    EXPECT_TRUE(all[0]->IsRead());
    // This date has a space and no zone, and is read as UTC: 2024-05-03 09:30:00 is exactly two
    // days after kServerNow.
    EXPECT_EQ(all[0]->ExpirationDateTimestamp(), kServerNow + 2 * kDay);
    ASSERT_EQ(all[0]->Rewards().size(), 1u);
    EXPECT_EQ(all[0]->Rewards()[0]->ItemID(), 13102);
    EXPECT_EQ(all[0]->Rewards()[0]->Amount(), 2);
    const std::shared_ptr<const IMail> claimed = Finish(client->ClaimMailRewardAsync(5));
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->IsAcceptedReward());
    EXPECT_EQ(Finish(client->GetUnclaimedMailCountAsync()), 3);
}

TEST_F(MailInHouseTest, ADateInNeitherFormIsNoDateAndTheRestOfTheReplyIsKept) {
    // One date here is not a date at all, while created_at beside it is valid and must survive.
    server.Answer("PUT", "/api/received-mails/*",
                  FakeReply::Json(200, R"({"result":{"receivedMail":{"id":21,"is_reward_accepted":true,
                      "expired_at":"next tuesday","created_at":"2024-05-01T09:30:00.000Z",
                      "rewards":[{"game_item_idx":1001,"amount":40}]}}})"));
    // Mail 21 has the right date pattern but month 13 and day 40. Mail 22 has no dates, which must
    // not be reported as bad ones.
    server.Answer(
        "GET", "/api/received-mails",
        FakeReply::Json(200, R"({"result":{"receivedMails":[{"id":21,"created_at":"2024-13-40 00:00:00",
                      "expired_at":"2024-05-02T09:30:00Z"},{"id":22}]}})"));
    const platform::LogCapture log;

    const std::shared_ptr<const IMail> claimed = Finish(client->ClaimMailRewardAsync(21));
    const MailList all = Finish(client->RequestAllMailsAsync());

    // The claim was carried out on the server: its rewards must reach the caller.
    ASSERT_NE(claimed, nullptr);
    // The rewards come after the unreadable date in the reply, so they would be missing if parsing
    // stopped there.
    ASSERT_EQ(claimed->Rewards().size(), 1u);
    EXPECT_EQ(claimed->Rewards()[0]->Amount(), 40);
    EXPECT_EQ(claimed->ExpirationDateTimestamp(), IMail::kNoDate);
    // A mail without a readable expiry counts as expired, not as one that lasts for ever.
    EXPECT_TRUE(claimed->IsExpired());
    EXPECT_EQ(claimed->SentDateTimestamp(), kServerNow);
    ASSERT_EQ(IdsOf(all), (std::vector<std::int32_t>{21, 22}));
    EXPECT_EQ(all[0]->SentDateTimestamp(), IMail::kNoDate);
    EXPECT_EQ(all[0]->ExpirationDateTimestamp(), kServerNow + kDay);
    // The claim ran first, so its warning comes first. The exact list also shows that mail 22
    // caused no warning.
    EXPECT_EQ(
        log.Texts(platform::LogLevel::Warning),
        (std::vector<std::string>{
            R"([MailInHouse] Mail 21: expired_at "next tuesday" is no date; the mail is kept without it)",
            R"([MailInHouse] Mail 21: created_at "2024-13-40 00:00:00" is no date; the mail is kept without it)"}));
}

TEST_F(MailInHouseTest, AMailTheServerTurnsDownGivesNoMail) {
    // No mail has the id 42. The request is still sent, and the refusal becomes a null result
    // rather than an exception.
    EXPECT_EQ(Finish(client->MarkAsReadMailAsync(42)), nullptr);
    EXPECT_EQ(Finish(client->ClaimMailRewardAsync(FakeMailBox::kReadNotice)), nullptr);  // nothing to claim
    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/received-mails/42");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].path, "/api/received-mails/13");
    EXPECT_TRUE(session.HasBearerToken());  // a 400 keeps the player signed in
}

TEST_F(MailInHouseTest, WithoutANetworkManagerEveryOperationEndsAtOnceWithItsEmptyResult) {
    // Taken away after SetUp, because the client was started with the manager in place.
    OrvaneLib::Managers::Instance()->_network.reset();

    const platform::Task<MailList> all = client->RequestAllMailsAsync();
    const platform::Task<std::shared_ptr<const IMail>> read = client->MarkAsReadMailAsync(11);
    const platform::Task<std::shared_ptr<const IMail>> claimed = client->ClaimMailRewardAsync(11);
    const platform::Task<MailList> claimedAll = client->ClaimAllMailRewardsAsync();
    const platform::Task<std::int32_t> count = client->GetUnclaimedMailCountAsync();

    // No frame has run since the calls, so the tasks must have finished inside them. Waiting with
    // Finish would hide a task that needed frames to complete.
    ASSERT_TRUE(all.IsCompleted() && read.IsCompleted() && claimed.IsCompleted() &&
                claimedAll.IsCompleted() && count.IsCompleted());
    EXPECT_TRUE(all.Result().empty());
    EXPECT_EQ(read.Result(), nullptr);
    EXPECT_EQ(claimed.Result(), nullptr);
    EXPECT_TRUE(claimedAll.Result().empty());
    EXPECT_EQ(count.Result(), 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

// One way for a request to fail. The flags say whether the device is offline, so that nothing is
// sent, and whether the failure also drops the player's token; both are off unless a case sets
// them.
struct FailureCase {
    const char* name;
    FakeReply reply;
    bool offline = false;
    bool logsOut = false;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class MailInHouseFailureTest : public MailInHouseTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MailInHouseFailureTest, EveryOperationEndsWithItsEmptyResultAndNothingIsLeftWaiting) {
    AnswerEveryMailRoute(GetParam().reply);
    // Set after SetUp, so the client starts normally and only the requests meet the missing
    // network.
    if (GetParam().offline) {
        engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    }

    // All five start before any is awaited, so they stand in the queue together. A failure that
    // did not release the queue would leave the later tasks unfinished.
    platform::Task<MailList> all = client->RequestAllMailsAsync();
    platform::Task<std::shared_ptr<const IMail>> read = client->MarkAsReadMailAsync(11);
    platform::Task<std::shared_ptr<const IMail>> claimed = client->ClaimMailRewardAsync(11);
    platform::Task<MailList> claimedAll = client->ClaimAllMailRewardsAsync();
    platform::Task<std::int32_t> count = client->GetUnclaimedMailCountAsync();

    EXPECT_TRUE(Finish(all).empty());
    EXPECT_EQ(Finish(read), nullptr);
    EXPECT_EQ(Finish(claimed), nullptr);
    EXPECT_TRUE(Finish(claimedAll).empty());
    EXPECT_EQ(Finish(count), 0);
    EXPECT_EQ(worker().queuedCount(), 0u);
    EXPECT_EQ(worker().currentStatus(), OrvaneLib::NetworkStatus::Idle);
    // Online, all five requests reach the server, even where the first failure has already signed
    // the player out. Offline, none does.
    EXPECT_EQ(server.requestCount(), GetParam().offline ? 0u : 5u);
    EXPECT_EQ(session.HasBearerToken(), !GetParam().logsOut);
}

// The Offline case carries a good reply with a count of 4, so a result of 0 proves that it was not
// used. WrongShape puts an object where a list belongs, a list where an object belongs and text
// for the number. The names become parts of test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, MailInHouseFailureTest,
    ::testing::Values(FailureCase{"Unauthorized", FakeReply::Json(401, R"({"code":"401"})"), false, true},
                      FailureCase{"ServerError", FakeReply::Json(500, R"({"code":"500"})"), false, true},
                      FailureCase{"Offline", FakeReply::Json(200, R"({"result":{"count":4}})"), true},
                      FailureCase{"ClosedConnection", FakeReply::CloseConnection(), false, true},
                      FailureCase{"NotJson", FakeReply::Garbage()},
                      FailureCase{"NoResult", FakeReply::Json(200, R"({"code":"0","status":"SUCCESS"})")},
                      FailureCase{"NoMails", FakeReply::Json(200, R"({"result":{}})")},
                      FailureCase{
                          "WrongShape",
                          FakeReply::Json(200, R"({"result":{"receivedMails":{"id":1},"receivedMail":[],
                                                          "count":"many"}})")},
                      FailureCase{"Refused", FakeMailBox::Refusal("4004", "mail not found")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
