/*
 * Runs a clock in seconds that frames push forward and server replies overwrite.
 * StartCheckingCurTimestampAsync awaits one fetch, then sets a repeating timer whose ticks start
 * further fetches; each reply goes through SetFrom, which decides whether it reaches
 * _currentTimestampDouble. InitAsync has to come first, since the request address is built from
 * the base it keeps.
 */
#include "framework/time/TimeManager.h"

#include <memory>
#include <utility>

#include "framework/Managers.h"
#include "framework/network/AwaitReply.h"
#include "platform/Log.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

platform::Task<void> TimeManager::InitAsync(std::string orvaneServerUrl) {
    _orvaneServerUrl = std::move(orvaneServerUrl);
    return platform::CompletedTask();
}

std::int64_t TimeManager::CurrentTimestamp() const {
    return static_cast<std::int64_t>(_currentTimestampDouble);
}

void TimeManager::Update() {
    // The sum needs a double: near 1.7 billion a float moves in steps of 128, so a 0.016 s frame
    // would be lost.
    _currentTimestampDouble += static_cast<double>(platform::Time::unscaledDeltaTime());
}

platform::Task<void> TimeManager::StartCheckingCurTimestampAsync() {
    StopChecking();
    // The object can be destroyed during the await; its members may be touched afterwards only
    // while this reference is alive.
    const platform::Ref<TimeManager> self(this);
    platform::Task<bool> first = _UpdateCurTimestampAsync();
    co_await first;
    if (!self.alive()) {
        co_return;
    }
    // A call that overlapped this one may have set up its timer meanwhile: this one replaces it.
    StopChecking();
    // The first tick waits a full interval because a fetch has just run, whether or not it set the
    // clock.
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
    platform::Task<std::optional<TimestampResponseDto>> request = AwaitReplyAsync<TimestampResponseDto>(
        [network,
         url = _orvaneServerUrl + std::string(kTimestampPath)](ReplyCallback<TimestampResponseDto> onReply) {
            network->Get<TimestampResponseDto>(url, std::move(onReply));
        },
        destroyCancellationToken());
    const std::optional<TimestampResponseDto> reply = co_await request;
    co_return SetFrom(reply);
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
    // The clock can step back here: at 1000.7 a reply of 999 takes CurrentTimestamp from 1000 to
    // 999.
    _currentTimestampDouble = static_cast<double>(reply->Timestamp);
    return true;
}

std::string TimeManager::T() {
    return Managers::T();
}

}  // namespace OrvaneLib
