#pragma once

#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/ILeaderboardManager.h"
#include "framework_services/leaderboard/ILeaderboardImpl.h"

namespace OrvaneLib {

// The platform's leaderboard screen and score submission, forwarded to the implementation of the running
// target on the child "Leaderboard": LeaderboardIOS on iOS, LeaderboardToss in the host app,
// LeaderboardAndroid elsewhere. Before the start both operations answer false.
class LeaderboardManager final : public SingletonMB<LeaderboardManager>, public ILeaderboardManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardManager";

    platform::Task<void> InitAsync();
    platform::Task<bool> OpenAsync() override;
    platform::Task<bool> SubmitScoreAsync(std::string score) override;

private:
    ManagerRef<ILeaderboardImpl> _impl;
};

}  // namespace OrvaneLib
