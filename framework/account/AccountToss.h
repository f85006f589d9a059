#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/account/AccountImplBase.h"
#include "platform/tasks/Completion.h"

namespace OrvaneLib {

// The login of the game running inside the Toss host app. It names its platform "TOSS" and sends
// "provider_type" "GUEST"; its key is the stored uid or 20 random letters and digits, made at every
// exchange (also while a bearer token is held) with up to three tries 1000 ms of game time apart.
// Linking to it never succeeds: it gives no key. It also holds the bridge pair that asks the host for
// its game user key, which the login does not use.
class AccountToss final : public AccountImplBase {
public:
    // No operation waits on it.
    static constexpr std::int32_t GameKeyTimeoutMs = 8000;
    static constexpr int kKeyTries = 3;
    // Scaled game time between two tries of the key.
    static constexpr std::int64_t kKeyRetryDelayMs = 1000;

    platform::Task<std::string> GetUserKeyAsync() override;
    std::string _Platform() const override { return "TOSS"; }
    // One try of the key: the stored uid, else a new random key.
    platform::Task<std::string> _TryGetGameUserKeyOnceAsync();

    // Asks the host app for the game user key, answered to `methodName` of the object named `goName`.
    // Outside the host app it does nothing.
    static void AIT_GetUserKeyForGame(std::string goName, std::string methodName);
    // Where the host answers, registered with the bridge for this object.
    static constexpr std::string_view kGameKeyMethod = "_OnGetUserKeyForGameEvent";

    // The host's answer ({"hash", "error"}): completes an open request for the key with the hash (empty
    // when there is none, or when the text is not such an answer); does nothing when none is open.
    void _OnGetUserKeyForGameEvent(const std::string& json);

    // An open request for the host's key; none unless opened.
    std::optional<platform::Completion<std::string>> _gameKeyTcs;

protected:
    void Awake() override;
    std::string_view ProviderType() const override { return "GUEST"; }
    std::string_view ProviderName() const override { return "AccountToss"; }
    platform::Task<std::optional<std::string>> KeyStepAsync(bool bearerTokenHeld) override;
};

}  // namespace OrvaneLib
