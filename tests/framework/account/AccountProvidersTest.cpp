/*
 * Runs logins through the account manager for Google, Apple and Toss, and checks which request
 * reaches the test server, which key ends up stored and how often a sign-in or random key was
 * asked for. SDK answers and random texts are scripted before a login starts, then the task is
 * awaited or the engine is stepped frame by frame. Each provider is also asked directly for the
 * key it gives when an account is linked, which can differ from the one used to log in. The last
 * tests call the receivers that take answers from the host and the native sign-in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/account/AccountApple.h"
#include "framework/account/AccountGoogle.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountToss.h"
#include "framework/account/GoogleSignInBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/BackendSdk.h"
#include "platform/sdk/TossHostBridge.h"
#include "tests/framework/account/AccountFixture.h"

namespace {

using campz::fake::FakeRequest;
using OrvaneLib::AccountManager;
using OrvaneLib::LoginType;
using OrvaneLib::OsType;
using platform::FederatedSignInReport;

class AccountProviders : public campz::test::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        accounts = &StartAccounts();
    }

    platform::BackendSdk& sdk() { return engine().System<platform::BackendSdk>(); }

    // Gives the request as one line, such as "GET /api/authentications?platform=Android", with
    // query and body added only when they are not empty. With zero or several requests it returns
    // the count instead, so a failed comparison shows how many were sent.
    std::string OnlyRequestLine() const {
        const std::vector<FakeRequest> requests = server.requests();
        if (requests.size() != 1) {
            return std::to_string(requests.size()) + " requests";
        }
        const FakeRequest& r = requests[0];
        return r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) +
               (r.body.empty() ? "" : " " + r.body);
    }

    AccountManager* accounts = nullptr;
};

// --- Google ---

TEST_F(AccountProviders, GoogleSignsInThroughTheSdkAndPostsTheUserIdAsAGoogleKey) {
    sdk().signInAnswer(FederatedSignInReport::SignedIn("g-1"));

    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Google)));

    ASSERT_EQ(sdk().signIns().size(), 1u);
    EXPECT_EQ(sdk().signIns().entries()[0].providerId, platform::BackendSdk::kGoogleProviderId);
    EXPECT_EQ(sdk().signIns().entries()[0].scopes, (std::vector<std::string>{"email", "profile"}));
    // The body is compared as exact text, so a changed field order fails here as well as a changed
    // value. The two raw strings join into one.
    EXPECT_EQ(
        OnlyRequestLine(),
        R"(POST /api/authenticate {"platform":"Android","server_alias":"KOREA-001","account_key":"g-1",)"
        R"("provider_type":"GOOGLE"})");
    EXPECT_EQ(accounts->UserKey(), "g-1");
    EXPECT_EQ(accounts->UID(), "uid-1");
}

// The name becomes the suffix of the generated test name, so it must be unique within the suite
// and hold only letters and digits.
struct FailedSignInCase {
    const char* name;
    std::optional<FederatedSignInReport> answer;  // none: fails to start
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failure messages then show the case name instead of raw bytes.
void PrintTo(const FailedSignInCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountGoogleSignInFails : public AccountProviders,
                                 public ::testing::WithParamInterface<FailedSignInCase> {};

TEST_P(AccountGoogleSignInFails, EndsTheLoginWithFalseAndNoRequestAndLinkingGetsNoKey) {
    if (GetParam().answer) {
        sdk().signInAnswer(*GetParam().answer);
    } else {
        sdk().signInFailsToStart(true);
    }

    EXPECT_FALSE(Await(accounts->LoginAsync(LoginType::Google)));
    EXPECT_EQ(Await(accounts->Impl(LoginType::Google)->GetUserKeyAsync()), "");
    EXPECT_EQ(server.requestCount(), 0u);
    // One attempt comes from the login and one from the linking call. Attempts that fail to start
    // are recorded too, so the count is two in every case.
    EXPECT_EQ(sdk().signIns().size(), 2u);
    EXPECT_EQ(Pref("UserKey_live"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Answers, AccountGoogleSignInFails,
                         ::testing::Values(
                             FailedSignInCase{
                                 "DesktopWithoutService",
                                 FederatedSignInReport::Faulted(platform::BackendSdk::kNoSignInService)},
                             FailedSignInCase{"Canceled", FederatedSignInReport::Canceled()},
                             FailedSignInCase{"SignedInWithoutId", FederatedSignInReport::SignedIn("")},
                             FailedSignInCase{"FailsToStart", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountProviders, GoogleWaitsThirtySecondsOfGameTimeForTheSignInAndDropsALateReport) {
    // With no answer scripted the sign-in stays open, which lets the time limit end the login.
    sdk().signInAnswer(std::nullopt);
    platform::Task<bool> login = accounts->LoginAsync(LoginType::Google);

    // The time counts only while the game runs.
    engine().timeScale(0.f);
    // At 60 frames a second this would be 50 seconds, well past the limit, but at time scale 0
    // none of it counts.
    engine().RunFrames(3000);
    EXPECT_FALSE(login.IsCompleted());
    engine().timeScale(1.f);
    engine().RunFrames(1790);  // 29.8 s
    EXPECT_FALSE(login.IsCompleted());
    // Brings the running total to 1810 frames, about 30.2 seconds, just over the limit.
    engine().RunFrames(20);

    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.Result());
    // The result 1 shows that the SDK still held one open sign-in after the login had ended. The
    // frames that follow give a late continuation the chance to run before the checks that nothing
    // was sent or stored.
    EXPECT_EQ(sdk().AnswerPending(FederatedSignInReport::SignedIn("g-late")), 1u);
    engine().RunFrames(5);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(Pref("UserKey_live"), "<none>");
}

// A stored token turns the login into a GET that needs no key, and the stored user key stays.
// Linking needs the key of the Google account itself, so it opens a sign-in even though a token is
// held.
TEST_F(AccountProviders, WithATokenGoogleShowsNoSignInToLogInButAlwaysToLink) {
    StoreKnownAccount();
    sdk().signInAnswer(FederatedSignInReport::SignedIn("g-1"));

    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Google)));
    EXPECT_TRUE(sdk().signIns().empty());
    EXPECT_EQ(OnlyRequestLine(), "GET /api/authentications?platform=Android");
    EXPECT_EQ(accounts->UserKey(), "old-key");

    EXPECT_EQ(Await(accounts->Impl(LoginType::Google)->GetUserKeyAsync()), "g-1");
    EXPECT_EQ(sdk().signIns().size(), 1u);
}

// --- Apple ---

TEST_F(AccountProviders, AppleWithoutAUidMakesANewRandomKeyEachTimeAndSendsItAsAGuest) {
    // One text is used up per draw, in this order: two for the linking calls and one for the
    // login. The names tell which call a key came from.
    util->randomTexts = {"LinkKeyA000000000001", "LinkKeyB000000000002", "LoginKey000000000003"};
    OrvaneLib::IAccountImpl& apple = *accounts->Impl(LoginType::Apple);

    EXPECT_EQ(Await(apple.GetUserKeyAsync()), "LinkKeyA000000000001");
    EXPECT_EQ(Await(apple.GetUserKeyAsync()), "LinkKeyB000000000002");
    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Apple)));

    EXPECT_EQ(OnlyRequestLine(), R"(POST /api/authenticate {"platform":"Android","server_alias":"KOREA-001",)"
                                 R"("account_key":"LoginKey000000000003","provider_type":"GUEST"})");
    EXPECT_EQ(accounts->UserKey(), "LoginKey000000000003");
    // Once a uid is stored, linking and login both use it.
    EXPECT_EQ(Await(apple.GetUserKeyAsync()), "uid-1");
    // Still three, because the last linking call took the stored uid and drew nothing.
    EXPECT_EQ(util->randomDraws, 3);
}

TEST_F(AccountProviders, AppleWithAStoredUidSendsItAndWithATokenSendsNoKeyAtAll) {
    // Only the uid is stored, without a token, so the login still has to post a key.
    engine().preferences().SetString("UID_live", "uid-apple");
    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Apple)));
    EXPECT_EQ(JsonOf(server.requests()[0].body)["account_key"], "uid-apple");
    accounts->Logout();

    // With a token held the key step does not run: GET, and the stored user key stays.
    StoreKnownAccount();
    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Apple)));
    // The server keeps the request of the first login, so the second login is found at index 1.
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.requests()[1].method, "GET");
    EXPECT_EQ(accounts->UserKey(), "old-key");
    EXPECT_EQ(util->randomDraws, 0);
}

// --- Toss ---

class AccountTossPlatform : public AccountProviders, public ::testing::WithParamInterface<OsType> {};

// The device type changes with the parameter while the expected body stays the same.
TEST_P(AccountTossPlatform, NamesItsPlatformTossWhateverTheDevice) {
    util->os = GetParam();
    util->randomTexts = {"TossKey0000000000001"};

    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Toss)));
    EXPECT_EQ(OnlyRequestLine(), R"(POST /api/authenticate {"platform":"TOSS","server_alias":"KOREA-001",)"
                                 R"("account_key":"TossKey0000000000001","provider_type":"GUEST"})");
    // Linking gets no key from Toss, even straight after a login that made one.
    EXPECT_EQ(Await(accounts->Impl(LoginType::Toss)->GetUserKeyAsync()), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, AccountTossPlatform, ::testing::Values(OsType::Android, OsType::iOS));

// Unlike Google and Apple, Toss runs its key step even when a token is held. The request is still
// a GET without a key, but the user key changes from the stored one to uid-7.
TEST_F(AccountProviders, TossMakesItsKeyAlsoWithATokenAndTheKeyBecomesTheUserKey) {
    StoreKnownAccount();
    EXPECT_TRUE(Await(accounts->LoginAsync(LoginType::Toss)));
    EXPECT_EQ(OnlyRequestLine(), "GET /api/authentications?platform=TOSS");
    EXPECT_EQ(accounts->UserKey(), "uid-7");
}

TEST_F(AccountProviders, TossTriesItsKeyThreeTimesOneSecondOfGameTimeApart) {
    util->randomTexts = {"", "", "TossKey0000000000003"};
    platform::Task<bool> login = accounts->LoginAsync(LoginType::Toss);
    // The first try happens inside LoginAsync, before a frame has run. After 58 frames the second
    // is not yet due, after 62 it has run, and after 124 the third has too.
    EXPECT_EQ(util->randomDraws, 1);
    engine().RunFrames(58);
    EXPECT_EQ(util->randomDraws, 1);
    engine().RunFrames(4);
    EXPECT_EQ(util->randomDraws, 2);
    engine().RunFrames(62);
    EXPECT_EQ(util->randomDraws, 3);

    EXPECT_TRUE(Await(std::move(login)));
    EXPECT_EQ(JsonOf(server.requests()[0].body)["account_key"], "TossKey0000000000003");
}

TEST_F(AccountProviders, TossWithoutAKeyAfterThreeTriesFailsWithoutARequest) {
    // The fourth text is there to expose a try too many: it would raise the draw count to 4 and
    // could lead to a request.
    util->randomTexts = {"", "", "", "never"};
    platform::Task<bool> login = accounts->LoginAsync(LoginType::Toss);
    // Two waits of one second lie between three tries, about 120 frames, so 130 leave a small
    // margin.
    engine().RunFrames(130);
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.Result());
    EXPECT_EQ(util->randomDraws, 3);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AccountProviders, TheTossHostsKeyAnswerCompletesOnlyAnOpenRequest) {
    // The reference cast throws if the Toss entry is another type, which ends the test before a
    // wrong object is used.
    auto& toss = dynamic_cast<OrvaneLib::AccountToss&>(*accounts->Impl(LoginType::Toss));
    // No request is open yet, so each answer, well formed or not, must be dropped without an
    // exception.
    for (const char* answer : {"", "not json", R"({"hash":"h-1"})"}) {
        EXPECT_NO_THROW(toss._OnGetUserKeyForGameEvent(answer)) << answer;
    }
    const std::pair<const char*, const char*> answers[] = {
        {R"({"hash":"h-1","error":""})", "h-1"}, {"not json", ""}, {"", ""}, {R"({"error":"DENIED"})", ""}};
    for (const auto& [answer, hash] : answers) {
        // A completion source can finish only once, so each answer gets a new one. Unreadable
        // answers and errors must complete it as well, or whoever awaits the key would keep
        // waiting.
        toss._gameKeyTcs.emplace();
        toss._OnGetUserKeyForGameEvent(answer);
        ASSERT_TRUE(toss._gameKeyTcs->IsCompleted()) << answer;
        EXPECT_EQ(toss._gameKeyTcs->AsTask().Result(), hash) << answer;
    }

    // The host's answer comes through the bridge, to this object's receiver.
    toss._gameKeyTcs.emplace();
    // The message is addressed by object name and method name, so renaming either one breaks the
    // delivery. The check comes after a step, once the message has been handled.
    engine().System<platform::TossHostBridge>().Send({"Account", "_OnGetUserKeyForGameEvent"},
                                                     R"({"hash":"h-2"})");
    engine().Step();
    ASSERT_TRUE(toss._gameKeyTcs->IsCompleted());
    EXPECT_EQ(toss._gameKeyTcs->AsTask().Result(), "h-2");

    // Checks the other direction: the names passed here must reach the host unchanged, as they
    // tell it where to send its answer.
    OrvaneLib::AccountToss::AIT_GetUserKeyForGame("Account", "_OnGetUserKeyForGameEvent");
    const auto requests = engine().System<platform::TossHostBridge>().CallsOf("AIT_GetUserKeyForGame");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].receiver, (platform::HostCallbackTarget{"Account", "_OnGetUserKeyForGameEvent"}));
}

// --- The native sign-in receiver ---

TEST_F(AccountProviders, TheGoogleSignInBridgeReportsFailureAtOnceAndPassesOnlyAPendingCallbacksReport) {
    OrvaneLib::GoogleSignInBridge& bridge = OrvaneLib::GoogleSignInBridge::EnsureInstance();
    EXPECT_EQ(&OrvaneLib::GoogleSignInBridge::EnsureInstance(), &bridge);
    EXPECT_EQ(bridge.gameObject().name(), "GoogleSignInBridge");

    std::vector<std::string> reports;
    // Missing values are written as "-", so a failure without id and token reads "failed - -".
    const OrvaneLib::GoogleSignInBridge::Callback note = [&](bool success, std::optional<std::string> id,
                                                             std::optional<std::string> token) {
        reports.push_back((success ? "ok " : "failed ") + id.value_or("-") + " " + token.value_or("-"));
    };
    // The callback has already run when SignIn returns and is not kept, so the success report on
    // the next line adds no entry.
    OrvaneLib::GoogleSignInBridge::SignIn(note);
    bridge.OnSignInSuccess(R"({"userId":"g-1","idToken":"t-1"})");  // no callback is pending
    EXPECT_EQ(reports, std::vector<std::string>{"failed - -"});

    // Setting the field by hand plays a sign-in that is under way. Each report uses the callback
    // up, so it is set again before the next one.
    bridge._callback = note;
    bridge.OnSignInSuccess(R"({"userId":"g-1","idToken":"t-1"})");
    bridge._callback = note;
    // A success report that cannot be parsed reaches the callback as a failure.
    bridge.OnSignInSuccess("not json");
    bridge._callback = note;
    bridge.OnSignInFailed("closed");
    // The callback was used up by the call before, so this one adds nothing and the list ends at
    // four entries.
    bridge.OnSignInFailed("again");
    EXPECT_EQ(reports, (std::vector<std::string>{"failed - -", "ok g-1 t-1", "failed - -", "failed - -"}));
    EXPECT_FALSE(bridge._callback);
}

}  // namespace
