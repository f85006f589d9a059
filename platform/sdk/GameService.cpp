/*
 * Records each call and answers it from one flag, so the three coroutines differ only in the entry
 * they build.
 */
#include "platform/sdk/GameService.h"

#include <utility>

namespace platform {

GameServiceStatus GameService::Answer(GameServiceCall call) {
    // Recorded whatever the answer, so a score refused as NotSupported still shows in calls().
    calls_.Add(std::move(call));
    return supported_ ? GameServiceStatus::Success : GameServiceStatus::NotSupported;
}

Task<GameServiceStatus> GameService::SignInAsync() {
    co_return Answer({GameServiceCall::Kind::SignIn, {}, 0});
}

Task<GameServiceStatus> GameService::ReportScoreAsync(std::string leaderboardId, std::int64_t score) {
    co_return Answer({GameServiceCall::Kind::ReportScore, std::move(leaderboardId), score});
}

Task<GameServiceStatus> GameService::ShowLeaderboardAsync() {
    co_return Answer({GameServiceCall::Kind::ShowLeaderboard, {}, 0});
}

}  // namespace platform
