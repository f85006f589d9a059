/*
 * Starts the framework, logs the player in and passes each stage to the callback as one line of
 * text. RunAsync awaits the managers' start-up before it uses one of them, then awaits LoginAsync,
 * whose result decides whether the server clock and the mail count are read. A failed login does
 * not end the run: the token check at the end is made either way.
 */
#include "app/FrameworkBoot.h"

#include <utility>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "platform/Log.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"

namespace {

using OrvaneLib::Managers;

std::string UtcText(const platform::DateTime& time) {
    // The Z is literal text and not a conversion, so the time handed in has to be UTC already.
    return time.Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

// Logs in with the remembered login type and says how it went.
platform::Task<bool> LoginAsync(FrameworkBoot::Report report) {
    OrvaneLib::IAccountManager& account = *Managers::Account();
    // Read before the login, which can fill in the UID; an empty one here is reported as "a new
    // account".
    const bool hadAccount = !account.UID().empty();
    const OrvaneLib::LoginType type = account.LinkedLoginType();
    platform::Task<bool> login = account.LoginAsync(type);
    const bool loggedIn = co_await login;
    // The account manager is looked up again: nothing of a scene object is kept across a wait.
    const OrvaneLib::IAccountManager* const after = Managers::Account();
    // A manager that went during the wait counts as a failed login, so the UID below is read from
    // a live one.
    if (!loggedIn || after == nullptr) {
        report("login (" + OrvaneLib::LoginTypeName(type) + ") failed: no answer from the game server");
        co_return false;
    }
    report("login (" + OrvaneLib::LoginTypeName(type) +
           "): " + (hadAccount ? "the stored account" : "a new account") + ", uid " +
           OrvaneLib::AccountManager::Mask(after->UID(), 4));
    co_return true;
}

}  // namespace

platform::Task<void> FrameworkBoot::RunAsync(Report report) {
    platform::Task<void> start = Managers::InitAsync(OrvaneLib::CI::AgeType::None,
                                                     OrvaneLib::OrientationType::Landscape, true, true, true);
    co_await start;
    report("framework started: " + std::to_string(std::size(Managers::kStepNames)) + " managers, server " +
           Managers::Network()->BaseUrl());

    platform::Task<bool> login = LoginAsync(report);
    const bool loggedIn = co_await login;
    if (loggedIn) {
        report("server clock: " +
               UtcText(platform::DateTime::FromUnixTimeSeconds(Managers::Time()->CurrentTimestamp())));
        report("unclaimed mails: " + std::to_string(Managers::Mail()->GetUnclaimedMailCount()));
    }
    if (!Managers::Account()->HasBearerToken()) {
        platform::Log::Warning("[campz] No bearer token: going on with the device's data only");
        report("offline: no bearer token, the device's data only");
    }
}
