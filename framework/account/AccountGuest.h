#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/account/AccountImplBase.h"

namespace OrvaneLib {

// The guest login, used until the player links an account: its key is the stored uid, else the
// device's identifier, else a new random identifier, made at every exchange. Linking to it never
// succeeds: it gives no key.
class AccountGuest final : public AccountImplBase {
public:
    platform::Task<std::string> GetUserKeyAsync() override;

    // The stored uid; else the device's unique identifier unless the device reports none ("" or
    // "n/a"); else 32 lowercase hexadecimal digits of a new random identifier.
    static std::string _GetGuestUserKey();

protected:
    std::string_view ProviderType() const override { return "GUEST"; }
    std::string_view ProviderName() const override { return "AccountGuest"; }
    platform::Task<std::optional<std::string>> KeyStepAsync(bool bearerTokenHeld) override;
};

}  // namespace OrvaneLib
