/*
 * Drives account linking and the nickname change through the account manager against the loopback
 * server, and compares the requests that arrive, the results and the stored credentials. A link
 * first gets a key from the provider, then asks has-gamedata whether an account with that key
 * holds a save. If one does, the player's choice decides between switch-to-provider and
 * update-provider; without a save the link goes straight to update-provider. Each test starts from
 * a logged-in guest, and LinkRequests leaves out what that login sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/data_store/DataStoreManager.h"
#include "platform/sdk/BackendSdk.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/DateTime.h"
#include "tests/framework/account/AccountFixture.h"

namespace {

using campz::fake::FakeAccountBook;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using OrvaneLib::AccountManager;
using OrvaneLib::IAccountManager;
using OrvaneLib::LoginType;
using platform::FederatedSignInReport;

// The expected request texts spell this id out as g-100, so they must change together with it.
constexpr const char* kGoogleId = "g-100";

// A guest logged in on the stand-in server ("uid-1", "token-1", key "device-1"), with the Google
// sign-in answering kGoogleId.
class AccountLinking : public campz::test::AccountFixture {
protected:
    // The base set-up comes first: it starts the server and the network that the login below
    // needs.
    void SetUp() override {
        AccountFixture::SetUp();
        // Must be set before the login. With no uid stored, the guest's key is the device id, and
        // later tests expect "device-1" as the user key.
        engine().application().deviceUniqueIdentifier(std::string("device-1"));
        engine().System<platform::BackendSdk>().signInAnswer(FederatedSignInReport::SignedIn(kGoogleId));
        accounts = &StartAccounts();
        ASSERT_TRUE(Await(accounts->LoginAsync(LoginType::Guest)));
        // Taken after the login, so this count is the index of the first request a test itself
        // causes.
        loginRequests = server.requestCount();
    }

    // The data choice of the settings screen: records what it was shown and answers `choice`.
    IAccountManager::ExistingDataHandler Choose(std::optional<bool> choice) {
        // An answer of true takes the server's data, false keeps the local data, and no value
        // means the dialog was closed. The handler writes to the fixture, so it must not be called
        // after the test has ended.
        return [this, choice](std::string serverData, platform::DateTime updatedAt) {
            shown.push_back({std::move(serverData), updatedAt});
            return platform::Task<std::optional<bool>>::FromResult(choice);
        };
    }

    // A second account that already holds the Google key and a save.
    void AddGoogleAccountWithSave(const std::string& data) {
        // The key equals the one the Google sign-in gives, which is how has-gamedata finds this
        // account. The time is in UTC and reaches the choice handler together with the data.
        FakeAccountBook::Account google;
        google.uid = "uid-google";
        google.accountKey = kGoogleId;
        google.gameData = data;
        google.gameDataUpdatedAt = "2024-05-01T09:30:00Z";
        book->Add(google);
    }

    // The requests sent since the login, as "METHOD path" with the body.
    std::vector<std::string> LinkRequests() const {
        std::vector<std::string> lines;
        const std::vector<FakeRequest> requests = server.requests();
        // Starts behind the login's own requests, which come first in the server's list.
        for (std::size_t i = loginRequests; i < requests.size(); ++i) {
            const FakeRequest& r = requests[i];
            // The query and the body are added only when present, for example "GET
            // /api/has-gamedata?account_key=g-100" without a trailing space.
            lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) +
                            (r.body.empty() ? "" : " " + r.body));
        }
        return lines;
    }

    // Needed by a test that looks at the save after a switch, and to be called before the link:
    // the store has to be in the service locator and initialized when the chosen data is written.
    void StartDataStore() {
        OrvaneLib::DataStoreManager& store = *OrvaneLib::DataStoreManager::Instance();
        OrvaneLib::Managers::Instance()->_dataStore.Set(store);
        const platform::Task<OrvaneLib::Outcome<>> init = store.InitAsync(*Settings());
        // The result is read only after the task has completed, with the thread pool's work run
        // between frames.
        RunUntilWithPool([&] { return init.IsCompleted(); });
        ASSERT_TRUE(init.Result().ok());
    }

    // One call of the choice handler; the number of entries tells how often the player was asked.
    struct Shown {
        std::string data;
        platform::DateTime updatedAt;
    };

    // Points at the manager's single instance, which this fixture does not own.
    AccountManager* accounts = nullptr;
    std::size_t loginRequests = 0;
    std::vector<Shown> shown;
};

TEST_F(AccountLinking, TheLinkedTypeOrAProviderWithoutAKeyFailsWithoutARequest) {
    // Sets the linked type directly, with no link made, so that Google is refused as the type
    // already in place.
    accounts->LinkedLoginType(LoginType::Google);
    const std::pair<LoginType, const char*> cases[] = {{LoginType::Google, "already linked"},
                                                       {LoginType::Guest, "guest gives no key"},
                                                       {LoginType::Toss, "toss gives no key"}};
    // The choice would be true if asked for, so the failure cannot come from the player's answer.
    for (const auto& [type, why] : cases) {
        const IAccountManager::AddMappingResult result = Await(accounts->AddMappingAsync(type, Choose(true)));
        EXPECT_FALSE(result.IsSuccess) << why;
        EXPECT_EQ(result.ProviderSerializedUserData, std::nullopt) << why;
    }
    EXPECT_TRUE(LinkRequests().empty());
    // No sign-in was started either, so the check for an already linked type comes before the
    // provider is asked.
    EXPECT_TRUE(engine().System<platform::BackendSdk>().signIns().empty());
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Google);
}

TEST_F(AccountLinking, AFailedGoogleSignInFailsTheLinkWithoutARequest) {
    // Replaces the successful answer given in SetUp. Without a key there is nothing to ask the
    // server about, so the link ends before has-gamedata.
    engine().System<platform::BackendSdk>().signInAnswer(FederatedSignInReport::Canceled());
    EXPECT_FALSE(Await(accounts->AddMappingAsync(LoginType::Google, Choose(true))).IsSuccess);
    EXPECT_TRUE(LinkRequests().empty());
}

// One way in which the server can have nothing to offer the player.
struct NoSaveCase {
    const char* name;
    const char* serverData;  // nullptr: no account holds the key
};

void PrintTo(const NoSaveCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountLinkingNoSave : public AccountLinking, public ::testing::WithParamInterface<NoSaveCase> {};

TEST_P(AccountLinkingNoSave, GoesThroughUpdateProviderWithoutAskingThePlayer) {
    // The data is pasted between JSON quotes as it stands, so a case text must not contain quotes
    // or backslashes; "" and "{}" fit. The scripted answer replaces the route's own one.
    if (GetParam().serverData != nullptr) {
        // No account holds the key; has-gamedata answers the case's data all the same.
        server.Answer(
            "GET", "/api/has-gamedata",
            FakeReply::Json(200, campz::fake::AccountReplyBody(
                                     R"({"data":")" + std::string(GetParam().serverData) + R"("})")));
    }

    const IAccountManager::AddMappingResult result =
        Await(accounts->AddMappingAsync(LoginType::Google, Choose(true)));

    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.ProviderSerializedUserData, std::nullopt);
    // The handler was never called, although it was ready to answer true.
    EXPECT_TRUE(shown.empty());
    // Exactly two requests, in this order. The provider's key goes out as the old key because it
    // differs from the guest's current user key "device-1".
    EXPECT_EQ(LinkRequests(),
              (std::vector<std::string>{
                  "GET /api/has-gamedata?account_key=g-100",
                  R"(POST /api/update-provider {"old_account_key":"g-100","provider_type":"GOOGLE"})"}));
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Google);
    // The reply's credentials are stored: the account keeps its uid and token and now has the Google key.
    EXPECT_EQ(accounts->UID(), "uid-1");
    EXPECT_EQ(accounts->BearerToken(), "token-1");
    EXPECT_EQ(accounts->UserKey(), kGoogleId);
    // One sign-in serves the whole link: the key is carried from the query to the update and not
    // fetched again.
    EXPECT_EQ(engine().System<platform::BackendSdk>().signIns().size(), 1u);
}

// The lambda turns the case name into the test name. GoogleTest requires such names to be unique
// and made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Data, AccountLinkingNoSave,
                         ::testing::Values(NoSaveCase{"NoAccount", nullptr}, NoSaveCase{"EmptyText", ""},
                                           NoSaveCase{"EmptyObject", "{}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLinking, AnUnreadableHasGameDataReplyCountsAsNoSave) {
    server.Answer("GET", "/api/has-gamedata", FakeReply::Garbage());
    EXPECT_TRUE(Await(accounts->AddMappingAsync(LoginType::Google, Choose(true))).IsSuccess);
    // Checks the size before the second entry is read. The link goes on in spite of the bad reply,
    // with the same update request as for a key nobody holds.
    ASSERT_EQ(LinkRequests().size(), 2u);
    // rfind from position 0 finds the prefix only at the very start, so this is a starts-with test
    // that leaves the body open.
    EXPECT_EQ(LinkRequests()[1].rfind("POST /api/update-provider", 0), 0u);
}

TEST_F(AccountLinking, AClosedDialogFailsTheLinkAndSendsNothingMore) {
    AddGoogleAccountWithSave(R"({"worldData":{"day":3}})");

    const IAccountManager::AddMappingResult result =
        Await(accounts->AddMappingAsync(LoginType::Google, Choose(std::nullopt)));

    EXPECT_FALSE(result.IsSuccess);
    ASSERT_EQ(shown.size(), 1u);
    // The query changes nothing on the server, and closing the dialog ends the flow before a
    // request that would. The guest therefore keeps its linked type and its token.
    EXPECT_EQ(LinkRequests(), std::vector<std::string>{"GET /api/has-gamedata?account_key=g-100"});
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Guest);
    EXPECT_EQ(accounts->BearerToken(), "token-1");
}

TEST_F(AccountLinking, ChoosingTheServersDataSwitchesAccountsAndStoresTheSaveUnderItsKey) {
    // Started before the link, since the switch writes the chosen save into the store.
    StartDataStore();
    // The Korean name shows that text outside ASCII survives the whole way from the server to the
    // file.
    const std::string save = R"({"worldData":{"day":3},"name":"생존자"})";
    AddGoogleAccountWithSave(save);

    const IAccountManager::AddMappingResult result =
        Await(accounts->AddMappingAsync(LoginType::Google, Choose(true)));

    EXPECT_TRUE(result.IsSuccess);
    // The save comes back exactly as the server sent it, and the handler was shown the same text.
    EXPECT_EQ(result.ProviderSerializedUserData, save);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].data, save);
    EXPECT_EQ(shown[0].updatedAt, platform::DateTime(2024, 5, 1, 9, 30, 0, platform::DateTimeKind::Utc));
    EXPECT_EQ(LinkRequests(),
              (std::vector<std::string>{
                  "GET /api/has-gamedata?account_key=g-100",
                  R"(POST /api/switch-to-provider {"old_account_key":"g-100","provider_type":"GOOGLE"})"}));
    // Now the Google account's credentials.
    EXPECT_EQ(accounts->UID(), "uid-google");
    // The guest's login got "token-1"; the switch hands out the next one for the Google account.
    EXPECT_EQ(accounts->BearerToken(), "token-2");
    EXPECT_EQ(accounts->UserKey(), kGoogleId);
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Google);

    // Read through the store, under the same key as the settings' endpoint pair, before looking at
    // the file.
    const OrvaneLib::Outcome<platform::Json> stored =
        OrvaneLib::Managers::DataStore()->LoadFromLocal<platform::Json>(kSaveKey, platform::Json());
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.value()["worldData"], JsonOf(save)["worldData"]);
    const std::filesystem::path file = dataDir() / "save" / (std::string(kSaveKey) + ".bin");
    // The file appears later than the data in the store, so the test waits for it before reading.
    RunUntilWithPool([&] { return platform::FileSystem::Exists(file); });
    const platform::Json written = JsonOf(platform::FileSystem::ReadText(file).value_or(""));
    EXPECT_EQ(written["name"], "생존자");
}

TEST_F(AccountLinking, ChoosingTheLocalDataGoesThroughUpdateProviderAndTheServerMayRefuseIt) {
    AddGoogleAccountWithSave(R"({"worldData":{}})");

    // The stand-in refuses to give a key of another account to this one.
    const IAccountManager::AddMappingResult result =
        Await(accounts->AddMappingAsync(LoginType::Google, Choose(false)));

    // Choosing local data means taking the Google key over for this account. The server refuses,
    // because "uid-google" holds it.
    EXPECT_FALSE(result.IsSuccess);
    ASSERT_EQ(LinkRequests().size(), 2u);
    EXPECT_EQ(LinkRequests()[1].rfind("POST /api/update-provider", 0), 0u);
    // A refused update leaves the guest as it was: neither the linked type nor the user key is
    // changed ahead of the server's answer.
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Guest);
    EXPECT_EQ(accounts->UserKey(), "device-1");
}

TEST_F(AccountLinking, AppleSendsItsKeyAsAppleAndTheUserKeyItselfGoesAsAnEmptyOldKey) {
    // The Apple key is the stored uid, which differs from the user key (the device id).
    EXPECT_TRUE(Await(accounts->AddMappingAsync(LoginType::Apple, Choose(true))).IsSuccess);
    // The key "uid-1" differs from the user key "device-1", so it is sent as the old key. The next
    // step shows what happens when the two are equal.
    EXPECT_EQ(LinkRequests(),
              (std::vector<std::string>{
                  "GET /api/has-gamedata?account_key=uid-1",
                  R"(POST /api/update-provider {"old_account_key":"uid-1","provider_type":"APPLE"})"}));
    EXPECT_EQ(accounts->LinkedLoginType(), LoginType::Apple);

    // Linking back to Google with the Google id already as the user key sends an empty old key.
    accounts->UpdateCredentials(std::nullopt, std::nullopt, std::string(kGoogleId));
    EXPECT_TRUE(Await(accounts->AddMappingAsync(LoginType::Google, Choose(true))).IsSuccess);
    // The list still holds the Apple link's requests, so the last entry is the one to compare.
    EXPECT_EQ(LinkRequests().back(),
              R"(POST /api/update-provider {"old_account_key":"","provider_type":"GOOGLE"})");
}

TEST_F(AccountLinking, AKeyThatNeedsEscapingGoesAsOneQueryValue) {
    engine().System<platform::BackendSdk>().signInAnswer(FederatedSignInReport::SignedIn("a b&c=d/é"));
    EXPECT_TRUE(Await(accounts->AddMappingAsync(LoginType::Google, Choose(true))).IsSuccess);
    ASSERT_FALSE(LinkRequests().empty());
    // Space becomes %20, & %26, = %3D and / %2F, while é gives its two UTF-8 bytes, %C3%A9. Left
    // as it is, the & would end the value and begin a second parameter.
    EXPECT_EQ(LinkRequests()[0], "GET /api/has-gamedata?account_key=a%20b%26c%3Dd%2F%C3%A9");
    // Decoded by the server, the value is the sign-in's key again. The index skips the login's
    // requests.
    EXPECT_EQ(server.requests()[loginRequests].QueryValue("account_key"), "a b&c=d/é");
}

// --- Nickname ---

TEST_F(AccountLinking, TheNicknameChangeSendsItsBodyAndReportsTheServersAnswer) {
    const std::optional<IAccountManager::NickNameResponse> renamed =
        Await(accounts->ChangeNickNameAsync("생존자"));

    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->Name, "생존자");
    EXPECT_TRUE(renamed->IsSuccess);
    EXPECT_EQ(renamed->Code, "0");
    EXPECT_EQ(renamed->UpdatedCount, 1);
    // The last request is the rename, since the login in SetUp came before it.
    const FakeRequest put = server.requests().back();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.path, "/api/users");
    EXPECT_EQ(put.body, R"({"name":"생존자"})");
    // The token is the one the guest login stored.
    EXPECT_EQ(put.headers.Find("Authorization"), "Bearer token-1");

    // A refusal by the server is still an answer: the response has a value, with IsSuccess false
    // and the server's code. No value at all is kept for the cases without a usable reply.
    const std::optional<IAccountManager::NickNameResponse> refused = Await(accounts->ChangeNickNameAsync(""));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->IsSuccess);
    EXPECT_EQ(refused->Code, "2001");
    // The reply to the refused change still carries the name set before.
    EXPECT_EQ(refused->Name, "생존자");
}

TEST_F(AccountLinking, TheNicknameChangeAppliesTheRepliesChannel) {
    // Scripted so that the reply holds a channel other than the one from the login.
    server.Answer(
        "PUT", "/api/users",
        FakeReply::Json(200, campz::fake::AccountReplyBody(
                                 R"({"name":"n","channel":{"channel_id":7,"channel_name":"seven"}})")));
    ASSERT_TRUE(Await(accounts->ChangeNickNameAsync("n")));
    EXPECT_EQ(accounts->ChannelId(), 7);
    EXPECT_EQ(accounts->ChannelName(), "seven");
    // The channel is also saved, under a key with the _live suffix, and not just held by the
    // manager.
    EXPECT_EQ(engine().preferences().GetInt("ChannelId_live"), 7);
}

// One way for the rename to end without a usable answer.
struct NoNicknameCase {
    const char* name;
    std::optional<FakeReply> reply;  // none: no connection
};

void PrintTo(const NoNicknameCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountNoNickname : public AccountLinking, public ::testing::WithParamInterface<NoNicknameCase> {};

// The wait in Await fails the test after ten seconds, so a reply that never completes the task
// would show up here.
TEST_P(AccountNoNickname, YieldsNothingAndDoesNotWaitForever) {
    if (GetParam().reply) {
        server.Answer("PUT", "/api/users", *GetParam().reply);
    } else {
        engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    }
    EXPECT_EQ(Await(accounts->ChangeNickNameAsync("n")), std::nullopt);
}

// The last case is valid JSON with status 200 but no result in it, which counts as no answer just
// like garbage.
INSTANTIATE_TEST_SUITE_P(Replies, AccountNoNickname,
                         ::testing::Values(NoNicknameCase{"Offline", std::nullopt},
                                           NoNicknameCase{"Garbage", FakeReply::Garbage()},
                                           NoNicknameCase{"NoResult",
                                                          FakeReply::Json(200, R"({"status":"FAIL"})")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
