#include "framework/account/AccountImplBase.h"

#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework/requests/AuthenticateRequestBody.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/UrlEscape.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

using Account::AuthenticateResponseDto;

namespace {

// Only a reply that hands over a bearer token logs the player in; an error envelope, or a result
// without a token, is a failed attempt.
bool IsSuccessfulLogin(const std::optional<AuthenticateResponseDto>& reply) {
    return reply && reply->Result && !reply->Result->token.empty();
}

// Why a reply that came did not log the player in, for the log.
std::string WhyNot(const std::optional<AuthenticateResponseDto>& reply) {
    if (!reply) {
        return "the reply was empty";
    }
    return reply->Result ? "the reply carried no token"
                         : "the reply carried no result (code \"" + reply->Code + "\")";
}

std::int64_t RealNowNs() {
    return platform::Engine::Current().RealNanoseconds();
}

}  // namespace

// The state of one exchange, shared with the reply callbacks of its attempts, which may run after the
// exchange (or the provider) is gone.
struct AccountImplBase::Exchange {
    std::string userKey;
    std::int32_t currentGeneration = 0;
    bool isAuthResponseReceived = false;
    bool isAuthSuccess = false;
    std::optional<AuthenticateResponseDto> successDto;
    // Why the current attempt's reply failed, for the log.
    std::string failure;
    bool ended = false;
};

platform::Task<void> AccountImplBase::InitAsync(std::string orvaneServerUrl,
                                                AuthenticatedHandler onAuthenticated) {
    _orvaneServerUrl = std::move(orvaneServerUrl);
    _onAuthenticated = std::move(onAuthenticated);
    return platform::CompletedTask();
}

platform::Task<bool> AccountImplBase::LoginAsync() {
    if (!_loginTcs || _loginTcs->IsCompleted()) {
        _loginTcs.emplace();
        platform::Completion<bool> started = *_loginTcs;
        try {
            AuthenticateAsync(started).Forget();
        } catch (const std::exception& failure) {
            platform::Log::Warning(LogLine(std::string("the login could not begin: ") + failure.what()));
            started.TrySetResult(false);
        }
    }
    const platform::Completion<bool> pending = *_loginTcs;
    const bool loggedIn = co_await pending;
    co_return loggedIn;
}

platform::Task<void> AccountImplBase::AuthenticateAsync(platform::Completion<bool> loginTcs) {
    const platform::Ref<AccountImplBase> self(this);
    bool loggedIn = false;
    try {
        platform::Task<bool> exchange = ExchangeAsync();
        loggedIn = co_await exchange;
    } catch (const platform::OperationCanceledException&) {
        // A cancelled wait resumes while its provider still exists, on its way out.
        if (self.alive()) {
            platform::Log::Info(LogLine("the login stopped: its provider is gone"));
        }
    } catch (const std::exception& failure) {
        if (self.alive()) {
            platform::Log::Warning(LogLine(std::string("the login failed: ") + failure.what()));
        }
    }
    loginTcs.TrySetResult(loggedIn);
}

platform::Task<bool> AccountImplBase::ExchangeAsync() {
    const platform::Ref<AccountImplBase> self(this);
    const auto exchange = std::make_shared<Exchange>();
    platform::Task<std::optional<std::string>> keyStep = KeyStepAsync(BearerTokenHeld());
    const std::optional<std::string> key = co_await keyStep;
    if (!self.alive()) {
        co_return false;
    }
    if (key) {
        if (key->empty()) {
            platform::Log::Warning(LogLine("no user key: the login fails without a request"));
            co_return false;
        }
        exchange->userKey = *key;
    }
    for (int retry = 0; retry < kMaxAttempts; ++retry) {
        platform::Task<void> attempt = AttemptAsync(exchange, ++exchange->currentGeneration);
        co_await attempt;
        if (!self.alive()) {
            co_return false;
        }
        if (exchange->isAuthSuccess) {
            break;
        }
    }
    exchange->ended = true;
    if (exchange->successDto && _onAuthenticated) {
        _onAuthenticated(exchange->successDto, exchange->userKey);
    }
    platform::Log::Info(
        LogLine(exchange->isAuthSuccess ? "logged in" : "the login failed after every attempt"));
    co_return exchange->isAuthSuccess;
}

platform::Task<void> AccountImplBase::AttemptAsync(std::shared_ptr<Exchange> exchange,
                                                   std::int32_t generation) {
    exchange->isAuthSuccess = false;
    exchange->isAuthResponseReceived = false;
    auto onReply = [exchange, generation](std::optional<AuthenticateResponseDto> reply) {
        if (exchange->ended || generation != exchange->currentGeneration) {
            return;
        }
        exchange->isAuthResponseReceived = true;
        if (IsSuccessfulLogin(reply)) {
            exchange->successDto = std::move(reply);
            exchange->isAuthSuccess = true;
        } else {
            exchange->failure = WhyNot(reply);
        }
    };
    // Also given up when the provider goes while the request is still queued or out.
    platform::CancellationSource abandon =
        platform::CancellationSource::CreateLinked({destroyCancellationToken()});
    if (BearerTokenHeld()) {
        _Authenticate(std::move(onReply), abandon.Token());
    } else {
        _Authenticate(exchange->userKey, std::move(onReply), abandon.Token());
    }
    const std::int64_t deadlineNs = RealNowNs() + kAttemptTimeoutMs * 1'000'000;
    if (!exchange->isAuthResponseReceived) {
        platform::WaitAwaiter replied = platform::WaitUntil(
            [exchange, deadlineNs] { return exchange->isAuthResponseReceived || RealNowNs() >= deadlineNs; },
            destroyCancellationToken());
        co_await replied;
    }
    const std::string attempt =
        "attempt " + std::to_string(generation) + " of " + std::to_string(kMaxAttempts);
    if (!exchange->isAuthResponseReceived) {
        abandon.Cancel();
        platform::Log::Warning(LogLine(attempt + ": no reply within " +
                                       std::to_string(kAttemptTimeoutMs / 1000) +
                                       " s; its request is given up"));
    } else if (!exchange->isAuthSuccess) {
        platform::Log::Warning(LogLine(attempt + ": " + exchange->failure));
    }
}

void AccountImplBase::_Authenticate(const std::string& userKey,
                                    ReplyCallback<AuthenticateResponseDto> callback,
                                    platform::CancellationToken abandon) const {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        callback(std::nullopt);
        return;
    }
    const AuthenticateRequestBody body{_Platform(), std::string(kServerAlias), userKey,
                                       std::string(ProviderType())};
    network->Post<AuthenticateResponseDto>(_orvaneServerUrl + std::string(kAuthenticatePath), body,
                                           std::move(callback), {}, std::move(abandon));
}

void AccountImplBase::_Authenticate(ReplyCallback<AuthenticateResponseDto> callback,
                                    platform::CancellationToken abandon) const {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        callback(std::nullopt);
        return;
    }
    network->Get<AuthenticateResponseDto>(
        _orvaneServerUrl + std::string(kAuthenticationsPath) + platform::EscapeDataString(_Platform()),
        std::move(callback), {}, std::move(abandon));
}

std::string AccountImplBase::_Platform() const {
    const IUtilManager* util = Managers::Util();
    return OsTypeName(util != nullptr ? util->OsType() : OsType::Unknown);
}

std::string AccountImplBase::StoredUid() {
    const IAccountManager* account = Managers::Account();
    return account != nullptr ? account->UID() : std::string();
}

bool AccountImplBase::BearerTokenHeld() {
    const IAccountManager* account = Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

std::string AccountImplBase::StoredUidOrRandomKey() const {
    std::string uid = StoredUid();
    if (!uid.empty()) {
        return uid;
    }
    IUtilManager* util = Managers::Util();
    if (util == nullptr) {
        platform::Log::Warning(LogLine("no device utilities to make a key with"));
        return {};
    }
    const Outcome<std::string> key = util->GenerateRandomString(kRandomKeyLength);
    if (!key) {
        platform::Log::Warning(LogLine("no random key: " + key.failure().message));
        return {};
    }
    return key.value();
}

std::string AccountImplBase::LogLine(std::string_view text) const {
    return "[" + std::string(ProviderName()) + "] " + std::string(text);
}

}  // namespace OrvaneLib
