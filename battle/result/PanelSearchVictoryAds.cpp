/*
 * Handles the victory panel's two adverts, one for extra boxes and one for the timed gift, and the
 * gift itself. A click hides its buttons, sets bLockBox and passes through CheckWifi; success
 * starts the advert, failure brings the buttons back. _indexWifi remembers which advert was asked
 * for, and bSendGiftItem carries that choice into ShowAdRewardAsync, where the reward is paid.
 */
#include <exception>
#include <string>

#include "battle/result/PanelSearchVictory.h"
#include "battle/result/ResultAdvert.h"
#include "battle/result/TimedGift.h"
#include "game_state/loading/LoadingProgress.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"

namespace {

constexpr float kCheckLimitSeconds = 10.f;
constexpr int32_t kBoxAdvert = 1;
constexpr int32_t kGiftAdvert = 2;

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

void PlayClick() {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayEffect(SoundList::sound_common_btn_default_open);
    }
}

}  // namespace

void PanelSearchVictory::ClickAd() {
    if (bLockBox) {
        return;
    }
    // Both layouts carry a button for the same extra boxes, so using one takes away the other as
    // well.
    SetActive(objButtonAd, false);
    SetActive(objButtonAd_Gift, false);
    CheckAdvert(kBoxAdvert);
}

void PanelSearchVictory::ClickAd_Gift() {
    if (bLockBox) {
        return;
    }
    SetActive(objButtonAd_GiftItem, false);
    CheckAdvert(kGiftAdvert);
}

void PanelSearchVictory::CheckAdvert(int32_t indexWifi) {
    bLockBox = true;
    PlayClick();
    _indexWifi = indexWifi;
    // Both callbacks go through this Ref, so neither reaches into a destroyed panel.
    const platform::Ref<PanelSearchVictory> self(*this);
    CheckWifi(
        [self] {
            if (PanelSearchVictory* live = self.get()) {
                live->CheckWifi_Success();
            }
        },
        [self] {
            if (PanelSearchVictory* live = self.get()) {
                live->CheckWifi_Fail();
            }
        });
}

bool PanelSearchVictory::checkInternetConnection() {
    return ResultAdvert::Reachable();
}

void PanelSearchVictory::CheckWifi(const std::function<void()>& onSuccess,
                                   const std::function<void()>& onFail) {
    LoadingProgress* spinner = loading.get();
    if (spinner != nullptr) {
        spinner->StartLoadingProgress(kCheckLimitSeconds);
    }
    if (checkInternetConnection()) {
        if (spinner != nullptr) {
            spinner->EndLoadingProgress();
        }
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    // Released here and not left to onFail, because the callback may be empty and a lock that
    // stayed set would block both advert buttons.
    bLockBox = false;
    if (spinner != nullptr) {
        spinner->EndLoadingProgress();
    }
    if (onFail) {
        onFail();
    }
    StartCoroutine(ResultAdvert::ShowNetworkWarning(gameObject(), false));
}

void PanelSearchVictory::CheckWifi_Success() {
    if (_indexWifi == kBoxAdvert || _indexWifi == kGiftAdvert) {
        bSendGiftItem = _indexWifi == kGiftAdvert;
        // Forget lets the task run on by itself, so this method returns, and the lock below opens,
        // without waiting for the advert's end.
        ShowAdRewardAsync().Forget();
    }
    bLockBox = false;
}

void PanelSearchVictory::CheckWifi_Fail() {
    bLockBox = false;
    if (_indexWifi == kGiftAdvert) {
        // Brings back just what the click had hidden: the gift's own button, or the pair for the
        // extra boxes.
        SetActive(objButtonAd_GiftItem, true);
    } else if (_indexWifi == kBoxAdvert) {
        SetActive(objButtonAd, true);
        SetActive(objButtonAd_Gift, true);
    }
}

platform::Task<void> PanelSearchVictory::ShowAdRewardAsync() {
    const std::optional<bool> rewarded = co_await ResultAdvert::ShowRewarded(destroyCancellationToken());
    // Nothing is paid and no member is touched, since an empty result can mean the panel no longer
    // exists.
    if (!rewarded || !*rewarded) {
        co_return;
    }
    bLockBox = false;
    if (World* world = World::Instance()) {
        world->groupInfo.AddCountAd();
    }
    if (bSendGiftItem) {
        GetGiftItem();
        // The normal layout can appear without a slide: Awake shifted the rows of the gift layout
        // instead, so these are still in their resting place.
        SetActive(objRewardInfo, true);
        SetActive(objRewardInfoGift, false);
        co_return;
    }
    // A search battle goes from 3 free boxes to 5, a stage battle from 1 to 3. UpdateInfo must
    // follow, to show the new total and judge the home button by it.
    totalCountItem += kAdvertBoxes;
    SetActive(objButtonAd, false);
    SetActive(objButtonAd_Gift, false);
    UpdateInfo();
}

void PanelSearchVictory::StartTimeGift() {
    startTime_gift = TimedGift::StartWait();
}

void PanelSearchVictory::SetGiftItem() {
    indexGiftItem = TimedGift::Draw();
    ResultAdvert::ShowGift(indexGiftItem, textGiftItemName.get(), imgGiftItem.get(), spriteGifts);
}

void PanelSearchVictory::GetGiftItem() {
    TimedGift::Pay(indexGiftItem);
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    // The bullets are the one gift whose amount this panel displays; Pay has already run, so the
    // count is read afresh.
    if (indexGiftItem == TimedGift::kBulletsGift) {
        if (platform::Text* bullets = textTotalCount_Bullet.get()) {
            bullets->text(std::to_string(world->CountBullet()));
        }
    }
    world->SaveData();
}
