/*
 * Puts the advert facade behind a plain yes or no: Start launches Run, which awaits Show and then
 * calls the callbacks.
 */
#include "game_state/ads/AdvertReward.h"

#include <exception>
#include <string>
#include <utility>

#include "game_state/ads/ADManager.h"
#include "platform/Log.h"

platform::Task<bool> AdvertReward::Show() {
    bool earned = false;
    if (ADManager* ads = ADManager::Instance()) {
        try {
            const platform::Task<bool> showing = ads->ShowRewardedAsync();
            earned = co_await showing;
        } catch (const std::exception& error) {
            // `earned` is still false here, because the throw came before its assignment.
            platform::Log::Warning(std::string("[Advert] the advert failed: ") + error.what());
        }
    } else {
        platform::Log::Warning("[Advert] no advert manager; no advert is shown");
    }
    co_return earned;
}

void AdvertReward::Start(Grant grant, Outcome outcome) {
    Run(std::move(grant), std::move(outcome)).Forget();
}

// Both callbacks are taken by value, so the coroutine owns them across the wait; either may be
// empty. The goods come first, so the outcome callback runs after they are granted.
platform::Task<void> AdvertReward::Run(Grant grant, Outcome outcome) {
    const platform::Task<bool> showing = Show();
    const bool earned = co_await showing;
    if (earned && grant) {
        grant();
    }
    if (outcome) {
        outcome(earned);
    }
}
