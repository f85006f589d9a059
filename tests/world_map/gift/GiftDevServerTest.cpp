/*
 * Runs one test against a live server process: the fixture starts the binary, reads the address it
 * prints, points the network manager there and signs in. The test claims a gift through the
 * manager, checks the bullet count and the gift list, then restarts the server on the same state
 * file. After the restart the server has only that file to tell it which gift is already claimed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/network/AwaitReply.h"
#include "framework/network/NetworkManager.h"
#include "game_state/network/GiftService.h"
#include "platform/text/Json.h"
#include "tests/game_state/network/MgrNetworkFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

constexpr auto kLimit = std::chrono::seconds(10);

// The real campz_devserver binary with a state file, and the game's network manager signed in to it as a
// guest, so that the gift service's requests go out as the game sends them.
class GiftDevServer : public campz::test::MgrNetworkFixture {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override { Stop(); }

    // Called by SetUp and again for the restart. Port 0 lets the system pick a free port, so the
    // address has to be read from the server's output; the state path is the same both times
    // because the directory belongs to the fixture.
    void Launch() {
        server = std::make_unique<campz::test::ChildProcess>(
            CAMPZ_DEVSERVER_PATH,
            std::vector<std::string>{"--port", "0", "--state", (state.path() / "state.json").string()});
        ASSERT_TRUE(server->started());
        const std::string address =
            campz::test::ListeningAddress(server->WaitForLine("listening on", kLimit).value_or(""));
        ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
        StartNetwork(address);
        OrvaneLib::NetworkManager& manager = *OrvaneLib::NetworkManager::Instance();
        ASSERT_TRUE(manager.InitAsync(address).Result());
        OrvaneLib::Managers::Instance()->_network.Set(manager);
        SignOut();
        const platform::Task<std::optional<std::string>> login = OrvaneLib::AwaitReplyAsync<std::string>(
            [&manager](OrvaneLib::ReplyCallback<std::string> onReply) {
                manager.Post(manager.BaseUrl() + "/api/authenticate",
                             R"({"platform":"Android","server_alias":"KOREA-001","account_key":"device-1",)"
                             R"("provider_type":"GUEST"})",
                             OrvaneLib::NetworkCallback::For<std::string>(std::move(onReply)), {}, {});
            });
        RunUntilRealTime([&] { return login.IsCompleted(); });
        const std::optional<platform::Json> reply =
            login.Result() ? platform::JsonParse(*login.Result()) : std::nullopt;
        ASSERT_TRUE(reply && reply->contains("result")) << login.Result().value_or("no reply");
        token = (*reply)["result"]["token"].get<std::string>();
        OrvaneLib::Managers::Account()->UpdateCredentials(std::nullopt, token, std::nullopt);
    }
    // Clearing the pointer makes a second call do nothing, so TearDown may follow a test that
    // stopped the server itself. Exit code 0 is expected, so the restart follows an orderly end.
    void Stop() {
        if (server) {
            EXPECT_EQ(server->Terminate(kLimit), 0);
            server.reset();
        }
    }

    bool List() {
        const platform::Task<bool> listed = GiftService::List();
        RunUntilRealTime([&] { return listed.IsCompleted(); });
        return listed.Result();
    }
    // Asks the service directly instead of going through UseGiftItem, which shows the server's own
    // answer; "no reply" stands for a claim that ended without one.
    std::string ClaimStatus(const std::string& uid) {
        const platform::Task<std::optional<GiftService::Claim_Reply>> claim = GiftService::Claim(uid);
        RunUntilRealTime([&] { return claim.IsCompleted(); });
        return claim.Result() ? claim.Result()->status : "no reply";
    }

    campz::test::TempDir state;
    std::unique_ptr<campz::test::ChildProcess> server;
    std::string token;
};

TEST_F(GiftDevServer, AGuestsStartingGiftsAreClaimedOnceAndStayClaimedAcrossARestart) {
    ASSERT_TRUE(List());
    // A copy, because the manager's list shrinks with a claim and the claimed entry is needed
    // again after the restart.
    const std::vector<GiftBoxData> gifts = network().listGiftItem;
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts[0].item_code, "S_BULLET");
    EXPECT_EQ(gifts[1].item_code, "SURVIVOR_ID");
    EXPECT_EQ(gifts[2].item_code, "EXP_X2");
    for (const GiftBoxData& gift : gifts) {
        EXPECT_GT(gift.expire_sec, 0);
        EXPECT_TRUE(MgrNetwork::CanGrant(gift.item_code, gift.item_count));
    }

    const int32_t bullets = world().CountBullet();
    network().UseGiftItem(gifts[0].uid, nullptr);
    RunUntilRealTime([this] { return !network().pendingGiftUid(); });
    EXPECT_EQ(world().CountBullet(), bullets + gifts[0].item_count);
    EXPECT_EQ(network().listGiftItem.size(), 2u);
    EXPECT_EQ(ClaimStatus(gifts[0].uid), "claimed");
    EXPECT_EQ(ClaimStatus("no-such-gift"), "not_found");

    Stop();
    Launch();
    ASSERT_TRUE(List());
    ASSERT_EQ(network().listGiftItem.size(), 2u);
    EXPECT_EQ(network().listGiftItem[0].uid, gifts[1].uid);
    // The server no longer lists the claimed gift, so it is put back by hand to let the client try
    // it again. The bullets must stay at the old count plus one grant; a second grant would add
    // item_count twice.
    network().listGiftItem.push_back(gifts[0]);
    network().UseGiftItem(gifts[0].uid, nullptr);
    RunUntilRealTime([this] { return !network().pendingGiftUid(); });
    EXPECT_EQ(world().CountBullet(), bullets + gifts[0].item_count);
    // The server's log names the requests only.
    EXPECT_FALSE(server->WaitForLine(token, std::chrono::milliseconds(300)));
}

}  // namespace
