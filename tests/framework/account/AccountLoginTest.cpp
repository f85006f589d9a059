/*
 * Covers how the account manager logs in, stores credentials and logs out, against the loopback
 * server. A login without a token posts a key to authenticate; with a stored token it sends the
 * GET form first. An exchange makes up to three attempts of ten seconds each, and a token the
 * server refuses is dropped before the next one. The outcome goes to OnLoginResolved and to the
 * follow-up, which the login awaits before it completes. Tests on time-outs move the fake clock by
 * hand, while the sockets need real time between frames.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountApple.h"
#include "framework/account/AccountGoogle.h"
#include "framework/account/AccountGuest.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountToss.h"
#include "framework/network/AwaitReply.h"
#include "framework/time/TimeManager.h"
#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Preferences.h"
#include "tests/framework/account/AccountFixture.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace {

using campz::fake::AccountErrorBody;
using campz::fake::AccountReplyBody;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using OrvaneLib::AccountManager;
using OrvaneLib::LoginType;
using platform::LogCapture;
using platform::LogLevel;

// The server time that the timestamp route reports in the tests here.
constexpr std::int64_t kServerTime = 1'714'555'800;
// Ten seconds in nanoseconds, the time one attempt waits for its reply. It has to agree with the
// "10 s" in the warning that AttemptTimeouts looks for.
constexpr std::int64_t kAttemptNs = 10'000'000'000;

class AccountLogin : public campz::test::AccountFixture {
protected:
    // Moves real time on to `targetNs` (when it is ahead) within one frame.
    void RunRealTimeTo(std::int64_t targetNs) {
        // The frame run below moves the clock by one step itself, so that step is taken off first.
        // For a target 100 ms ahead and a step of 20 ms, the clock is advanced by 80 ms and the
        // frame adds the rest.
        const std::int64_t ahead = targetNs - engine().RealNanoseconds() - clock().stepNs();
        // A target closer than one step, or already past, still gets its frame; the time then ends
        // up a little beyond it.
        if (ahead > 0) {
            clock().Advance(ahead);
        }
        engine().Step();
    }
    std::size_t AttemptTimeouts(const LogCapture& log) const {
        std::size_t count = 0;
        for (const std::string& line : log.Texts(LogLevel::Warning)) {
            // Goes by the wording of the warning, so a new log text would make this count stay at
            // zero.
            count += line.find("no reply within 10 s") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Collects both forms of the login exchange, GET and POST, in the order of arrival and leaves
    // out requests to other routes.
    std::vector<FakeRequest> AuthRequests() const {
        std::vector<FakeRequest> found;
        for (const FakeRequest& request : server.requests()) {
            if (request.path == "/api/authenticate" || request.path == "/api/authentications") {
                found.push_back(request);
            }
        }
        return found;
    }
    // A missing file yields a text of its own, so a search for expected content fails in it
    // instead of stopping the test.
    std::string TextOf(const std::filesystem::path& file) const {
        return platform::FileSystem::ReadText(file).value_or("<no file>");
    }
};

TEST_F(AccountLogin, AGuestOnANewDevicePostsTheDeviceIdAndKeepsTheCredentialsInTheOwnerOnlyFile) {
    // Set before the login, as the guest's key comes from it when no uid is stored.
    engine().application().deviceUniqueIdentifier(std::string("device-0123456789"));
    AccountManager& accounts = StartAccounts();
    // Capture starts before the login, so the check for secrets below covers what the login logs.
    const LogCapture log;
    std::vector<bool> resolved;
    const platform::Subscription subscription =
        accounts.OnLoginResolved().Subscribe([&](bool loggedIn) { resolved.push_back(loggedIn); });

    EXPECT_TRUE(Await(accounts.LoginAsync(LoginType::Guest)));

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/authenticate");
    // Compared as text, so the order of the fields is fixed as well as their values.
    EXPECT_EQ(requests[0].body,
              R"({"platform":"Android","server_alias":"KOREA-001","account_key":"device-0123456789",)"
              R"("provider_type":"GUEST"})");
    // A first login has no token yet, so the header must be missing, not just empty.
    EXPECT_FALSE(requests[0].headers.Has("Authorization"));
    EXPECT_EQ(Pref("UID_live"), "uid-1");
    EXPECT_EQ(Pref("BearerToken_live"), "token-1");
    EXPECT_EQ(Pref("UserKey_live"), "device-0123456789");
    EXPECT_EQ(accounts.ChannelId(), 1);
    EXPECT_EQ(accounts.ChannelName(), "channel-1");
    EXPECT_TRUE(accounts.IsLoggedIn());
    EXPECT_EQ(resolved, std::vector<bool>{true});

    // The three credentials are in their own file, readable by the owner alone; the general file has
    // the channel but no credential.
    const platform::Preferences& prefs = engine().preferences();
    struct stat info {};
    ASSERT_EQ(::stat(prefs.ownerOnlyFilePath().c_str(), &info), 0);
    // The mask leaves the permission bits and removes the file type, which stat reports in the
    // same field. 0600 is read and write for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(TextOf(prefs.ownerOnlyFilePath()).find("token-1"), std::string::npos);
    const std::string general = TextOf(prefs.filePath());
    // Finding the channel also proves that the general file was read. For a missing file the
    // searches for secrets below would succeed without having checked anything.
    EXPECT_NE(general.find("channel-1"), std::string::npos);
    // The name of the token's key is looked for too, so that not even an empty entry may be left
    // in the general file.
    for (const char* secret : {"token-1", "uid-1", "device-0123456789", "BearerToken_live"}) {
        EXPECT_EQ(general.find(secret), std::string::npos) << secret;
    }
    // Covers captured lines of any level, not just warnings.
    for (const platform::LogLine& line : log.Lines()) {
        for (const char* secret : {"token-1", "uid-1", "device-0123456789"}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }

    // Logged in: a second login runs no provider and raises nothing.
    EXPECT_TRUE(Await(accounts.LoginAsync(LoginType::Google)));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(resolved.size(), 1u);
}

// What the device offers as a guest key. The test derives the expected key from these two fields.
struct GuestKeyCase {
    const char* name;
    const char* storedUid;  // nullptr: none
    const char* deviceId;
};

void PrintTo(const GuestKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountGuestKey : public AccountLogin, public ::testing::WithParamInterface<GuestKeyCase> {};

TEST_P(AccountGuestKey, IsTheStoredUidElseTheDeviceIdElseANewIdentifierPerLogin) {
    const GuestKeyCase& c = GetParam();
    // Only the uid is stored, without a token, so the login still uses the POST form, which
    // carries the key.
    if (c.storedUid != nullptr) {
        engine().preferences().SetString("UID_live", c.storedUid);
    }
    engine().application().deviceUniqueIdentifier(std::string(c.deviceId));
    // The server turns every login down, so no uid gets stored between the two logins.
    server.Answer("POST", "/api/authenticate", FakeReply::Json(200, AccountErrorBody("1001", "no")));
    AccountManager& accounts = StartAccounts();

    EXPECT_FALSE(Await(accounts.LoginAsync(LoginType::Guest)));
    EXPECT_FALSE(Await(accounts.LoginAsync(LoginType::Guest)));

    const std::vector<FakeRequest> requests = AuthRequests();
    // Two logins with three attempts each. Requests 0 to 2 belong to the first login, 3 to 5 to
    // the second.
    ASSERT_EQ(requests.size(), 6u);
    std::vector<std::string> keys;
    for (const FakeRequest& request : requests) {
        keys.push_back(JsonOf(request.body)["account_key"].get<std::string>());
    }
    // One key per exchange, for all three of its attempts.
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(keys[0], keys[2]);
    EXPECT_EQ(keys[3], keys[5]);
    if (c.storedUid != nullptr) {
        EXPECT_EQ(keys[0], c.storedUid);
        EXPECT_EQ(keys[3], c.storedUid);
    } else if (std::string(c.deviceId) == "device-1") {
        // With no uid stored, the device id is used, and both logins send the same one.
        EXPECT_EQ(keys[0], "device-1");
        EXPECT_EQ(keys[3], "device-1");
    } else {
        // Neither an empty device id nor "n/a" counts as an id. The key is then made up: 32
        // lowercase hexadecimal digits.
        EXPECT_EQ(keys[0].size(), 32u);
        EXPECT_EQ(keys[0].find_first_not_of("0123456789abcdef"), std::string::npos) << keys[0];
        // The made-up key is not kept after a refused login, so the second login makes another.
        EXPECT_NE(keys[0], keys[3]);
    }
    // The refused logins neither store a uid nor change one that was there.
    EXPECT_EQ(Pref("UID_live"), c.storedUid != nullptr ? c.storedUid : "<none>");
}

INSTANTIATE_TEST_SUITE_P(Keys, AccountGuestKey,
                         ::testing::Values(GuestKeyCase{"StoredUid", "uid-42", "device-1"},
                                           GuestKeyCase{"DeviceId", nullptr, "device-1"},
                                           GuestKeyCase{"DeviceWithoutId", nullptr, "n/a"},
                                           GuestKeyCase{"EmptyDeviceId", nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLogin, AStoredTokenGoesWithTheGetFormAndTheGuestKeyIsStillHandedOver) {
    // Has to come before the manager starts and logs in: the token stored here is what selects the
    // GET form.
    StoreKnownAccount();
    AccountManager& accounts = StartAccounts();

    EXPECT_TRUE(Await(accounts.LoginAsync(LoginType::Guest)));

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/authentications");
    // The GET form has no body. The platform goes in the query and the token in the header, so the
    // account key is not sent.
    EXPECT_EQ(requests[0].query, "platform=Android");
    EXPECT_EQ(requests[0].headers.Find("Authorization"), "Bearer token-7");
    // The stored "old-key" gives way to "uid-7", which is both the guest's key, taken from the
    // stored uid, and the account's key on the server.
    EXPECT_EQ(Pref("UserKey_live"), "uid-7");
    EXPECT_EQ(Pref("BearerToken_live"), "token-7");
}

// A provider whose stored token the server no longer accepts, with the key that its later attempts
// should post.
struct StaleTokenCase {
    const char* name;
    LoginType type;
    bool loggedIn;
    const char* postedKey;
};

void PrintTo(const StaleTokenCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountStaleToken : public AccountLogin, public ::testing::WithParamInterface<StaleTokenCase> {};

TEST_P(AccountStaleToken, ARefusedTokenIsLoggedOutAndTheLaterAttemptsPostTheExchangesKey) {
    const StaleTokenCase& c = GetParam();
    // No account is added to the server's book, so it knows no such token and refuses the first
    // attempt.
    StoreCredentials("uid-7", "token-stale", "old-key");
    AccountManager& accounts = StartAccounts();

    EXPECT_EQ(Await(accounts.LoginAsync(c.type)), c.loggedIn);

    const std::vector<FakeRequest> requests = AuthRequests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].headers.Find("Authorization"), "Bearer token-stale");
    // A guest succeeds on the second request: one refused GET, then one POST. The failing provider
    // uses up the limit of three: one GET and two POSTs.
    EXPECT_EQ(requests.size(), c.loggedIn ? 2u : 3u);
    // Starts at 1, because request 0 is the GET that was refused.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        // The refused token was cleared before these attempts, so none of them may carry it.
        EXPECT_FALSE(requests[i].headers.Has("Authorization"));
        EXPECT_EQ(JsonOf(requests[i].body)["account_key"], c.postedKey);
    }
    // A token is held at the end only where a POST brought a new one; the stale one is gone in
    // both cases.
    EXPECT_EQ(accounts.HasBearerToken(), c.loggedIn);
}

// The guest makes its key at every exchange; Apple made none while the token was held, so it posts an
// empty key, which the server turns down.
INSTANTIATE_TEST_SUITE_P(Providers, AccountStaleToken,
                         ::testing::Values(StaleTokenCase{"Guest", LoginType::Guest, true, "uid-7"},
                                           StaleTokenCase{"Apple", LoginType::Apple, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply that arrives but does not amount to a login.
struct FailedReplyCase {
    const char* name;
    FakeReply reply;
};

void PrintTo(const FailedReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountFailedReply : public AccountLogin, public ::testing::WithParamInterface<FailedReplyCase> {};

TEST_P(AccountFailedReply, CountsAsAFailedAttemptTriedThreeTimesAndStoresNothing) {
    engine().application().deviceUniqueIdentifier(std::string("device-1"));
    server.Answer("POST", "/api/authenticate", GetParam().reply);
    AccountManager& accounts = StartAccounts();

    EXPECT_FALSE(Await(accounts.LoginAsync(LoginType::Guest)));

    // Each failed reply is followed by another attempt until three are used. This holds for a
    // refusal in a 200 reply as well as for status 400 or 500.
    EXPECT_EQ(AuthRequests().size(), 3u);
    // Nothing from a failed reply may be stored. In the first case the reply does carry a uid, yet
    // without a token it is not used.
    EXPECT_EQ(Pref("UID_live"), "<none>");
    EXPECT_FALSE(accounts.HasBearerToken());
    EXPECT_FALSE(accounts.IsLoggedIn());
}

// The first case matters most for a change in the parsing: status 200 and a well-formed result
// still fail when the token is empty.
INSTANTIATE_TEST_SUITE_P(
    Replies, AccountFailedReply,
    ::testing::Values(
        FailedReplyCase{
            "ResultWithoutToken",
            FakeReply::Json(200, AccountReplyBody(R"({"uid":"uid-9","token":"","account_key":"k"})"))},
        FailedReplyCase{"ErrorEnvelope", FakeReply::Json(200, AccountErrorBody("1001", "refused"))},
        FailedReplyCase{"BadRequestEnvelope", FakeReply::Json(400, AccountErrorBody("400", "bad"))},
        FailedReplyCase{"Garbage", FakeReply::Garbage()},
        FailedReplyCase{"ServerError", FakeReply::Json(500, "{}")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLogin, AHangingServerGetsThreeConnectionsTenSecondsApartAndARequestQueuedBehindIsSent) {
    // A stored token: every attempt is the GET form.
    StoreKnownAccount();
    server.Answer("GET", "/api/authentications", FakeReply::Hang());
    campz::fake::AddTimestampRoute(server.routes(), [] { return kServerTime; });
    AccountManager& accounts = StartAccounts();
    const LogCapture log;
    // Read just before the login starts, since the first attempt's ten seconds run from here.
    std::int64_t attemptSentNs = engine().RealNanoseconds();
    platform::Task<bool> login = accounts.LoginAsync(LoginType::Guest);
    // Queued behind the first attempt: without the attempts giving their requests up it would wait for
    // the HTTP layer's own time-out of the unanswered one.
    std::optional<std::string> clock;
    OrvaneLib::Managers::Network()->Get<std::string>(
        server.Url("/api/timestamp"),
        [&clock](std::optional<std::string> reply) { clock = reply.value_or("<empty>"); });
    // Waits until the first attempt is on the server's side, so the clock is not moved before the
    // request has been sent.
    RunUntilRealTime([&] { return server.heldCount() == 1; });

    // Each round looks at one attempt twice, 100 ms before its limit and at the limit, which pins
    // the time-out from both sides.
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        // Just short of the limit the attempt must still be waiting, so the count of time-outs
        // covers only the attempts before it.
        RunRealTimeTo(attemptSentNs + kAttemptNs - 100'000'000);
        EXPECT_FALSE(login.IsCompleted()) << attempt;
        EXPECT_EQ(AttemptTimeouts(log), attempt - 1);
        EXPECT_EQ(AuthRequests().size(), attempt);
        // This one frame reaches the limit, and the warning has to appear in it.
        RunRealTimeTo(attemptSentNs + kAttemptNs);
        EXPECT_EQ(AttemptTimeouts(log), attempt);
        // The next attempt went to the HTTP layer in this frame and reaches the server on a new
        // connection, after the request queued before it.
        attemptSentNs = engine().RealNanoseconds();
        // After the third attempt no request follows, so there is nothing to wait for.
        if (attempt < 3) {
            // The server goes on holding the requests the client has given up, so the count grows
            // by one per attempt and does not fall back to one.
            RunUntilRealTime([&] { return server.heldCount() == attempt + 1; });
            // The queued request was answered once the first attempt made room. The reply is kept,
            // so the check also holds in the second round.
            EXPECT_EQ(clock, campz::fake::TimestampReplyBody(kServerTime));
        }
    }
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.Result());
    EXPECT_EQ(AuthRequests().size(), 3u);
    const std::vector<FakeRequest> requests = server.requests();
    // Three attempts and the timestamp request. The latter is second, so it went out ahead of the
    // retry.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].path, "/api/timestamp");
    // Given up, not turned down by the server: the session is not logged out.
    EXPECT_EQ(accounts.BearerToken(), "token-7");
    // A time-out says nothing about the token. Dropping it here would cost the player the session
    // whenever the server is slow.
    EXPECT_EQ(Pref("UID_live"), "uid-7");
}

TEST_F(AccountLogin, AnAttemptThatTimesOutIsGivenUpAndItsLateReplyChangesNothing) {
    // The server keeps this reply back until it is released, with credentials that differ from the
    // real ones, so a late use of them would be visible.
    server.Answer("POST", "/api/authenticate",
                  FakeReply::Hang(200, AccountReplyBody(R"({"uid":"uid-late","token":"token-late"})")));
    AccountManager& accounts = StartAccounts();
    const std::int64_t sentNs = engine().RealNanoseconds();
    platform::Task<bool> login = accounts.LoginAsync(LoginType::Guest);
    // The first request must be held before the routes change below; otherwise it would get the
    // real answer itself.
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    // The second attempt's request gets the server's real answer.
    campz::fake::AddAccountRoutes(server.routes(), book);
    // Goes 100 ms past the limit, so the first attempt is given up and the second one sent.
    RunRealTimeTo(sentNs + kAttemptNs + 100'000'000);

    EXPECT_TRUE(Await(std::move(login)));
    // One request that timed out and one that succeeded; the success ends the exchange without a
    // third.
    EXPECT_EQ(server.requestCount(), 2u);
    // The first attempt's reply comes now, on a connection the client has closed.
    server.ReleaseHeld();
    RunUntilRealTime([&] { return server.heldCount() == 0; });
    // Some more frames, so that a late reply would have time to be handled before the check.
    engine().RunFrames(5);
    // "uid-late" must not replace the uid from the second attempt.
    EXPECT_EQ(Pref("UID_live"), "uid-1");
    EXPECT_EQ(accounts.BearerToken(), "token-1");
}

TEST_F(AccountLogin, ASecondLoginWhileOneRunsJoinsItWithoutASecondRequest) {
    // Holding the reply keeps the first login open while the other calls are made.
    server.Answer("POST", "/api/authenticate",
                  FakeReply::Hang(200, AccountReplyBody(R"({"uid":"uid-1","token":"token-1"})")));
    AccountManager& accounts = StartAccounts();
    OrvaneLib::IAccountImpl& guest = *accounts.Impl(LoginType::Guest);
    platform::Task<bool> first = accounts.LoginAsync(LoginType::Guest);
    platform::Task<bool> second = accounts.LoginAsync(LoginType::Guest);
    // Calls the provider directly, past the manager. It has to join the running exchange too, so
    // joining cannot rest on the manager alone.
    platform::Task<bool> direct = guest.LoginAsync();
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    // Gives a second request the time to go out, if one had been made.
    engine().RunFrames(5);
    EXPECT_FALSE(first.IsCompleted() || second.IsCompleted() || direct.IsCompleted());

    server.ReleaseHeld();

    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_TRUE(Await(std::move(direct)));
    // Three callers share one exchange, and each of them gets its result.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(accounts.IsLoggedIn());
}

TEST_F(AccountLogin, OfflineTheLoginFailsAtOnceAndTheFollowUpHearsOfIt) {
    std::vector<bool> followUps;
    std::vector<bool> resolved;
    // The follow-up only records its argument and returns a finished task, so it adds no waiting
    // to the login.
    AccountManager& accounts = StartAccounts([&followUps](bool isSuccess) {
        followUps.push_back(isSuccess);
        return platform::CompletedTask();
    });
    const platform::Subscription subscription =
        accounts.OnLoginResolved().Subscribe([&](bool loggedIn) { resolved.push_back(loggedIn); });
    // Switched off after the start, so only the login meets the missing connection.
    engine().application().internetReachability(platform::NetworkReachability::NotReachable);

    platform::Task<bool> login = accounts.LoginAsync(LoginType::Guest);
    // A few frames have to be enough. A login that waited out its attempts would still be running
    // here.
    engine().RunFrames(10);

    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.Result());
    EXPECT_EQ(server.requestCount(), 0u);
    // Listeners and the follow-up each hear of the failure once; it is reported to them and not
    // only through the result.
    EXPECT_EQ(resolved, std::vector<bool>{false});
    EXPECT_EQ(followUps, std::vector<bool>{false});
}

// The mail count the follow-up awaits, as a plain request (the mail manager is another module's).
platform::Task<void> FirstMailCountAsync() {
    OrvaneLib::INetworkManager* network = OrvaneLib::Managers::Network();
    const std::string url = network->BaseUrl() + "/api/received-mail-count";
    // Turns the callback form of Get into a task that can be awaited. The address is captured by
    // value and so does not depend on the local variable.
    platform::Task<std::optional<std::string>> count = OrvaneLib::AwaitReplyAsync<std::string>(
        [network, url](OrvaneLib::ReplyCallback<std::string> callback) {
            network->Get<std::string>(url, std::move(callback));
        });
    // The count itself is not used; the login just has to wait until the reply has come or failed.
    co_await count;
}

// After a successful login: the first server-clock sync, then the first mail count.
platform::Task<void> FollowUpAsync(bool isSuccess) {
    // After a failed login there is no session for these requests, so the follow-up ends at once.
    if (!isSuccess) {
        co_return;
    }
    // Awaited before the mail count starts, which fixes the order of the two requests.
    platform::Task<void> clockSync = OrvaneLib::TimeManager::Instance()->StartCheckingCurTimestampAsync();
    co_await clockSync;
    platform::Task<void> mailCount = FirstMailCountAsync();
    co_await mailCount;
}

TEST_F(AccountLogin, TheLoginReturnsOnlyAfterTheFollowUpsFirstClockSyncAndMailCount) {
    campz::fake::AddTimestampRoute(server.routes(), [] { return kServerTime; });
    // Holding this last reply stops the login in the middle of its follow-up, where the test can
    // look at it.
    server.Answer("GET", "/api/received-mail-count", FakeReply::Hang(200, R"({"result":{"count":2}})"));
    OrvaneLib::TimeManager& serverClock = *OrvaneLib::TimeManager::Instance();
    OrvaneLib::Managers::Instance()->_time.Set(serverClock);
    // The clock needs the server's address before the follow-up starts its sync.
    Await(serverClock.InitAsync(server.baseUrl()));
    AccountManager& accounts = StartAccounts(&FollowUpAsync);

    platform::Task<bool> login = accounts.LoginAsync(LoginType::Guest);
    // Once the mail count is held, the login exchange and the clock sync are both behind it.
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    engine().RunFrames(5);
    EXPECT_FALSE(login.IsCompleted());
    // The session counts as logged in before the follow-up has finished, although the login task
    // is still open. Code in the follow-up can rely on it.
    EXPECT_TRUE(accounts.IsLoggedIn());
    EXPECT_EQ(serverClock.CurrentTimestamp(), kServerTime);

    server.ReleaseHeld();
    EXPECT_TRUE(Await(std::move(login)));
    const std::vector<FakeRequest> requests = server.requests();
    // The login exchange is request 0, followed by the sync and the mail count in the follow-up's
    // order.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].path, "/api/timestamp");
    EXPECT_EQ(requests[2].path, "/api/received-mail-count");
    // The clock keeps checking after the login; the follow-up awaited just its first sync.
    EXPECT_TRUE(serverClock.isChecking());
}

TEST_F(AccountLogin, AFailingListenerIsDroppedButAFailingFollowUpReachesTheCaller) {
    // This follow-up is no coroutine, so it throws during the call itself, before there is a task
    // to carry the error. The login must turn that into a faulted task as well.
    AccountManager& accounts =
        StartAccounts([](bool) -> platform::Task<void> { throw std::runtime_error("follow-up broke"); });
    const platform::Subscription subscription =
        accounts.OnLoginResolved().Subscribe([](bool) { throw std::runtime_error("listener broke"); });

    platform::Task<bool> login = accounts.LoginAsync(LoginType::Guest);
    // Waits without the Await helper, which would read the result and throw before the faulted
    // state could be checked.
    RunUntilRealTime([&] { return login.IsCompleted(); });

    EXPECT_TRUE(login.IsFaulted());
    EXPECT_THROW(login.Result(), std::runtime_error);
    // The credentials were taken over before the follow-up ran, and its failure does not undo
    // that.
    EXPECT_TRUE(accounts.IsLoggedIn());
}

TEST_F(AccountLogin, WithoutAProviderForTheTypeTheLoginFailsAndRaisesNothing) {
    AccountManager& accounts = *AccountManager::Instance();  // not started: no providers
    bool raised = false;
    const platform::Subscription subscription =
        accounts.OnLoginResolved().Subscribe([&](bool) { raised = true; });

    // Ends as false without a notice, unlike an offline login, which does tell its listeners.
    EXPECT_FALSE(Await(accounts.LoginAsync(LoginType::Guest)));
    EXPECT_FALSE(raised);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AccountLogin, TheProvidersSitOnTheChildAccountUnderTheirTypes) {
    AccountManager& accounts = StartAccounts();
    const platform::GameObject* child = accounts.gameObject().FindChild("Account");
    // Stops here when the child is missing, since its components are read further down.
    ASSERT_NE(child, nullptr);
    // The cast checks which class stands behind the interface. It gives null for a wrong type as
    // well as for no provider.
    EXPECT_NE(dynamic_cast<OrvaneLib::AccountGoogle*>(accounts.Impl(LoginType::Google)), nullptr);
    EXPECT_NE(dynamic_cast<OrvaneLib::AccountApple*>(accounts.Impl(LoginType::Apple)), nullptr);
    EXPECT_NE(dynamic_cast<OrvaneLib::AccountGuest*>(accounts.Impl(LoginType::Guest)), nullptr);
    EXPECT_NE(dynamic_cast<OrvaneLib::AccountToss*>(accounts.Impl(LoginType::Toss)), nullptr);
    // Casts across from the interface to the component base to reach the object the provider sits
    // on.
    EXPECT_EQ(&dynamic_cast<platform::Component*>(accounts.Impl(LoginType::Toss))->gameObject(), child);
    EXPECT_EQ(accounts.userDataLocalKey(), kSaveKey);

    // Started again: the same four providers, on the same child.
    OrvaneLib::IAccountImpl* guest = accounts.Impl(LoginType::Guest);
    // Started with no settings this time, so the save key is cleared while the providers stay.
    Await(accounts.InitAsync(nullptr, {}, {}));
    EXPECT_EQ(accounts.gameObject().childCount(), 1u);
    // One component per provider; adding them again at the second start would make eight.
    EXPECT_EQ(child->components().size(), 4u);
    EXPECT_EQ(accounts.Impl(LoginType::Guest), guest);
    EXPECT_EQ(accounts.userDataLocalKey(), std::nullopt);
}

// --- Credentials ---

TEST_F(AccountLogin, LogoutClearsTheTokenAndTheUserKeyAndKeepsTheRest) {
    // The stored token lets the Google login below succeed without a sign-in answer being
    // prepared.
    StoreKnownAccount();
    AccountManager& accounts = StartAccounts();
    // Set to something other than the default guest, so that a reset by the logout would be
    // noticed.
    accounts.LinkedLoginType(LoginType::Google);
    ASSERT_TRUE(Await(accounts.LoginAsync(LoginType::Google)));
    // Subscribed after the login, so that only the logout could raise it.
    bool raised = false;
    const platform::Subscription subscription =
        accounts.OnLoginResolved().Subscribe([&](bool) { raised = true; });

    accounts.Logout();

    EXPECT_FALSE(accounts.IsLoggedIn());
    EXPECT_FALSE(accounts.HasBearerToken());
    EXPECT_EQ(accounts.BearerToken(), "");
    EXPECT_EQ(Pref("BearerToken_live"), "");
    EXPECT_EQ(Pref("UserKey_live"), "");
    EXPECT_EQ(accounts.UID(), "uid-7");
    EXPECT_EQ(accounts.ChannelId(), 1);  // from the login reply
    EXPECT_EQ(accounts.LinkedLoginType(), LoginType::Google);
    EXPECT_FALSE(raised);
    // Saved at the end of the frame: a fresh read of the files then agrees.
    engine().Step();
    // A second object on the same directory reads what is on disk and not what the engine's
    // preferences hold in memory.
    platform::Preferences reread(dataDir());
    EXPECT_EQ(reread.GetString("BearerToken_live", "<none>"), "");
    EXPECT_EQ(reread.GetString("UID_live"), "uid-7");
}

// An update and the texts expected after it. A field without a value means leave it alone, while
// an empty text means clear it.
struct CredentialsCase {
    const char* name;
    std::optional<std::string> uid, token, userKey;
    const char* expectUid;
    const char* expectToken;
    const char* expectUserKey;
};

void PrintTo(const CredentialsCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountCredentials : public AccountLogin, public ::testing::WithParamInterface<CredentialsCase> {};

TEST_P(AccountCredentials, UpdateStoresWhatIsGivenAndAnEmptyTextClearsIt) {
    const CredentialsCase& c = GetParam();
    // Stored before the start, so each update works on a full set and an untouched field can be
    // told from a cleared one.
    StoreCredentials("uid-1", "token-1", "key-1");
    AccountManager& accounts = StartAccounts();

    accounts.UpdateCredentials(c.uid, c.token, c.userKey);

    EXPECT_EQ(accounts.UID(), c.expectUid);
    EXPECT_EQ(accounts.BearerToken(), c.expectToken);
    EXPECT_EQ(accounts.UserKey(), c.expectUserKey);
    // An empty token counts as none.
    EXPECT_EQ(accounts.HasBearerToken(), std::string(c.expectToken) != "");
    engine().Step();
    // After the frame the files must agree, so an update is saved without a call for it.
    platform::Preferences reread(dataDir());
    EXPECT_EQ(reread.GetString("BearerToken_live", "<none>"), c.expectToken);
}

// In the last case the uid and the user key are emptied while "token-1" stays, which shows that
// the three fields are handled independently.
INSTANTIATE_TEST_SUITE_P(
    Updates, AccountCredentials,
    ::testing::Values(CredentialsCase{"EmptyTokenOnly", std::nullopt, "", std::nullopt, "uid-1", "", "key-1"},
                      CredentialsCase{"NothingGiven", std::nullopt, std::nullopt, std::nullopt, "uid-1",
                                      "token-1", "key-1"},
                      CredentialsCase{"AllGiven", "uid-2", "token-2", "key-2", "uid-2", "token-2", "key-2"},
                      CredentialsCase{"UidAndKeyCleared", "", std::nullopt, "", "", "token-1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLogin, TheLinkedLoginTypeIsStoredByNameAndUnknownTextReadsAsGuest) {
    AccountManager& accounts = StartAccounts();
    // With nothing stored yet, the type reads as guest.
    EXPECT_EQ(accounts.LinkedLoginType(), LoginType::Guest);
    // The names must match in upper and lower case, so "toss" is unknown, and a number such as "0"
    // is not taken as a type.
    const std::pair<const char*, LoginType> stored[] = {
        {"Toss", LoginType::Toss},  {"Apple", LoginType::Apple}, {"Google", LoginType::Google},
        {"toss", LoginType::Guest}, {"0", LoginType::Guest},     {"", LoginType::Guest},
    };
    for (const auto& [text, type] : stored) {
        // Written past the manager while it is running. The getter has to read the preferences
        // again at each call to see it.
        engine().preferences().SetString("LinkedLoginType_live", text);
        EXPECT_EQ(accounts.LinkedLoginType(), type) << text;
    }
    accounts.LinkedLoginType(LoginType::Apple);
    engine().Step();
    EXPECT_EQ(platform::Preferences(dataDir()).GetString("LinkedLoginType_live"), "Apple");
}

TEST(AccountManagerText, MaskShowsTheLengthAndAtMostFourCharactersAndTheSaveKeyComesFromTheSettings) {
    EXPECT_EQ(AccountManager::Mask("", 4), "(empty)");
    // Asked for eight, four are shown, the upper limit. Short texts show less than asked for: two
    // of 8 characters and none of 3. In these cases at most a quarter of a text is visible.
    EXPECT_EQ(AccountManager::Mask("abcdefghijklmnopqrst", 8), "abcd…(20)");
    EXPECT_EQ(AccountManager::Mask("abcdefgh", 4), "ab…(8)");
    EXPECT_EQ(AccountManager::Mask("abc", 4), "…(3)");
    // Lengths count characters and not bytes: nine Korean characters, though each takes three
    // bytes in UTF-8. Cutting by bytes could split one in the middle.
    EXPECT_EQ(AccountManager::Mask("생존자생존자생존자", 4), "생존…(9)");
    EXPECT_EQ(AccountManager::_ConvertedKey("UID"), "UID_live");

    // Without settings, or with settings that list no endpoints, there is no save key.
    EXPECT_EQ(AccountManager::_ResolveUserDataLocalKey(nullptr), std::nullopt);
    OrvaneLib::OrvaneLibSettings settings;
    EXPECT_EQ(AccountManager::_ResolveUserDataLocalKey(&settings), std::nullopt);
    // The entry with an empty key and the one for another endpoint are passed over. "save" and
    // "later" both fit, and the first in order wins.
    settings._dataStoreEndpoints = {
        {"", "api/user-data"}, {"other", "api/other"}, {"save", "api/user-data"}, {"later", "api/user-data"}};
    EXPECT_EQ(AccountManager::_ResolveUserDataLocalKey(&settings), "save");
}

}  // namespace
