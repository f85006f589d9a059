#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/account/AccountImplBase.h"

namespace OrvaneLib {

// The Apple login, with no sign-in screen: its key is the stored uid or, without one, 20 new random
// letters and digits, made only while no bearer token is held. It sends "provider_type" "GUEST"; only
// account linking names it "APPLE".
class AccountApple final : public AccountImplBase {
public:
    // No operation waits on it.
    static constexpr std::int32_t AppleSignInTimeoutMs = 30000;

    platform::Task<std::string> GetUserKeyAsync() override;
    // The stored uid, else a new random key (so two calls without a uid give two keys).
    platform::Task<std::string> _TryGetAppleUserKeyOnceAsync();

protected:
    std::string_view ProviderType() const override { return "GUEST"; }
    std::string_view ProviderName() const override { return "AccountApple"; }
    platform::Task<std::optional<std::string>> KeyStepAsync(bool bearerTokenHeld) override;
};

}  // namespace OrvaneLib
