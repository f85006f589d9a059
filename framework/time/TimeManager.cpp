#include "framework/time/TimeManager.h"

#include <memory>
#include <utility>

#include "framework/Managers.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Wait.h"

namespace OrvaneLib {

platform::Task<void> TimeManager::InitAsync(std::string orvaneServerUrl) {
    _orvaneServerUrl = std::move(orvaneServerUrl);
    return platform::CompletedTask();
}

std::int64_t TimeManager::CurrentTimestamp() const {
    return static_cast<std::int64_t>(_currentTimestampDouble);
}

void TimeManager::Update() {
    _currentTimestampDouble += static_cast<double>(platform::Time::unscaledDeltaTime());
}

platform::Task<void> TimeManager::StartCheckingCurTimestampAsync() {
    StopChecking();
    const platform::Ref<TimeManager> self(this);
    platform::Task<bool> first = _UpdateCurTimestampAsync();
    co_await first;
    if (!self.alive()) {
        co_return;
    }
    // A call that overlapped this one may have set up its timer meanwhile: this one replaces it.
    StopChecking();
    _intervalSubscription = InvokeRepeating([this] { _UpdateCurTimestampAsync().Forget(); },
                                            kCheckIntervalSeconds, kCheckIntervalSeconds);
}

void TimeManager::StopChecking() {
    if (_intervalSubscription) {
        CancelInvoke(_intervalSubscription);
        _intervalSubscription = {};
    }
}

platform::Task<bool> TimeManager::_UpdateCurTimestampAsync() {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        platform::Log::Warning("[TimeManager] No network manager: the server clock stays as it is");
        co_return false;
    }
    // Set by the reply callback, which the HTTP layer calls exactly once.
    const auto result = std::make_shared<std::optional<bool>>();
    const platform::Ref<TimeManager> self(this);
    network->Get<TimestampResponseDto>(_orvaneServerUrl + std::string(kTimestampPath),
                                       [self, result](std::optional<TimestampResponseDto> reply) {
                                           TimeManager* manager = self.get();
                                           *result = manager != nullptr && manager->SetFrom(reply);
                                       });
    if (!result->has_value()) {
        platform::WaitAwaiter replied =
            platform::WaitUntil([result] { return result->has_value(); }, destroyCancellationToken());
        co_await replied;
    }
    co_return **result;
}

bool TimeManager::SetFrom(const std::optional<TimestampResponseDto>& reply) {
    if (!reply) {
        return false;
    }
    if (reply->Timestamp <= 0 || reply->Timestamp > kLatestTimestamp) {
        platform::Log::Warning("[TimeManager] The server's time stamp " + std::to_string(reply->Timestamp) +
                               " is no time: the server clock stays as it is");
        return false;
    }
    _currentTimestampDouble = static_cast<double>(reply->Timestamp);
    return true;
}

std::string TimeManager::T() {
    return Managers::T();
}

}  // namespace OrvaneLib
