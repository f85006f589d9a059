#pragma once

#include <string>

#include "framework_services/leaderboard/ILeaderboardImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The leaderboard of a target that has no leaderboard screen of this service: both operations answer
// false at once and ask nothing of the device.
class UnsupportedLeaderboard : public platform::Behaviour, public ILeaderboardImpl {
public:
    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<bool> OpenAsync() override { return platform::Task<bool>::FromResult(false); }
    platform::Task<bool> SubmitScoreAsync(std::string /*score*/) override {
        return platform::Task<bool>::FromResult(false);
    }
};

}  // namespace OrvaneLib
