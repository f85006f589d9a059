#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/account/AuthenticateResponseDto.h"
#include "framework/account/IAccountImpl.h"
#include "framework/network/NetworkCallback.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The authenticate exchange every login provider runs, and what the providers share. One exchange: the
// provider's key step (when it runs), then up to three attempts with no pause between them, each sent
// as GET "/api/authentications?platform=" while a bearer token is held and otherwise as POST
// "/api/authenticate" with the key, and each waiting at most 10 s of real time for its reply. An attempt
// whose wait ends gives its request up in the HTTP layer (out of the queue, or its transfer aborted), so
// the next attempt is really sent and the requests queued behind it are not held up. A reply of an
// earlier attempt, or one after the exchange ended, is dropped. An attempt succeeds only on a reply that
// carries a bearer token; the successful reply goes to the authenticated handler before the login
// reports true.
class AccountImplBase : public platform::Behaviour, public IAccountImpl {
public:
    static constexpr int kMaxAttempts = 3;
    // Real time an attempt waits for its reply.
    static constexpr std::int64_t kAttemptTimeoutMs = 10'000;
    static constexpr std::string_view kServerAlias = "KOREA-001";
    static constexpr std::string_view kAuthenticatePath = "/api/authenticate";
    static constexpr std::string_view kAuthenticationsPath = "/api/authentications?platform=";
    // Letters and digits of a key made up for an account that has no uid yet.
    static constexpr std::int32_t kRandomKeyLength = 20;

    platform::Task<void> InitAsync(std::string orvaneServerUrl,
                                   AuthenticatedHandler onAuthenticated) override;
    platform::Task<bool> LoginAsync() override;

protected:
    // The platform name of both request forms: the name of the device's operating system.
    virtual std::string _Platform() const;
    // "provider_type" of the POST form.
    virtual std::string_view ProviderType() const = 0;
    // The provider's name in log lines.
    virtual std::string_view ProviderName() const = 0;
    // The key step of an exchange, told whether a bearer token is held: the key, empty when none could
    // be had (the login then fails without a request), or nothing when the step does not run (the key
    // sent and handed over is then empty).
    virtual platform::Task<std::optional<std::string>> KeyStepAsync(bool bearerTokenHeld) = 0;

    // One attempt's request: the POST form with the key, and the GET form. The callback gets the HTTP
    // layer's reply unchanged, empty after any failure; once `abandon` is cancelled it gets nothing.
    void _Authenticate(const std::string& userKey, ReplyCallback<Account::AuthenticateResponseDto> callback,
                       platform::CancellationToken abandon) const;
    void _Authenticate(ReplyCallback<Account::AuthenticateResponseDto> callback,
                       platform::CancellationToken abandon) const;

    // The account manager's uid; empty when there is none.
    static std::string StoredUid();
    static bool BearerTokenHeld();
    // The stored uid, else kRandomKeyLength random letters and digits; empty when neither can be had.
    std::string StoredUidOrRandomKey() const;
    // "[<provider name>] " followed by the text.
    std::string LogLine(std::string_view text) const;

    AuthenticatedHandler _onAuthenticated;
    // The login in progress, or the last one; none before the first.
    std::optional<platform::Completion<bool>> _loginTcs;
    std::string _orvaneServerUrl;

private:
    struct Exchange;

    // Runs one exchange and completes the login with its outcome, false for any failure inside.
    platform::Task<void> AuthenticateAsync(platform::Completion<bool> loginTcs);
    platform::Task<bool> ExchangeAsync();
    // Sends attempt `generation` and waits for its reply or its time-out.
    platform::Task<void> AttemptAsync(std::shared_ptr<Exchange> exchange, std::int32_t generation);
};

}  // namespace OrvaneLib
