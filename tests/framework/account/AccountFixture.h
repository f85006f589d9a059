#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/Managers.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/account/AccountManager.h"
#include "framework/network/NetworkManager.h"
#include "platform/Engine.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/text/Json.h"
#include "tests/framework/UtilStandIn.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeAccountRoutes.h"

namespace campz::test {

// The account manager on a network manager that talks over libcurl to the loopback stand-in of the
// game API server with its account routes, reading its token from the account manager itself; the
// device utilities are a stand-in on Android.
class AccountFixture : public EngineFixture {
protected:
    static constexpr const char* kSaveKey = "__user_game_data__";

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        fake::AddAccountRoutes(server.routes(), book);
        OrvaneLib::NetworkManager& network = *OrvaneLib::NetworkManager::Instance();
        network.UseTransport(std::make_shared<platform::CurlHttpTransport>());
        ASSERT_TRUE(network.InitAsync(server.baseUrl()).Result());
        OrvaneLib::Managers::Instance()->_network.Set(network);
        util = &UtilStandIn::Install(OrvaneLib::OsType::Android);
    }

    // The settings asset with the live server address and the save's endpoint pair.
    std::shared_ptr<OrvaneLib::OrvaneLibSettings> Settings() const {
        auto settings = std::make_shared<OrvaneLib::OrvaneLibSettings>();
        settings->OrvaneServerUrlLive = server.baseUrl();
        settings->_dataStoreEndpoints = {{kSaveKey, "api/user-data"}};
        return settings;
    }

    // The manager started and stored in the service locator.
    OrvaneLib::AccountManager& StartAccounts(OrvaneLib::AccountManager::LoginContinuation onLoginAsync = {}) {
        OrvaneLib::AccountManager& accounts = *OrvaneLib::AccountManager::Instance();
        OrvaneLib::Managers::Instance()->_account.Set(accounts);
        Await(accounts.InitAsync(Settings(), {}, std::move(onLoginAsync)));
        return accounts;
    }

    // Runs frames until the task ends and gives its result. Sockets need real time between frames; the
    // test fails after ten seconds.
    template <class T>
    T Await(platform::Task<T> task) {
        RunUntilRealTime([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    // Moves real (and wall) time on by the milliseconds and runs one frame.
    void PassRealTime(std::int64_t milliseconds) {
        clock().Advance(milliseconds * 1'000'000 - clock().stepNs());
        engine().Step();
    }

    std::string Pref(const std::string& key) { return engine().preferences().GetString(key, "<none>"); }
    void StoreCredentials(const std::string& uid, const std::string& token, const std::string& userKey) {
        platform::Preferences& prefs = engine().preferences();
        prefs.SetString("UID_live", uid);
        prefs.SetString("BearerToken_live", token);
        prefs.SetString("UserKey_live", userKey);
        prefs.Save();
    }

    // Credentials of an earlier run ("uid-7", "token-7", user key "old-key") that the stand-in server
    // knows by the token.
    void StoreKnownAccount() {
        StoreCredentials("uid-7", "token-7", "old-key");
        fake::FakeAccountBook::Account account;
        account.uid = "uid-7";
        account.accountKey = "uid-7";
        account.token = "token-7";
        book->Add(account);
    }

    static platform::Json JsonOf(const std::string& text) {
        return platform::JsonParse(text).value_or(nullptr);
    }

    FakeGameServer server;
    std::shared_ptr<fake::FakeAccountBook> book = std::make_shared<fake::FakeAccountBook>();
    UtilStandIn* util = nullptr;
};

}  // namespace campz::test
