#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/account/AccountImplBase.h"

namespace OrvaneLib {

// The Google login: its key is the user id of a Google sign-in through the back-end SDK's federated
// sign-in, asked for only while no bearer token is held; it sends "provider_type" "GOOGLE".
class AccountGoogle final : public AccountImplBase {
public:
    // The longest wait for the sign-in, in scaled game time: it stands still while the game does.
    static constexpr std::int32_t GoogleSignInTimeoutMs = 30000;

    // Always shows the sign-in, also while a token is held.
    platform::Task<std::string> GetUserKeyAsync() override;
    // One sign-in: the user id; empty after a fault, a cancellation, a failure to start, or no report
    // within GoogleSignInTimeoutMs (a report after that is dropped).
    platform::Task<std::string> _TryGetGoogleUserKeyOnceAsync();

protected:
    std::string_view ProviderType() const override { return "GOOGLE"; }
    std::string_view ProviderName() const override { return "AccountGoogle"; }
    platform::Task<std::optional<std::string>> KeyStepAsync(bool bearerTokenHeld) override;
};

}  // namespace OrvaneLib
