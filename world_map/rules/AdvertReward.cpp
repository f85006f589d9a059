/*
 * Shows one advert as a coroutine that owns both callbacks, so they outlive the caller's frame.
 * Every failure before the payment ends as earned = false.
 */
#include "world_map/rules/AdvertReward.h"

#include <exception>
#include <string>
#include <utility>

#include "game_state/ads/ADManager.h"
#include "platform/Log.h"

void AdvertReward::Start(Grant grant, Outcome outcome) {
    Run(std::move(grant), std::move(outcome)).Forget();
}

platform::Task<void> AdvertReward::Run(Grant grant, Outcome outcome) {
    bool earned = false;
    if (ADManager* ads = ADManager::Instance()) {
        try {
            const platform::Task<bool> showing = ads->ShowRewardedAsync();
            earned = co_await showing;
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("[Store] the advert failed: ") + error.what());
        }
    } else {
        platform::Log::Warning("[Store] no advert manager; no advert is shown");
    }
    // Goods come before the outcome, so the entry's callback sees them granted. Both calls are
    // outside the try: their exceptions are not logged as advert failures.
    if (earned && grant) {
        grant();
    }
    if (outcome) {
        outcome(earned);
    }
}
