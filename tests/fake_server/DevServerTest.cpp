/*
 * Runs the development server on a loopback port and checks its answers to real HTTP requests. A
 * test calls Start, gets a uid and token from SignIn, and passes the token to Send, which returns
 * the status and the parsed body. The server's state lies in one file in the fixture's temporary
 * folder, so a restart is played by letting one server go out of scope and calling Start again.
 * The last test holds idle sockets open to see that they do not delay another client.
 */
#include "tools/fake_server/DevServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "tests/support/TempDir.h"
#include "tools/fake_server/FakeArcadeRoutes.h"

namespace {

using campz::fake::DevServer;
using platform::Json;

// A status of 0 means that no HTTP answer came. The body is empty in that case, and also when the
// answer is not JSON, so a test has to be sure of it before reading fields.
struct Reply {
    int status = 0;
    std::optional<Json> body;
};

// A dev server on a free port, and plain requests to it.
class DevServerRules : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Send then reads from the server. Without a
    // bundle path the server has no bundle store. The check is an EXPECT because GoogleTest's
    // fatal ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<DevServer> Start(std::filesystem::path bundles = {}) {
        auto server = std::make_unique<DevServer>(DevServer::Options{0, statePath(), {}, std::move(bundles)});
        EXPECT_TRUE(server->listening());
        return server;
    }
    // The same path comes back throughout a test, so a second server finds the first one's state,
    // while another test has its own folder.
    std::filesystem::path statePath() const { return dir.path() / "state.json"; }

    // Opens a new client for each request. A method other than GET and PUT is sent as POST, and a
    // body given with GET is ignored. An empty token leaves the Authorization header out, which is
    // a different case from sending a wrong one.
    static Reply Send(const DevServer& server, const std::string& method, const std::string& path,
                      const std::string& token = "", const std::string& body = "") {
        httplib::Client client("127.0.0.1", server.port());
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        httplib::Result result = method == "GET" ? client.Get(path.c_str(), headers)
                                 : method == "PUT"
                                     ? client.Put(path.c_str(), headers, body, "application/json")
                                     : client.Post(path.c_str(), headers, body, "application/json");
        // A failed request becomes status 0, so the caller's status check fails instead of a
        // missing result being dereferenced.
        if (!result) {
            return {};
        }
        return {result->status, platform::JsonParse(result->body)};
    }

    // A new guest account under the key: its uid and token.
    static std::pair<std::string, std::string> SignIn(const DevServer& server, const std::string& key) {
        // The key is pasted into the JSON text unescaped, so it must not contain quotes or
        // backslashes. Signing in again with the same key reaches the same account but yields
        // another token.
        const Reply reply = Send(server, "POST", "/api/authenticate", "",
                                 R"({"platform":"Android","server_alias":"KOREA-001","account_key":")" + key +
                                     R"(","provider_type":"GUEST"})");
        EXPECT_EQ(reply.status, 200);
        if (!reply.body) {
            // The pair is then two empty strings, and Send with an empty token goes out
            // unauthenticated.
            return {};
        }
        const Json& result = (*reply.body)["result"];
        return {result["uid"].get<std::string>(), result["token"].get<std::string>()};
    }

    // The save travels as a string inside the JSON, not as an object: JsonDump escapes its quotes,
    // and the server is expected to give back the same text.
    static std::string SaveBody(const std::string& data) {
        return platform::JsonDump(
            Json{{"data", data}, {"save_mode", "auto"}, {"data_version", 0}, {"force_update", 0}});
    }

    campz::test::TempDir dir;
};

// A complete play record; its score of 10 is what the rankings are later expected to show.
constexpr const char* kPlayRecord = R"({"score":10,"character":1,"grade":1,"weapon":0,"nickname":"Kim"})";

TEST_F(DevServerRules, EveryRouteButSignInAndTheClockWantsATokenItIssued) {
    const auto server = Start();
    const std::string token = SignIn(*server, "device-1").second;
    struct Route {
        const char* method;
        const char* path;
        std::string body;
    };
    // The bodies and queries are valid, so a 401 below can be due to the token alone and the same
    // request passes with the right one.
    const std::vector<Route> routes = {
        {"GET", "/api/authentications?platform=Android", ""},
        {"PUT", "/api/users", R"({"name":"Kim"})"},
        {"GET", "/api/has-gamedata?account_key=device-1", ""},
        {"POST", "/api/update-provider", R"({"old_account_key":"g-1","provider_type":"GOOGLE"})"},
        {"GET", "/api/user-data", ""},
        {"POST", "/api/user-data", SaveBody("{}")},
        {"POST", "/api/game-events", R"({"events":[]})"},
        {"GET", "/api/received-mails", ""},
        {"GET", "/api/received-mail-count", ""},
        {"PUT", "/api/received-mails/11", ""},
        {"POST", "/api/arcade/record", kPlayRecord},
        {"POST", "/api/arcade/day_reward", "{}"},
        {"POST", "/api/arcade/season_reward", "{}"},
        {"GET", "/api/arcade/init", ""},
        {"GET", "/api/arcade/rank", ""},
        {"GET", "/api/arcade/world_rank?weapon=0", ""},
        // Last: moving to the linked account gives it a new token.
        {"POST", "/api/switch-to-provider", R"({"old_account_key":"g-1","provider_type":"GOOGLE"})"},
    };
    EXPECT_EQ(Send(*server, "GET", "/api/timestamp").status, 200);
    // With a good token the request gets as far as its body, and the missing event list then gives
    // 400 instead of 401.
    EXPECT_EQ(Send(*server, "POST", "/api/game-events", token, R"({"no":"events"})").status, 400);
    // Each route is tried without a token, with an unknown one and then with the real one. The
    // real one goes last because it may change state, as the switch of accounts does.
    for (const Route& route : routes) {
        const std::string name = std::string(route.method) + " " + route.path;
        EXPECT_EQ(Send(*server, route.method, route.path, "", route.body).status, 401)
            << name << " without a token";
        EXPECT_EQ(Send(*server, route.method, route.path, "not-issued", route.body).status, 401) << name;
        EXPECT_EQ(Send(*server, route.method, route.path, token, route.body).status, 200) << name;
    }
}

TEST_F(DevServerRules, ABundleFolderIsServedToAnyoneUnderTheStorePrefixAndNothingElseOpensUp) {
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dir.path() / "bundles/live/catalog.json",
                                                  R"({"catalogVersion":"1"})"));
    const std::string store(DevServer::kBundleStorePrefix);
    {
        // The block ends this server before the next one starts, since both use the same state
        // file.
        const auto server = Start(dir.path() / "bundles");
        const Reply catalog = Send(*server, "GET", store + "/live/catalog.json");
        EXPECT_EQ(catalog.status, 200);
        ASSERT_TRUE(catalog.body);
        EXPECT_EQ((*catalog.body)["catalogVersion"], "1");
        // A missing bundle gives 404, not 401, so the prefix is open to requests without a token
        // even where no file exists.
        EXPECT_EQ(Send(*server, "GET", store + "/live/none.bundle").status, 404);
        // The prefix is open for reading only: a POST to a file that GET can fetch still needs a
        // token, and so does a path outside the prefix.
        EXPECT_EQ(Send(*server, "POST", store + "/live/catalog.json", "", "{}").status, 401);
        EXPECT_EQ(Send(*server, "GET", "/api/user-data").status, 401);
    }
    // Without a bundle folder the prefix has no special standing, so the GET that worked above now
    // gets 401.
    const auto withoutStore = Start();
    EXPECT_EQ(Send(*withoutStore, "GET", store + "/live/catalog.json").status, 401);
}

TEST_F(DevServerRules, TokensAreRandomAndNeverRepeat) {
    const auto server = Start();
    const std::string first = SignIn(*server, "device-1").second;
    const std::string second = SignIn(*server, "device-2").second;
    // The same key as the first sign-in, to see that the token is made anew and not derived from
    // the account.
    const std::string again = SignIn(*server, "device-1").second;
    for (const std::string& token : {first, second, again}) {
        // Tokens are 32 lowercase hexadecimal digits; the search for a character outside that set
        // must find none.
        EXPECT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    }
    EXPECT_NE(first, second);
    EXPECT_NE(first, again);
    // A new sign-in replaces the account's token.
    EXPECT_EQ(Send(*server, "GET", "/api/user-data", first).status, 401);
}

TEST_F(DevServerRules, ABodyOverOneMebibyteIsTurnedAway) {
    const auto server = Start();
    const std::string token = SignIn(*server, "device-1").second;
    // The limit itself is still allowed. One byte more gives 413, and the same filler at exactly
    // kMaxBodyBytes gives 200, so size alone decides between the two.
    EXPECT_EQ(
        Send(*server, "POST", "/api/user-data", token, std::string(DevServer::kMaxBodyBytes + 1, 'x')).status,
        413);
    EXPECT_EQ(
        Send(*server, "POST", "/api/user-data", token, std::string(DevServer::kMaxBodyBytes, 'x')).status,
        200);
}

TEST_F(DevServerRules, EachAccountKeepsItsOwnSave) {
    const auto server = Start();
    const std::string first = SignIn(*server, "device-1").second;
    const std::string second = SignIn(*server, "device-2").second;
    ASSERT_EQ(Send(*server, "POST", "/api/user-data", first, SaveBody(R"({"level":1})")).status, 200);

    EXPECT_EQ((*Send(*server, "GET", "/api/user-data", first).body)["result"]["data"], R"({"level":1})");
    // An account that has not saved gets a null result, not an error and not the other account's
    // data.
    EXPECT_TRUE((*Send(*server, "GET", "/api/user-data", second).body)["result"].is_null());
    EXPECT_EQ((*Send(*server, "GET", "/api/has-gamedata?account_key=device-1", first).body)["result"]["data"],
              R"({"level":1})");
}

TEST_F(DevServerRules, ARestartKeepsTheAccountsTheirSavesAndTokensInAnOwnerOnlyFile) {
    std::string uid;
    std::string token;
    {
        // The block destroys the first server, so the second one can know only what is on disk.
        const auto server = Start();
        // The pair is unpacked into variables outside the block because the uid and token are
        // needed after the restart.
        std::tie(uid, token) = SignIn(*server, "device-1");
        ASSERT_EQ(Send(*server, "POST", "/api/user-data", token, SaveBody(R"({"level":3})")).status, 200);
    }
    struct stat info {};
    ASSERT_EQ(stat(statePath().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto restarted = Start();
    EXPECT_TRUE(restarted->stateLoaded());
    // The old token is used without signing in again, so this also shows that tokens are kept.
    const Reply account = Send(*restarted, "GET", "/api/authentications?platform=Android", token);
    ASSERT_EQ(account.status, 200);
    EXPECT_EQ((*account.body)["result"]["uid"], uid);
    EXPECT_EQ((*Send(*restarted, "GET", "/api/user-data", token).body)["result"]["data"], R"({"level":3})");
    // The next account counts on from the kept ones.
    EXPECT_NE(SignIn(*restarted, "device-2").first, uid);
}

TEST_F(DevServerRules, TheArcadesCountsAndRecordsSurviveARestartAndThePublishersRoutesWantTheirKey) {
    std::string token;
    {
        const auto server = Start();
        token = SignIn(*server, "device-1").second;
        // The returned count must go up by one per play from 1; stopping at kDailyRewardPlays
        // makes the daily reward claimable for the next request.
        for (int play = 1; play <= campz::fake::kDailyRewardPlays; ++play) {
            EXPECT_EQ((*Send(*server, "POST", "/api/arcade/record", token, kPlayRecord).body)["play_count"],
                      play);
        }
        const Reply day = Send(*server, "POST", "/api/arcade/day_reward", token, "{}");
        EXPECT_EQ((*day.body)["status"], "ok");
        EXPECT_EQ((*day.body)["item_count"], 30);
        // No record in the season before this one.
        EXPECT_EQ((*Send(*server, "POST", "/api/arcade/season_reward", token, "{}").body)["status"],
                  "not_ready");
        // A score that is text is refused. It must not count as a play either, because the count
        // after the restart goes on directly from the last good record.
        EXPECT_EQ(Send(*server, "POST", "/api/arcade/record", token, R"({"score":"x"})").status, 400);
    }
    const auto restarted = Start();
    // With a reward at 7 plays, this first record after the restart must return 8; a count that
    // was lost would return 1.
    EXPECT_EQ((*Send(*restarted, "POST", "/api/arcade/record", token, kPlayRecord).body)["play_count"],
              campz::fake::kDailyRewardPlays + 1);
    EXPECT_EQ((*Send(*restarted, "POST", "/api/arcade/day_reward", token, "{}").body)["status"],
              "already_received");
    const Reply rank = Send(*restarted, "GET", "/api/arcade/rank", token);
    ASSERT_EQ(rank.status, 200);
    EXPECT_EQ((*rank.body)["player"]["score"], 10);
    // One entry in spite of all the records sent, as the ranking lists an account once.
    EXPECT_EQ((*rank.body)["total"].size(), 1u);

    // The key is left open at the end so that a good and a bad one can be added. These publisher
    // requests carry no bearer token.
    const std::string service = "/velkrast/v1/service/init?language=ko_KR&platform=AOS&build_number=97&key=";
    const Reply ok = Send(*restarted, "GET", service + "5f3c1a9e7b2d4c6e8a0b1d3f5e7c9a2b");
    ASSERT_EQ(ok.status, 200);
    EXPECT_EQ((*ok.body)["status"], "ok");
    EXPECT_TRUE((*ok.body)["crosspromotion"].is_null());
    EXPECT_TRUE((*ok.body)["banner"].empty());
    // This route reports a wrong key in the status field of its JSON body, whereas the ranking
    // route below answers with HTTP 403.
    EXPECT_EQ((*Send(*restarted, "GET", service + "not-a-key").body)["status"], "invalid_key");

    const std::string best = "/velkrast/v1/arcade/world_rank?key=";
    const std::string query = "&uuid=U-1&weapon=0&offset=32400&page=1";
    const Reply records =
        Send(*restarted, "GET", best + std::string(campz::fake::kStandInServiceKey) + query);
    ASSERT_EQ(records.status, 200);
    EXPECT_EQ((*records.body)["total"][0]["score"], 10);
    EXPECT_TRUE((*records.body)["player"].is_null());
    const Reply refused = Send(*restarted, "GET", best + "00000000000000000000000000000000" + query);
    EXPECT_EQ(refused.status, 403);
    // The refusal has a JSON body as well.
    EXPECT_TRUE(refused.body.has_value());
}

TEST_F(DevServerRules, AStateFileThatDoesNotReadIsMovedAsideAndTheServerStartsEmpty) {
    // Written before Start, because the server reads its state when it starts.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(statePath(), "{not json"));
    const auto server = Start();
    // Start has already checked that the server listens, so an unreadable state costs the old
    // accounts but not the start.
    EXPECT_FALSE(server->stateLoaded());
    EXPECT_TRUE(server->accounts().accounts().empty());
    // The content must be at the aside path unchanged and, as checked below, gone from the
    // original one: it is moved, neither copied nor lost.
    EXPECT_EQ(platform::FileSystem::ReadText(campz::fake::DevServerState::AsidePathFor(statePath())),
              "{not json");
    EXPECT_FALSE(platform::FileSystem::Exists(statePath()));
}

// A connection that is opened and then sends nothing, closed when it goes.
class IdleConnection {
public:
    // Opens a blocking TCP socket and connects it to the loopback address. If the socket could not
    // be made, the connect is skipped and connected() stays false, so the caller finds a failure
    // there and not in an exception.
    explicit IdleConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Port and address go into the structure in network byte order, hence the conversions.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    // A descriptor below 0 means that the socket was never opened, so there is nothing to close.
    ~IdleConnection() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The object owns its descriptor; a copy would close the same number a second time.
    IdleConnection(const IdleConnection&) = delete;
    IdleConnection& operator=(const IdleConnection&) = delete;

    bool connected() const { return connected_; }

private:
    int fd_;
    bool connected_ = false;
};

TEST_F(DevServerRules, HundredsOfIdleConnectionsDoNotHoldUpAWellBehavedClient) {
    using namespace std::chrono_literals;
    const auto server = Start();
    // The list keeps all the connections open during the request. It is declared after the server,
    // so they are closed before the server is destroyed.
    std::vector<std::unique_ptr<IdleConnection>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<IdleConnection>(server->port()));
        ASSERT_TRUE(idle.back()->connected()) << i;
    }

    // A bound that catches a stall behind the idle connections (they hold a worker for a second each),
    // not a slow machine: the answer itself takes milliseconds.
    const auto start = std::chrono::steady_clock::now();
    httplib::Client client("127.0.0.1", server->port());
    // The timeouts lie well above the 3 second bound, so an answer that comes after 5 seconds
    // still arrives and fails on its time, which the message then prints.
    client.set_connection_timeout(10s);
    client.set_read_timeout(10s);
    const httplib::Result reply = client.Get("/api/timestamp");
    // The time is taken before any check so that it covers the request alone.
    const auto took = std::chrono::steady_clock::now() - start;

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(took, 3s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

}  // namespace
