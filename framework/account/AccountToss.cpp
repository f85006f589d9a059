#include "framework/account/AccountToss.h"

#include <utility>

#include "framework/account/GameKeyPayload.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/TossHostBridge.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

void AccountToss::Awake() {
    AccountImplBase::Awake();
    platform::Engine::Current().System<platform::TossHostBridge>().RegisterReceiver(
        *this, std::string(kGameKeyMethod),
        [this](const std::string& json) { _OnGetUserKeyForGameEvent(json); });
}

platform::Task<std::string> AccountToss::GetUserKeyAsync() {
    return platform::Task<std::string>::FromResult(std::string());
}

platform::Task<std::string> AccountToss::_TryGetGameUserKeyOnceAsync() {
    return platform::Task<std::string>::FromResult(StoredUidOrRandomKey());
}

platform::Task<std::optional<std::string>> AccountToss::KeyStepAsync(bool /*bearerTokenHeld*/) {
    for (int keyRetry = 0; keyRetry < kKeyTries; ++keyRetry) {
        platform::Task<std::string> once = _TryGetGameUserKeyOnceAsync();
        std::string key = co_await once;
        if (!key.empty()) {
            co_return key;
        }
        if (keyRetry + 1 < kKeyTries) {
            platform::WaitAwaiter pause =
                platform::Delay(kKeyRetryDelayMs, platform::ClockKind::Scaled, destroyCancellationToken());
            co_await pause;
        }
    }
    co_return std::string();
}

void AccountToss::AIT_GetUserKeyForGame(std::string goName, std::string methodName) {
    platform::Engine::Current().System<platform::TossHostBridge>().AIT_GetUserKeyForGame(
        std::move(goName), std::move(methodName));
}

void AccountToss::_OnGetUserKeyForGameEvent(const std::string& json) {
    GameKeyPayload payload;
    if (!json.empty()) {
        payload = platform::JsonDecodeText<GameKeyPayload>(json).value_or(GameKeyPayload{"", "PARSE_ERROR"});
    }
    if (payload.error && !payload.error->empty()) {
        platform::Log::Warning(LogLine("the host gave no game key: " + *payload.error));
    }
    if (_gameKeyTcs) {
        _gameKeyTcs->TrySetResult(payload.hash.value_or(std::string()));
    }
}

}  // namespace OrvaneLib
