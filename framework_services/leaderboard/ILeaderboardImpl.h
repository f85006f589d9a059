#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// One build target's leaderboard, behind LeaderboardManager.
class ILeaderboardImpl {
public:
    virtual ~ILeaderboardImpl() = default;

    virtual platform::Task<void> InitAsync() = 0;
    virtual platform::Task<bool> OpenAsync() = 0;
    virtual platform::Task<bool> SubmitScoreAsync(std::string score) = 0;
};

}  // namespace OrvaneLib
