/*
 * Sends requests through the manager over real libcurl connections and compares what the loopback
 * server received with what the callbacks noted. A test first scripts the server's answers, then
 * queues requests, then runs frames in real time until the shared event list has the expected
 * length; the recorded requests are read after that, when they are complete. The blocking posts
 * differ: they return their outcome directly, so those tests run no frames and leave the event
 * list alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/account/AuthenticateResponseDto.h"
#include "framework/network/NetworkManager.h"
#include "platform/http/CurlHttpTransport.h"
#include "tests/framework/network/NetworkFixture.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::test::FakeGameServer;
using OrvaneLib::NetworkManager;
using OrvaneLib::Account::AuthenticateResponseDto;

// The manager on the real libcurl transport against the loopback fake of the game API server.
class NetworkOverCurlTest : public campz::test::NetworkFixture {
protected:
    // The server's own base URL makes it the game host, so requests to it carry the token. If it
    // isn't listening the test stops here, before any request could fail for that reason.
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        manager = &StartNetwork(std::make_shared<platform::CurlHttpTransport>(), server.baseUrl());
    }

    // Gives names without values. As a set it ignores header order, but one header too many still
    // makes the comparison fail.
    static std::set<std::string> HeaderNames(const FakeRequest& request) {
        std::set<std::string> names;
        for (const platform::HttpHeader& header : request.headers) {
            names.insert(header.name);
        }
        return names;
    }

    FakeGameServer server;
    // Not owned: it points at the manager's single instance and is null until SetUp has started
    // it.
    NetworkManager* manager = nullptr;
};

TEST_F(NetworkOverCurlTest, RequestsCarryTheJsonHeadersAndTheTokenOnlyToTheGameHost) {
    server.Answer("GET", "/api/timestamp", FakeReply::Json(200, "{}"));
    server.Answer("POST", "/api/game-events", FakeReply::Json(200, "{}"));
    // The same server under another name is another host: it must not see the token.
    const std::string otherHost = "http://localhost:" + std::to_string(server.port());
    manager->Get<std::string>(server.Url("/api/timestamp"), Note("anonymous"));
    // The token is read when a request is sent, not when it is queued. Without this wait, the
    // token set on the next line could end up on the anonymous request.
    RunUntilRealTime([this] { return events.size() == 1; });
    session.token = "tok-1";
    manager->Get<std::string>(server.Url("/api/timestamp"), Note("game host"));
    manager->Post<std::string>(server.Url("/api/game-events"), std::string("e"), Note("game host post"));
    manager->Get<std::string>(otherHost + "/api/timestamp", Note("other host"));
    RunUntilRealTime([this] { return events.size() == 4; });

    // The indexes below rely on the manager sending in queue order: 0 is the anonymous GET, 1 and
    // 2 go to the game host, 3 to the other name.
    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(HeaderNames(requests[0]), (std::set<std::string>{"Host", "Content-Type", "Accept"}));
    EXPECT_EQ(HeaderNames(requests[1]),
              (std::set<std::string>{"Host", "Content-Type", "Accept", "Authorization"}));
    // Content-Length comes with the post's body; the GETs have none.
    EXPECT_EQ(HeaderNames(requests[2]),
              (std::set<std::string>{"Host", "Content-Type", "Accept", "Authorization", "Content-Length"}));
    EXPECT_EQ(HeaderNames(requests[3]), (std::set<std::string>{"Host", "Content-Type", "Accept"}));
    for (const FakeRequest& request : requests) {
        EXPECT_EQ(request.headers.Find("Content-Type"), "application/json");
        EXPECT_EQ(request.headers.Find("Accept"), "application/json");
    }
    EXPECT_EQ(requests[1].headers.Find("Authorization"), "Bearer tok-1");
    EXPECT_EQ(requests[2].headers.Find("Authorization"), "Bearer tok-1");
}

TEST_F(NetworkOverCurlTest, BodiesGoAsJsonAndABodylessPostSendsAnEmptyOne) {
    server.Answer("POST", "/api/text", FakeReply::Json(200, "{}"));
    server.Answer("PUT", "/api/users", FakeReply::Json(200, "{}"));
    server.Answer("POST", "/api/empty", FakeReply::Json(200, "{}"));
    // A string body is encoded as a JSON string, so the eight characters say "hi" arrive with
    // outer quotes and each inner quote escaped.
    manager->Post<std::string>(server.Url("/api/text"), std::string("say \"hi\""), Note("text"));
    manager->Put<std::string>(server.Url("/api/users"), OrvaneLib::Account::AccountChannel{3, "가"},
                              Note("put"));
    // No body means zero bytes with Content-Length 0, not the JSON text null that PostSyncBlocking
    // sends in the same case.
    manager->Post<std::string>(server.Url("/api/empty"), std::nullopt, Note("empty"));
    RunUntilRealTime([this] { return events.size() == 3; });

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, R"("say \"hi\"")");
    EXPECT_EQ(requests[1].body, R"({"channel_id":3,"channel_name":"가"})");
    EXPECT_EQ(requests[2].body, "");
    EXPECT_EQ(requests[2].headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].headers.Find("Content-Length"), "0");
}

TEST_F(NetworkOverCurlTest, AServerEnvelopeIsDecodedAndALostConnectionLogsOut) {
    session.token = "tok";
    // The channel here has no channel_name, and the reply must still decode.
    server.Answer("POST", "/api/authenticate",
                  FakeReply::Json(200, R"({"code":"0","status":"SUCCESS","result":{"uid":"u1","token":"t2",
                                          "channel":{"channel_id":4}}})"));
    server.Answer("GET", "/api/users", FakeReply::CloseConnection());
    std::optional<AuthenticateResponseDto> login;
    manager->Post<AuthenticateResponseDto>(server.Url("/api/authenticate"), std::nullopt,
                                           [&](std::optional<AuthenticateResponseDto> reply) {
                                               login = std::move(reply);
                                               events.push_back("login");
                                           });
    manager->Get<std::string>(server.Url("/api/users"), Note("closed"));
    // Three events from two requests: the lost connection gives both a logout and an empty reply.
    RunUntilRealTime([this] { return events.size() == 3; });

    // Each level is optional, so all are checked before the lines below look inside.
    ASSERT_TRUE(login && login->Result && login->Result->channel);
    EXPECT_EQ(login->Result->token, "t2");
    EXPECT_EQ(login->Result->channel->channel_id, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"login", "logout", "closed empty"}));
}

TEST_F(NetworkOverCurlTest, PostSyncBlockingSendsItsTextUnchangedAndGivesTheOutcome) {
    session.token = "tok";
    server.Answer("POST", "/api/user-data", FakeReply::Json(200, "{}"));
    server.Answer("POST", "/api/fails", FakeReply::Json(500, "{}"));

    // The uneven spacing in the text would be lost if it were parsed and written again, so finding
    // it unchanged shows that it went out as given.
    EXPECT_TRUE(
        manager->PostSyncBlocking(server.Url("/api/user-data"), std::string(R"({"data": "x" })"), 3000));
    EXPECT_TRUE(manager->PostSyncBlocking(server.Url("/api/user-data"), std::nullopt, 3000));
    EXPECT_FALSE(manager->PostSyncBlocking(server.Url("/api/fails"), std::string("{}"), 3000));
    // A time-out of 0 gives false without reaching the server, which is why four calls leave three
    // requests.
    EXPECT_FALSE(manager->PostSyncBlocking(server.Url("/api/user-data"), std::string("{}"), 0));

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, R"({"data": "x" })");
    EXPECT_EQ(requests[1].body, "null");
    // The blocking post names its charset, unlike the queued requests, whose Content-Type is plain
    // application/json.
    EXPECT_EQ(requests[0].headers.Find("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].headers.Find("Accept"), "application/json");
    EXPECT_EQ(requests[0].headers.Find("Authorization"), "Bearer tok");
    EXPECT_TRUE(events.empty());  // never a logout
}

TEST_F(NetworkOverCurlTest, PostSyncBlockingGivesFalseAfterItsTimeOutAgainstAHangingRoute) {
    server.Answer("POST", "/api/user-data", FakeReply::Hang());
    const auto start = std::chrono::steady_clock::now();

    EXPECT_FALSE(manager->PostSyncBlocking(server.Url("/api/user-data"), std::string("{}"), 100));
    // The bound is far above the 100 ms time-out so that a slow machine passes, yet a call that
    // waited for the hanging route would still fail.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(server.requestCount(), 1u);
    // Lets go of the request the server is still holding before the fixture is torn down.
    server.ReleaseHeld();
}

}  // namespace
