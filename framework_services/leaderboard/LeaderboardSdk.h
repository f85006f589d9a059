#pragma once

#include <string>
#include <string_view>

#include "framework_services/leaderboard/ILeaderboardImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The leaderboard of a build on an outside game-platform SDK: it does nothing and answers true to both
// operations at once. No target of this app makes it.
class LeaderboardSdk final : public platform::Behaviour, public ILeaderboardImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardSdk";

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<bool> OpenAsync() override { return platform::Task<bool>::FromResult(true); }
    platform::Task<bool> SubmitScoreAsync(std::string /*score*/) override {
        return platform::Task<bool>::FromResult(true);
    }
};

}  // namespace OrvaneLib
