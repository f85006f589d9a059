#pragma once

#include <string>
#include <string_view>

#include "framework_services/leaderboard/ILeaderboardImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The Android build has no leaderboard screen of this service: both operations answer false at once
// and ask nothing of the device.
class LeaderboardAndroid final : public platform::Behaviour, public ILeaderboardImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardAndroid";

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<bool> OpenAsync() override { return platform::Task<bool>::FromResult(false); }
    platform::Task<bool> SubmitScoreAsync(std::string /*score*/) override {
        return platform::Task<bool>::FromResult(false);
    }
};

}  // namespace OrvaneLib
