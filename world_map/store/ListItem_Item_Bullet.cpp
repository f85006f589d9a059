/*
 * Runs one entry of the bullet tab, paying out for a rewarded advert or standing as the free
 * entry, depending on type. An advert press goes from ClickPlayAd through the lobby's network
 * check to ShowAdRewardAsync, which hands AdvertReward one callback that pays and one that updates
 * the entry. busy_ covers the stretch from press to outcome and bTimeCheck covers the cooldown
 * that Update follows; either one turns a press away.
 */
#include "world_map/store/ListItem_Item_Bullet.h"

#include <string>

#include "game_state/ads/AdvertReward.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/world/World.h"
#include "platform/time/Time.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/rules/AdCooldown.h"
#include "world_map/rules/Saturating.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/store/StoreLobby.h"

void ListItem_Item_Bullet::Start() {
    if (type == ListItem_Bullet_Type::Free) {
        if (Blocked()) {
            gameObject().SetActive(false);
            return;
        }
        SortieUi::Bind(objButtonOK, *this, &ListItem_Item_Bullet::ClickBuy_Free);
    } else {
        if (platform::LocalizedText* title = textTitle.get()) {
            title->SetParameterValue(kCountParameter, std::to_string(amount));
        }
        SortieUi::Bind(objButtonOK, *this, &ListItem_Item_Bullet::ClickPlayAd);
    }
    SetData();
}

AdvertWaitView ListItem_Item_Bullet::View() const {
    return AdvertWaitView{objButtonOK, objWait, textTime};
}

bool ListItem_Item_Bullet::Blocked() {
    const MgrNetwork* network = MgrNetwork::Instance();
    return network != nullptr && network->serviceInfo.bBlockService;
}

void ListItem_Item_Bullet::SetData() {
    if (type == ListItem_Bullet_Type::Free) {
        if (Blocked()) {
            gameObject().SetActive(false);
        }
        return;
    }
    // The tab can be shown again while an advert is in flight, and a refresh now could bring back
    // the button that ClickPlayAd hid.
    if (busy_) {
        return;
    }
    leftTime = View().Refresh(kSaveKey);
    bTimeCheck = leftTime > 0.;
}

void ListItem_Item_Bullet::Update() {
    // Once leftTime is no longer above 0 the flag drops, so the Refresh that sees the wait end is
    // also the last one made from here.
    if (bTimeCheck) {
        leftTime = View().Refresh(kSaveKey);
        bTimeCheck = leftTime > 0.;
    }
}

void ListItem_Item_Bullet::ClickPlayAd() {
    if (bTimeCheck || busy_ || type != ListItem_Bullet_Type::Ad) {
        return;
    }
    busy_ = true;
    View().HideButton();
    // The answer may come after the entry is gone, so the callback holds a Ref and does nothing
    // when it no longer resolves.
    const platform::Ref<ListItem_Item_Bullet> self(*this);
    StoreLobby::CheckWifi([self](bool online) {
        if (ListItem_Item_Bullet* entry = self.get()) {
            online ? entry->CheckWifi_Success() : entry->CheckWifi_Fail();
        }
    });
}

void ListItem_Item_Bullet::ClickBuy_Free() {
    SortieUi::Play(StoreLobby::kAction);
    StoreLobby::CheckWifi({});
}

void ListItem_Item_Bullet::CheckWifi_Success() {
    if (type == ListItem_Bullet_Type::Ad) {
        ShowAdRewardAsync();
    }
}

void ListItem_Item_Bullet::CheckWifi_Fail() {
    if (type == ListItem_Bullet_Type::Ad) {
        busy_ = false;
        View().Show(true);
    }
}

void ListItem_Item_Bullet::ShowAdRewardAsync() {
    // The numbers are copied out so that Grant, which is static, can pay even if the entry is
    // destroyed during the advert. With amount 30 and amount02 5 it pays 35.
    const int32_t bullets = SaturatingAdd(amount, amount02);
    const int32_t minutes = waitTime;
    const platform::Ref<ListItem_Item_Bullet> self(*this);
    AdvertReward::Start([bullets, minutes] { Grant(bullets, minutes); },
                        [self](bool earned) {
                            if (ListItem_Item_Bullet* entry = self.get()) {
                                entry->Outcome(earned);
                            }
                        });
}

void ListItem_Item_Bullet::AddItem() const {
    AddBullets(SaturatingAdd(amount, amount02));
}

void ListItem_Item_Bullet::AddBullets(int32_t bullets) {
    World& world = *World::Instance();
    world.CountBullet(SaturatingAdd(world.CountBullet(), bullets));
    world.SaveData();
}

// Apart from the entry: the cooldown, the bullets, the save, the toast, the advert count and the spinner.
void ListItem_Item_Bullet::Grant(int32_t bullets, int32_t minutes) {
    AdCooldown::Start(kSaveKey, minutes, platform::Time::Now());
    AddBullets(bullets);
    GameManager::Instance()->MiddleToastWithVaule(kToastTerm, std::to_string(bullets), false);
    World::Instance()->groupInfo.AddCountAd();
    StoreLobby::EndLoading();
}

void ListItem_Item_Bullet::Outcome(bool earned) {
    busy_ = false;
    if (!earned) {
        View().Show(true);
        return;
    }
    // Reads the cooldown that Grant starts under the same key; a positive rest sets Update
    // following it.
    leftTime = View().Refresh(kSaveKey);
    bTimeCheck = leftTime > 0.;
}
