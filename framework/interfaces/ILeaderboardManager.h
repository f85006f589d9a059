#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The platform's leaderboard.
class ILeaderboardManager {
public:
    virtual ~ILeaderboardManager() = default;

    // True when the leaderboard was shown.
    virtual platform::Task<bool> OpenAsync() = 0;
    // True when the score was accepted.
    virtual platform::Task<bool> SubmitScoreAsync(std::string score) = 0;
};

}  // namespace OrvaneLib
