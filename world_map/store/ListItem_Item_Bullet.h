#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "world_map/store/AdvertWaitView.h"
#include "world_map/store/ListItem_Bullet_Type.h"

// An entry of the store's bullet tab. The advert entry gives amount + amount02 bullets for a rewarded
// advert watched to the end, then waits waitTime minutes under its own key; its title names amount only.
// The free entry is hidden while the service is blocked and its button only checks the network.
class ListItem_Item_Bullet : public platform::Behaviour {
public:
    static constexpr std::string_view kSaveKey = "startTime_bullet_ad_30";
    static constexpr const char* kToastTerm = "강화 총알 {[value01]}개를 획득했습니다.";
    static constexpr const char* kCountParameter = "count";

    platform::Ref<PanelStore> panelStore;
    ListItem_Bullet_Type type = ListItem_Bullet_Type::Ad;
    int32_t amount = 0;
    int32_t amount02 = 0;
    int32_t waitTime = 30;
    platform::Ref<platform::LocalizedText> textTitle;
    platform::Ref<platform::Button> objButtonOK;
    platform::Ref<platform::GameObject> objWait;
    platform::Ref<platform::Text> textTime;

    bool bTimeCheck = false;
    double leftTime = 0.;

    void SetData();
    void ClickPlayAd();
    void ClickBuy_Free();
    void CheckWifi_Success();
    void CheckWifi_Fail();
    void ShowAdRewardAsync();
    // The advert's bullets, saturating, then the save.
    void AddItem() const;

protected:
    void Start() override;
    void Update() override;

private:
    AdvertWaitView View() const;
    static bool Blocked();
    static void AddBullets(int32_t bullets);
    static void Grant(int32_t bullets, int32_t minutes);
    void Outcome(bool earned);

    bool busy_ = false;
};
