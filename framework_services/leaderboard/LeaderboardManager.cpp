/*
 * Chooses one leaderboard implementation at start and passes later calls on to it. InitAsync hands
 * _impl to the start helper, and both operations look it up again on each call.
 */
#include "framework_services/leaderboard/LeaderboardManager.h"

#include <utility>

#include "framework_services/ServiceImpl.h"
#include "framework_services/leaderboard/LeaderboardAndroid.h"
#include "framework_services/leaderboard/LeaderboardIOS.h"
#include "framework_services/leaderboard/LeaderboardToss.h"

namespace OrvaneLib {

platform::Task<void> LeaderboardManager::InitAsync() {
    return StartServiceImplOfTarget<LeaderboardAndroid, LeaderboardIOS, LeaderboardToss>(*this, "Leaderboard",
                                                                                         _impl);
}

platform::Task<bool> LeaderboardManager::OpenAsync() {
    // The pointer is read once, so the null test and the call see the same object.
    ILeaderboardImpl* impl = _impl.get();
    return impl != nullptr ? impl->OpenAsync() : platform::Task<bool>::FromResult(false);
}

platform::Task<bool> LeaderboardManager::SubmitScoreAsync(std::string score) {
    ILeaderboardImpl* impl = _impl.get();
    // The fallback is a finished task, so callers can await either branch alike.
    return impl != nullptr ? impl->SubmitScoreAsync(std::move(score))
                           : platform::Task<bool>::FromResult(false);
}

}  // namespace OrvaneLib
