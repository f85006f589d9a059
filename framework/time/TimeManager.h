#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/SingletonMB.h"
#include "framework/interfaces/ITimeManager.h"
#include "framework/network/NetworkModel.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The game API server's clock on the device, in Unix seconds: set from "/api/timestamp" and advanced
// every frame by the frame's real length, so it keeps counting while game time stands still. Before the
// first reply it counts the seconds since this object was made. After a login the clock is fetched once
// and then every 5 minutes of game time (so not while the game is stopped in the background).
class TimeManager : public SingletonMB<TimeManager>, public ITimeManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.TimeManager";
    static constexpr std::string_view kTimestampPath = "/api/timestamp";
    // Game-time seconds between two fetches of the clock.
    static constexpr float kCheckIntervalSeconds = 300.f;
    // The latest stamp taken as a time (the last second of the year 9999); a later one is no time.
    static constexpr std::int64_t kLatestTimestamp = 253'402'300'799;

    // The reply of "/api/timestamp": the envelope alone, whose Timestamp is the server's Unix time.
    struct TimestampResponseDto : NetworkModel::ResponseDtoOf<TimestampResponseDto> {};

    // Keeps the server's base address.
    platform::Task<void> InitAsync(std::string orvaneServerUrl);

    // Whole seconds, truncated.
    std::int64_t CurrentTimestamp() const override;

    // One fetch, awaited, then one every 5 minutes of game time. A later call stops the running timer
    // first, so there is only ever one.
    platform::Task<void> StartCheckingCurTimestampAsync();

    // One fetch: true when the clock was set from the reply. An empty reply, one without a usable time,
    // or no network manager leaves the clock as it was and gives false.
    platform::Task<bool> _UpdateCurTimestampAsync();

    // The device's local time as "[HH:mm:ss]", a prefix for log lines.
    static std::string T();

    // The 5-minute timer runs.
    bool isChecking() const { return static_cast<bool>(_intervalSubscription); }

protected:
    void Update() override;

private:
    void StopChecking();
    // Sets the clock from a reply with a usable time; false for any other.
    bool SetFrom(const std::optional<TimestampResponseDto>& reply);

    double _currentTimestampDouble = 0;
    std::string _orvaneServerUrl;
    platform::InvokeHandle _intervalSubscription;
};

CAMPZ_JSON_RECORD(TimeManager::TimestampResponseDto, Code, Message, Status, Action, Timestamp)

}  // namespace OrvaneLib
