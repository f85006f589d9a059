#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

// The game's side of the adverts, over the framework's advert manager: analytics events around every
// rewarded advert, one VIP point for each one watched to its reward, the toast that no advert is
// available (also on an advert time-out), and an interstitial on every fifth call. Game-wide singleton.
class ADManager : public OrvaneLib::Singleton<ADManager> {
public:
    static constexpr std::string_view kTypeName = "ADManager";
    static constexpr std::string_view PLACEMENT_REWARDED = "rewarded";
    static constexpr std::string_view PLACEMENT_INTERSTITIAL = "interstitial";
    static constexpr const char* kNoAdvertTerm =
        "볼 수 있는 동영상 광고가 없습니다. 잠시 후 다시 이용해 주세요.";

    // The first call registers the time-out toast; every call starts loading one advert of each kind.
    void Initialize();
    // True when the player earned the reward (the caller grants it); false when no advert was shown and
    // the player has been told. An error of the advert manager reaches the caller.
    platform::Task<bool> ShowRewardedAsync();
    // Shows an interstitial on the fifth call, the tenth and so on; its result is ignored.
    platform::Task<void> ShowInterstitialAsync();

    int32_t showInterstitialCount = 0;
    bool _timeoutSubscribed = false;

private:
    static platform::Task<bool> ShowRewarded();
    static platform::Task<void> ShowInterstitial(platform::Ref<ADManager> self);
    static void ShowNoAdvertToast();

    platform::Subscription timeoutToast_;
};
