/*
 * Takes an advert button of the failure panel from the press to the reward. AdvertButton notes the
 * button in _indexWifi, CheckWifi tests the connection, and CheckWifi_Success starts
 * ShowAdRewardAsync, which waits for the advert and then pays the gift, a cure or extra time.
 * SetGiftItem draws the gift before GetGiftItem can pay it, the two sharing indexGiftItem.
 */
#include <string>

#include "battle/result/PanelSearchFail.h"
#include "battle/result/ResultAdvert.h"
#include "battle/result/TimedGift.h"
#include "game_state/loading/LoadingProgress.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"

namespace {

constexpr float kCheckLimitSeconds = 10.f;

}  // namespace

void PanelSearchFail::AdvertButton(int32_t indexWifi) {
    if (homePressed_) {
        return;
    }
    _indexWifi = indexWifi;
    // The callback holds a Ref instead of this, so it finds null and does nothing once the panel
    // is destroyed.
    const platform::Ref<PanelSearchFail> self(*this);
    CheckWifi([self](bool reachable) {
        PanelSearchFail* live = self.get();
        if (reachable && live != nullptr) {
            live->CheckWifi_Success();
        }
    });
}

bool PanelSearchFail::checkInternetConnection() {
    return ResultAdvert::Reachable();
}

void PanelSearchFail::CheckWifi(const std::function<void(bool)>& callback) {
    LoadingProgress* spinner = loading.get();
    if (spinner != nullptr) {
        spinner->StartLoadingProgress(kCheckLimitSeconds);
    }
    const bool reachable = checkInternetConnection();
    if (spinner != nullptr) {
        // Ended before the callback runs: on success CheckWifi_Success starts the spinner again
        // for the advert, and ending it later would close that one.
        spinner->EndLoadingProgress();
    }
    if (callback) {
        callback(reachable);
    }
    if (!reachable) {
        // Real time: the battle behind a time-out panel is frozen.
        StartCoroutine(ResultAdvert::ShowNetworkWarning(gameObject(), true));
    }
}

void PanelSearchFail::CheckWifi_Success() {
    if (_indexWifi != kTimeAdvert && _indexWifi != kCureAdvert && _indexWifi != kGiftAdvert) {
        return;
    }
    bSendGiftItem = _indexWifi == kGiftAdvert;
    if (LoadingProgress* spinner = loading.get()) {
        spinner->StartLoadingProgress(kCheckLimitSeconds);
    }
    ShowAdRewardAsync().Forget();
}

platform::Task<void> PanelSearchFail::ShowAdRewardAsync() {
    const std::optional<bool> rewarded = co_await ResultAdvert::ShowRewarded(destroyCancellationToken());
    // No value can mean that the panel was destroyed during the advert, so no member is touched
    // after it.
    if (!rewarded) {
        co_return;
    }
    if (LoadingProgress* spinner = loading.get()) {
        spinner->EndLoadingProgress();
    }
    // These adverts are not counted for the advert mission.
    if (!*rewarded) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->ResumeBGM();
            sound->ResumeSubBGM();
        }
        co_return;
    }
    // Tested before homePressed_, so a gift already earned is still paid on the way home, while a
    // cure or extra time is dropped.
    if (bSendGiftItem) {
        GetGiftItem();
        if (platform::GameObject* gift = objRewardInfoGift.get()) {
            gift->SetActive(false);
        }
    } else if (homePressed_) {
        // On the way home already: neither a cure nor extra time may follow.
        co_return;
    } else if (bFailMode) {
        CureByAdvert();
    } else {
        ContinueAfterAdvert();
    }
}

void PanelSearchFail::StartTimeGift() {
    startTime_gift = TimedGift::StartWait();
}

void PanelSearchFail::SetGiftItem() {
    indexGiftItem = TimedGift::Draw();
    ResultAdvert::ShowGift(indexGiftItem, textGiftItemName.get(), imgGiftItem.get(), spriteGifts);
}

void PanelSearchFail::GetGiftItem() {
    // The time-out layout's bullet count keeps its old value.
    TimedGift::Pay(indexGiftItem);
    if (World* world = World::Instance()) {
        world->SaveData();
    }
}
