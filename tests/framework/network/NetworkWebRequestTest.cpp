/*
 * Drives the request worker frame by frame against scripted replies, so that order, retries,
 * time-outs and logouts can be checked exactly. Most tests script the replies, queue requests
 * through the manager, run frames, and then compare two records: the transport's list of sends and
 * the event list, where callbacks and logouts land together. The transport reads the engine's
 * clock, so a test can move time forward instead of waiting. The last two tests build their own
 * setup, one taking the token from the account manager in the locator, the other using a manager
 * that was not started.
 */
#include "framework/network/NetworkWebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/network/NetworkModel.h"
#include "platform/Log.h"
#include "platform/http/HttpUrl.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/tasks/CancellationToken.h"
#include "tests/framework/network/NetworkFixture.h"

namespace {

using namespace std::chrono_literals;
using OrvaneLib::Bytes;
using OrvaneLib::NetworkManager;
using OrvaneLib::NetworkModel;
using OrvaneLib::NetworkStatus;
using OrvaneLib::NetworkWebRequest;
using platform::HttpMethod;
using platform::HttpOutcome;
using platform::ScriptedHttpReply;
using platform::ScriptedHttpTransport;

// The base URL also settles which host gets the token: its scheme, host and port all count, as
// TheTokenGoesOnlyToTheGameHosts shows.
constexpr const char* kBase = "https://api.game.test";

std::string Url(const std::string& path) {
    return kBase + path;
}

// The worker on a scripted transport that runs on the engine's clock.
class NetworkWorkerTest : public campz::test::NetworkFixture {
protected:
    // The manager shares the transport with the test, which keeps its own pointer for scripting
    // replies and reading the sends.
    void SetUp() override { manager = &StartNetwork(transport, kBase); }

    // Call it after SetUp: the manager has no impl until InitAsync has run, and the cast result is
    // dereferenced unchecked.
    NetworkWebRequest& worker() { return *dynamic_cast<NetworkWebRequest*>(manager->impl()); }

    // The paths of every request sent so far, in order.
    std::vector<std::string> SentPaths() const {
        std::vector<std::string> paths;
        for (const ScriptedHttpTransport::Sent& sent : transport->sent()) {
            // Parse gives an optional that is read unchecked here; a URL that doesn't parse gets
            // an empty reply and is not sent, so it can't be in this list.
            paths.push_back(platform::HttpUrl::Parse(sent.request.url)->path);
        }
        return paths;
    }

    // Runs frames and gives the most sends that began in any one of them.
    std::size_t MostSendsInOneFrame(int frames) {
        // Compares the send count before and after each step. All the frames are run, so the call
        // also works the queue forward: with 20 frames and four sends, a result of 1 means no two
        // shared a frame.
        std::size_t most = 0;
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = transport->sentCount();
            engine().Step();
            most = std::max(most, transport->sentCount() - before);
        }
        return most;
    }

    // An index past the last send throws, which fails the test; nullopt means the request went
    // without the header.
    std::optional<std::string> AuthorizationOf(std::size_t index) const {
        return transport->sent().at(index).request.headers.Find("Authorization");
    }

    // Sharing the engine's clock lets clock().Advance age a transfer that is out. The lambda looks
    // the engine up at each call, so nothing is read from it while the fixture is being built.
    std::shared_ptr<ScriptedHttpTransport> transport = std::make_shared<ScriptedHttpTransport>([this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::nanoseconds(engine().RealNanoseconds()));
    });
    NetworkManager* manager = nullptr;
};

TEST_F(NetworkWorkerTest, SendsOneRequestPerFrameWithReSendsAheadOfTheQueue) {
    // The single reply is used up first, then the standing one for the same route answers. The
    // missing headers cause the second send of /api/a, which goes before /api/b although that was
    // already waiting.
    transport->Once(HttpMethod::Get, "/api/a", ScriptedHttpReply::WithoutHeaders(200, "{}"));
    transport->On(HttpMethod::Get, "/api/a", ScriptedHttpReply::Status(200, "a"));
    transport->On(HttpMethod::Get, "/api/b", ScriptedHttpReply::Status(200, "b"));
    transport->On(HttpMethod::Post, "/api/c", ScriptedHttpReply::Status(200, "c"));
    manager->Get<std::string>(Url("/api/a"), Note("a"));
    manager->Get<std::string>(Url("/api/b"), Note("b"));
    manager->Post<std::string>(Url("/api/c"), std::nullopt, Note("c"));

    EXPECT_EQ(MostSendsInOneFrame(20), 1u);
    EXPECT_EQ(SentPaths(), (std::vector<std::string>{"/api/a", "/api/a", "/api/b", "/api/c"}));
    EXPECT_EQ(events, (std::vector<std::string>{"a=a", "b=b", "c=c"}));
    EXPECT_EQ(worker().currentStatus(), NetworkStatus::Idle);
}

TEST_F(NetworkWorkerTest, AReplyWithoutHeadersIsSentSevenTimesInAllThenGivesOneEmptyReply) {
    transport->On(HttpMethod::Post, "/api/user-data", ScriptedHttpReply::WithoutHeaders(200, "{}"));
    transport->On(HttpMethod::Get, "/api/later", ScriptedHttpReply::Status(200, "later"));
    manager->Post<std::string>(Url("/api/user-data"), std::string("save"), Note("save"));
    // Puts the first request out before the second is queued, so the later one has to wait behind
    // every retry.
    engine().Step();
    manager->Get<std::string>(Url("/api/later"), Note("later"));  // queued while the first one retries

    EXPECT_EQ(MostSendsInOneFrame(40), 1u);
    // 7 doesn't convert to a string, so the braces pick the vector's count constructor: seven
    // copies of the path, for the first send and six retries.
    const std::vector<std::string> expected = {7, "/api/user-data"};
    std::vector<std::string> sent = SentPaths();
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent.back(), "/api/later");
    // Takes the later request off so that the rest can be compared with the seven copies.
    sent.pop_back();
    EXPECT_EQ(sent, expected);
    // The retries share one empty reply, and running out of them doesn't log out.
    EXPECT_EQ(events, (std::vector<std::string>{"save empty", "later=later"}));
}

TEST_F(NetworkWorkerTest, OfflineEachRequestGetsItsEmptyReplyOnItsTurnAndNothingIsSent) {
    engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    manager->Get<std::string>(Url("/api/one"), Note("one"));
    manager->Post<std::string>(Url("/api/two"), std::string("x"), Note("two"));
    manager->Delete<std::string>(Url("/api/three"), Note("three"));

    // Offline requests still take turns: each step ends one of the three, rather than all of them
    // failing in the first frame.
    engine().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"one empty"}));
    engine().Step();
    EXPECT_EQ(events.size(), 2u);
    engine().Step();
    // No logout stands among the events, so being offline keeps the session.
    EXPECT_EQ(events, (std::vector<std::string>{"one empty", "two empty", "three empty"}));
    EXPECT_EQ(transport->sentCount(), 0u);
    EXPECT_EQ(worker().queuedCount(), 0u);
}

// One way for a request to fail that must end the session. The name labels the case in the test's
// name and in failure messages.
struct LogoutCase {
    const char* name;
    ScriptedHttpReply reply;
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const LogoutCase& c, std::ostream* out) {
    *out << c.name;
}

class LoggingOut : public NetworkWorkerTest, public ::testing::WithParamInterface<LogoutCase> {};

// The order matters to callers: by the time the callback runs, the token is already gone, so it
// can't act on a session that has ended.
TEST_P(LoggingOut, LogsOutBeforeTheEmptyReply) {
    session.token = "tok";
    transport->Next(GetParam().reply);
    manager->Get<std::string>(Url("/api/users"), Note("reply"));
    RunUntil([this] { return !events.empty(); }, 10);

    EXPECT_EQ(events, (std::vector<std::string>{"logout", "reply empty"}));
    EXPECT_FALSE(session.HasBearerToken());
}

// Covers error statuses, a redirect and failures with no usable reply. ServerErrorWithoutHeaders
// marks a border: a 200 without headers is retried and ends without a logout, while a 500 without
// headers ends in one. The lambda's results become parts of test names, so they must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LoggingOut,
    ::testing::Values(LogoutCase{"ServerError", ScriptedHttpReply::Status(500, R"({"code":"9"})")},
                      LogoutCase{"Unauthorised", ScriptedHttpReply::Status(401)},
                      LogoutCase{"Forbidden", ScriptedHttpReply::Status(403, "{}")},
                      LogoutCase{"Redirect", ScriptedHttpReply::Status(302)},
                      LogoutCase{"ServerErrorWithoutHeaders", ScriptedHttpReply::WithoutHeaders(500)},
                      LogoutCase{"TimedOut", ScriptedHttpReply::Failure(HttpOutcome::TimedOut)},
                      LogoutCase{"Refused", ScriptedHttpReply::Refused()},
                      LogoutCase{"HostNotFound", ScriptedHttpReply::Failure(HttpOutcome::HostNotFound)}),
    [](const ::testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

TEST_F(NetworkWorkerTest, ARequestTimesOutAfterAThousandSecondsAndLogsOut) {
    session.token = "tok";
    transport->Next(ScriptedHttpReply::Hang());
    manager->Get<std::string>(Url("/api/timestamp"), Note("time"));
    engine().Step();
    ASSERT_EQ(transport->sentCount(), 1u);
    EXPECT_EQ(transport->sent()[0].request.timeout, 1000s);

    // At 999 seconds the request must still be running; the further second below brings it to the
    // 1000-second limit, where it ends as a failure with a logout.
    clock().Advance(std::chrono::nanoseconds(999s).count());
    engine().RunFrames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(worker().currentStatus(), NetworkStatus::Running);
    clock().Advance(std::chrono::nanoseconds(1s).count());
    engine().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"logout", "time empty"}));
}

TEST_F(NetworkWorkerTest, AnAbandonedRequestLeavesTheQueueOrIsAbortedWithoutCallbackOrLogout) {
    session.token = "tok";
    transport->On(HttpMethod::Get, "/api/hangs", ScriptedHttpReply::Hang());
    transport->On(HttpMethod::Get, "/api/next", ScriptedHttpReply::Status(200, "next"));
    platform::CancellationSource outGiveUp;
    platform::CancellationSource queuedGiveUp;
    manager->Get<std::string>(Url("/api/hangs"), Note("out"), {}, outGiveUp.Token());
    manager->Get<std::string>(Url("/api/queued"), Note("queued"), {}, queuedGiveUp.Token());
    manager->Get<std::string>(Url("/api/next"), Note("next"));
    // Three frames pass with one send, since the hanging request keeps the two behind it waiting.
    engine().RunFrames(3);
    ASSERT_EQ(SentPaths(), std::vector<std::string>{"/api/hangs"});

    // Cancelling a waiting request takes it out of the queue: two were waiting, one remains. The
    // request that is out isn't part of queuedCount.
    queuedGiveUp.Cancel();
    engine().Step();
    EXPECT_EQ(worker().queuedCount(), 1u);
    outGiveUp.Cancel();
    engine().Step();

    // The transfer out was aborted and the next request went in the same frame.
    ASSERT_EQ(transport->cancelled().size(), 1u);
    EXPECT_EQ(SentPaths(), (std::vector<std::string>{"/api/hangs", "/api/next"}));
    RunUntil([this] { return !events.empty(); }, 10);
    // Extra frames give a late callback or logout from the abandoned requests the chance to show
    // up before the events are compared.
    engine().RunFrames(3);
    EXPECT_EQ(events, std::vector<std::string>{"next=next"});
    EXPECT_EQ(session.token, "tok");
    EXPECT_EQ(worker().currentStatus(), NetworkStatus::Idle);
}

// A 400 is an answer from the game server rather than a failed session, so its envelope is decoded
// and handed over, unlike the 401, 403 and 500 cases above.
TEST_F(NetworkWorkerTest, A400EnvelopeReachesTheCallbackDecodedWithoutLogout) {
    session.token = "tok";
    transport->Next(ScriptedHttpReply::Status(
        400,
        R"({"code":"3001","message":"changed elsewhere","status":"FAIL","action":"STAY","timestamp":17})"));
    std::optional<NetworkModel::BaseResponseDto> reply;
    manager->Post<NetworkModel::BaseResponseDto>(Url("/api/user-data"), std::nullopt,
                                                 [&](std::optional<NetworkModel::BaseResponseDto> dto) {
                                                     reply = std::move(dto);
                                                     events.push_back("reply");
                                                 });
    RunUntil([this] { return !events.empty(); }, 10);

    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Code, NetworkManager::ResponseCode::OnChangedSeverData);
    // The envelope carries the action as the text STAY, which is decoded into the enum.
    EXPECT_EQ(reply->Action, NetworkModel::ResultAction::STAY);
    EXPECT_EQ(reply->Timestamp, 17);
    EXPECT_EQ(events, (std::vector<std::string>{"reply"}));
    EXPECT_EQ(session.token, "tok");
}

TEST_F(NetworkWorkerTest, AReplyThatCannotBeUsedGivesAnEmptyReplyWithoutLogoutAndTheQueueGoesOn) {
    ScriptedHttpReply broken = ScriptedHttpReply::Status(200, R"({"code":"1)");
    // The status is 200 but the outcome is a failure. That gives an empty reply and keeps the
    // session, unlike the TimedOut and HostNotFound cases.
    broken.response.outcome = HttpOutcome::ConnectionLost;  // headers came, then the connection broke
    transport->Once(HttpMethod::Get, "/api/garbage", ScriptedHttpReply::Status(200, "not json"));
    // The code is a number where the type wants a string, and one wrong field makes the whole
    // reply empty.
    transport->Once(HttpMethod::Get, "/api/wrong-shape", ScriptedHttpReply::Status(200, R"({"code":5})"));
    transport->Once(HttpMethod::Get, "/api/empty", ScriptedHttpReply::Status(200, ""));
    transport->Once(HttpMethod::Get, "/api/cut", broken);
    // The key is capitalised here and lower-case in the 400 envelope above; both must decode.
    transport->Once(HttpMethod::Get, "/api/good", ScriptedHttpReply::Status(200, R"({"Code":"0"})"));
    session.token = "tok";
    for (const char* path : {"/api/garbage", "/api/wrong-shape", "/api/empty", "/api/cut", "/api/good"}) {
        manager->Get<NetworkModel::BaseResponseDto>(
            Url(path), [this, path](std::optional<NetworkModel::BaseResponseDto> dto) {
                events.push_back(std::string(path) + (dto ? "=" + dto->Code : " empty"));
            });
    }
    RunUntil([this] { return events.size() == 5; }, 30);

    EXPECT_EQ(events, (std::vector<std::string>{"/api/garbage empty", "/api/wrong-shape empty",
                                                "/api/empty empty", "/api/cut empty", "/api/good=0"}));
    EXPECT_EQ(session.token, "tok");
}

TEST_F(NetworkWorkerTest, RepliesAreDecodedIntoTheCallbacksType) {
    // The \xff escape ends at the brace, which is no hex digit, so the body is four bytes. 0xff
    // can't occur in UTF-8, so this also shows that text is passed on without being checked or
    // converted.
    transport->Otherwise(ScriptedHttpReply::Status(200, "\x01\xff{}"));
    std::optional<Bytes> bytes;
    bool ended = false;
    std::vector<float> progress;
    manager->Get<std::string>(Url("/api/text"), Note("text"));
    manager->Put<Bytes>(Url("/api/bytes"), std::nullopt, [&](std::optional<Bytes> value) { bytes = value; });
    // The void form's callback takes no argument. It is queued last, so waiting for it also covers
    // the two requests before it.
    manager->Get<void>(
        Url("/api/none"), [&] { ended = true; }, [&](float share) { progress.push_back(share); });
    RunUntil([&] { return ended; }, 20);

    EXPECT_EQ(events, (std::vector<std::string>{"text=\x01\xff{}"}));
    EXPECT_EQ(bytes, (Bytes{0x01, 0xff, '{', '}'}));
    ASSERT_FALSE(progress.empty());  // once in the frame of the send, until the reply
    EXPECT_EQ(progress.front(), 0.f);
}

TEST_F(NetworkWorkerTest, AThrowingCallbackIsLoggedByMethodAndPathAndTheQueueGoesOn) {
    // Starts capturing before the callback can throw, so the error is in its list.
    platform::LogCapture log;
    transport->Otherwise(ScriptedHttpReply::Status(200, "{}"));
    // Secrets sit in two places, the query and the exception's text. The log may name the method
    // and the path but must repeat neither.
    manager->Get<std::string>(
        Url("/api/has-gamedata?account_key=secret-key"),
        [](std::optional<std::string>) { throw std::runtime_error("token tok-123 in the reply"); });
    // Its reply shows that the exception stopped neither the worker nor the queue.
    manager->Get<std::string>(Url("/api/next"), Note("next"));
    RunUntil([this] { return !events.empty(); }, 20);

    EXPECT_EQ(events, (std::vector<std::string>{"next={}"}));
    const std::vector<std::string> errors = log.Texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GET /api/has-gamedata"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("secret-key"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("tok-123"), std::string::npos) << errors[0];
}

TEST_F(NetworkWorkerTest, TheTokenIsReadWhenTheRequestIsSentAndEachRetryReadsItAgain) {
    // The first send gets no headers and is retried; the retry gets the 401, which clears the
    // token before /api/second is sent.
    transport->Once(HttpMethod::Get, "/api/first", ScriptedHttpReply::WithoutHeaders(200));
    transport->Once(HttpMethod::Get, "/api/first", ScriptedHttpReply::Status(401));
    transport->On(HttpMethod::Get, "/api/second", ScriptedHttpReply::Status(200, "{}"));
    manager->Get<std::string>(Url("/api/first"), Note("first"));
    manager->Get<std::string>(Url("/api/second"), Note("second"));
    // Both requests are already queued, so a token stored with the request at that point would be
    // empty.
    session.token = "stored-after-queueing";
    // Sends the first request with the token as it stands now; the change below can then affect
    // just the retry.
    engine().Step();
    session.token = "changed-before-the-retry";
    RunUntil([this] { return events.size() == 3; }, 20);

    ASSERT_EQ(transport->sentCount(), 3u);
    EXPECT_EQ(AuthorizationOf(0), "Bearer stored-after-queueing");
    EXPECT_EQ(AuthorizationOf(1), "Bearer changed-before-the-retry");
    EXPECT_EQ(AuthorizationOf(2), std::nullopt);  // the 401 logged out before its turn
    EXPECT_EQ(events, (std::vector<std::string>{"logout", "first empty", "second={}"}));
}

TEST_F(NetworkWorkerTest, TheTokenGoesOnlyToTheGameHosts) {
    session.token = "tok";
    transport->Otherwise(ScriptedHttpReply::Status(200, "{}"));
    // Adds a second host next to the one from the base URL.
    manager->AllowBearerTokenFor("https://arcade.game.test/api");
    // The first three get the token; the second shows that letter case and a written-out default
    // port don't matter. The other four must go without it: the parent domain, another port, the
    // base URL inside a query, and a host name that merely starts with the game host's.
    const std::vector<std::string> urls = {Url("/api/users"),
                                           "https://API.game.test:443/x",
                                           "https://arcade.game.test/api/arcade/rank",
                                           "https://game.test/api/users",
                                           "https://api.game.test:8443/api/users",
                                           "https://evil.test/?https://api.game.test",
                                           "https://api.game.test.evil.test/api"};
    for (const std::string& url : urls) {
        manager->Get<std::string>(url, Note(url));
    }
    RunUntil([&] { return events.size() == urls.size(); }, 40);

    ASSERT_EQ(transport->sentCount(), urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) {
        // Matches the order of the list: indexes 0 to 2 have the header, 3 to 6 don't.
        EXPECT_EQ(AuthorizationOf(i).has_value(), i < 3) << urls[i];
    }
}

TEST_F(NetworkWorkerTest, ARequestThatCannotBeBuiltGetsAnEmptyReplyWithoutLogout) {
    transport->Otherwise(ScriptedHttpReply::Status(200, "{}"));
    // A line break in the token would end the header early and begin another one, so the request
    // can't be built.
    session.token = "bad\r\nX-Injected: 1";
    manager->Get<std::string>(Url("/api/users"), Note("bad token"));
    // Must come before the token changes, because it is read at sending time: otherwise the first
    // request could go out with the good token.
    RunUntil([this] { return !events.empty(); }, 10);
    session.token = "tok";
    // The right host, but over http instead of https: the request is refused before it reaches the
    // transport, not just sent without its token.
    manager->Get<std::string>("http://api.game.test/api/users", Note("plain http"));
    manager->Get<std::string>("not a url", Note("no url"));
    RunUntil([this] { return events.size() == 3; }, 20);

    EXPECT_EQ(events, (std::vector<std::string>{"bad token empty", "plain http empty", "no url empty"}));
    EXPECT_EQ(transport->sentCount(), 0u);
}

TEST_F(NetworkWorkerTest, RequestsCarryTheJsonHeadersAndTheirBodies) {
    transport->Otherwise(ScriptedHttpReply::Status(200, "{}"));
    manager->Post<void>(Url("/api/a"), NetworkModel::BaseResponseDto{});
    // An empty optional gives an empty body, the same as passing nullopt.
    manager->Put<void>(Url("/api/b"), std::optional<int>{});
    manager->Delete<void>(Url("/api/c"));
    // These requests have no callbacks that add events, so the wait is on the send count instead.
    RunUntil([this] { return transport->sentCount() == 3; }, 20);

    const std::vector<ScriptedHttpTransport::Sent> sent = transport->sent();
    // Writing uses capitalised keys and the enum's number, although reading also takes lower-case
    // keys and the enum's name.
    EXPECT_EQ(sent[0].request.body, R"({"Code":"","Message":"","Status":"","Action":0,"Timestamp":0})");
    EXPECT_EQ(sent[1].request.body, "");
    EXPECT_EQ(sent[2].request.method, HttpMethod::Delete);
    for (const ScriptedHttpTransport::Sent& one : sent) {
        // Compares the whole header list, so it also shows that no Authorization header is sent
        // while the token is empty. The DELETE carries Content-Type too.
        EXPECT_EQ(one.request.headers, (platform::HttpHeaders{{"Content-Type", "application/json"},
                                                              {"Accept", "application/json"}}));
    }
}

// The account manager as the locator hands it out: only the session part does anything.
class AccountStandIn : public platform::Behaviour, public OrvaneLib::IAccountManager {
public:
    std::string UID() const override { return "uid"; }
    std::string BearerToken() const override { return token; }
    std::string UserKey() const override { return ""; }
    bool HasBearerToken() const override { return !token.empty(); }
    bool IsLoggedIn() const override { return false; }
    std::int32_t ChannelId() override { return 0; }
    std::string ChannelName() override { return ""; }
    OrvaneLib::LoginType LinkedLoginType() const override { return OrvaneLib::LoginType::Guest; }
    void LinkedLoginType(OrvaneLib::LoginType) override {}
    platform::Event<bool>& OnLoginResolved() override { return loginResolved; }
    platform::Task<bool> LoginAsync(OrvaneLib::LoginType) override {
        return platform::Task<bool>::FromResult(false);
    }
    // Clears the token as well as counting, so the session really ends for any later request.
    void Logout() override {
        token.clear();
        ++logouts;
    }
    void UpdateCredentials(std::optional<std::string>, std::optional<std::string>,
                           std::optional<std::string>) override {}
    platform::Task<std::optional<NickNameResponse>> ChangeNickNameAsync(std::string) override {
        return platform::Task<std::optional<NickNameResponse>>::FromResult(std::nullopt);
    }
    platform::Task<AddMappingResult> AddMappingAsync(OrvaneLib::LoginType, ExistingDataHandler) override {
        return platform::Task<AddMappingResult>::FromResult(AddMappingResult(false, std::nullopt));
    }

    std::string token;
    int logouts = 0;
    // A member because OnLoginResolved returns a reference, which must stay valid after the call.
    platform::Event<bool> loginResolved;
};

// Built on the plain engine fixture, so UseAccountSession isn't called and the manager has to find
// its session through the locator.
class NetworkWithTheLocatorsAccount : public campz::test::EngineFixture {};

TEST_F(NetworkWithTheLocatorsAccount, ReadsTheTokenFromAndLogsOutTheAccountManager) {
    AccountStandIn& account = platform::GameObject::Create("Account").AddComponent<AccountStandIn>();
    OrvaneLib::Managers::Instance()->_account.Set(account);
    auto transport = std::make_shared<ScriptedHttpTransport>();
    // One success and one 401 for two requests, so exactly one logout is due.
    transport->Next(ScriptedHttpReply::Status(200, "{}"));
    transport->Next(ScriptedHttpReply::Status(401));
    NetworkManager& manager = *NetworkManager::Instance();
    manager.UseTransport(transport);
    ASSERT_TRUE(manager.InitAsync(kBase).Result());
    OrvaneLib::Managers::Instance()->_network.Set(manager);
    account.token = "from-the-account";
    int replies = 0;
    for (int i = 0; i < 2; ++i) {
        // The void callback can't tell success from failure and runs for both, which is why two
        // replies are expected.
        OrvaneLib::Managers::Network()->Get<void>(Url("/api/users"), [&] { ++replies; });
    }
    RunUntil([&] { return replies == 2; }, 10);

    EXPECT_EQ(transport->sent().at(0).request.headers.Find("Authorization"), "Bearer from-the-account");
    EXPECT_EQ(account.logouts, 1);
    // The pointer form gives null on a wrong type, so the assertion below can report it before the
    // worker is used.
    const auto* worker = dynamic_cast<NetworkWebRequest*>(manager.impl());
    ASSERT_NE(worker, nullptr);
    // The worker sits on its own child object, named Network, beneath the manager's object.
    EXPECT_EQ(manager.gameObject().FindChild("Network"), &worker->gameObject());
}

TEST(NetworkManagerWithoutStart, GivesTheEmptyReplyAtOnceAndNoBlockingPost) {
    // Declared before the engine, so it is destroyed after it and the data directory outlives its
    // user.
    campz::test::TempDir dir;
    platform::EngineConfig config;
    config.clock = std::make_unique<platform::ManualClock>();
    config.dataDir = dir.path();
    platform::Engine engine(std::move(config));
    platform::LogCapture log;
    NetworkManager& manager = *NetworkManager::Instance();
    int replies = 0;
    // No frame is run in this test, so the callback must be called inside Get itself. A caller has
    // to expect its reply before Get returns.
    manager.Get<std::string>(std::string(kBase) + "/api/timestamp", [&](std::optional<std::string> reply) {
        EXPECT_FALSE(reply.has_value());
        ++replies;
    });
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(manager.PostSyncBlocking(std::string(kBase) + "/api/user-data", std::string("{}"), 3000));
    // Neither call creates a worker; that is left to InitAsync.
    EXPECT_EQ(manager.impl(), nullptr);
}

}  // namespace
