#include "framework/account/AccountGoogle.h"

#include <exception>
#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/BackendSdk.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

std::int64_t ScaledNowNs() {
    return platform::Engine::Current().time().scaledNs;
}

}  // namespace

platform::Task<std::string> AccountGoogle::GetUserKeyAsync() {
    platform::Task<std::string> signIn = _TryGetGoogleUserKeyOnceAsync();
    std::string key = co_await signIn;
    co_return key;
}

platform::Task<std::optional<std::string>> AccountGoogle::KeyStepAsync(bool bearerTokenHeld) {
    if (bearerTokenHeld) {
        co_return std::nullopt;
    }
    platform::Task<std::string> signIn = _TryGetGoogleUserKeyOnceAsync();
    std::string key = co_await signIn;
    co_return key;
}

platform::Task<std::string> AccountGoogle::_TryGetGoogleUserKeyOnceAsync() {
    // The first of the report and the time-out to arrive fills it; the other then changes nothing.
    const auto userKey = std::make_shared<std::optional<std::string>>();
    try {
        platform::Engine::Current().System<platform::BackendSdk>().FederatedSignIn(
            {platform::BackendSdk::kGoogleProviderId, {"email", "profile"}},
            [userKey](const platform::FederatedSignInReport& report) {
                if (userKey->has_value()) {
                    return;
                }
                const bool signedIn = report.outcome == platform::FederatedSignInReport::Outcome::SignedIn;
                *userKey = signedIn ? report.userId : std::string();
            });
    } catch (const std::exception& failure) {
        platform::Log::Warning(LogLine(std::string("the sign-in could not start: ") + failure.what()));
        co_return std::string();
    }
    if (!userKey->has_value()) {
        const std::int64_t deadlineNs = ScaledNowNs() + std::int64_t{GoogleSignInTimeoutMs} * 1'000'000;
        platform::WaitAwaiter reported = platform::WaitUntil(
            [userKey, deadlineNs] { return userKey->has_value() || ScaledNowNs() >= deadlineNs; },
            destroyCancellationToken());
        co_await reported;
    }
    if (!userKey->has_value()) {
        platform::Log::Warning(
            LogLine("the sign-in gave no report within " + std::to_string(GoogleSignInTimeoutMs) + " ms"));
        *userKey = std::string();
    } else if ((*userKey)->empty()) {
        platform::Log::Warning(LogLine("the sign-in failed or was cancelled"));
    }
    co_return **userKey;
}

}  // namespace OrvaneLib
