#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "world_map/rules/StoreCatalog.h"
#include "world_map/store/AdvertWaitView.h"
#include "world_map/store/ListItem_Item_Type.h"
#include "world_map/store/StoreItem_Type.h"

class PanelStoreScreen;

// An entry of the store's item tab: goods of one kind, paid in caps, bullets or VIP points, or given for a
// rewarded advert and then waiting under the kind's cooldown key (a key some advert kinds share). The
// entry's third child is its button (the price is the button's second child), the fourth the wait group
// of advert entries (the countdown its second child). Goods filled up to a capacity are refused before
// anything is paid or shown when nothing would be added.
class ListItem_Item : public platform::Behaviour {
public:
    static constexpr const char* kCountParameter = "count";
    static constexpr const char* kVipShortTerm = "VIP 포인트가 부족합니다.";

    platform::Ref<PanelStoreScreen> panelStore;
    StoreItem_Type type = StoreItem_Type::Cap_Wood;
    int32_t price = 0;
    int32_t amount = 0;
    int32_t waitTime = 30;
    platform::Ref<platform::LocalizedText> textItemTitle;

    ListItem_Item_Type listItemType = ListItem_Item_Type::Cap;
    platform::Ref<platform::Button> objButtonOK;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::GameObject> objWait;
    platform::Ref<platform::Text> textTime;
    bool bTimeCheck = false;
    double leftTime = 0.;
    std::string strSaveTimeName = std::string(StoreCatalog::kSharedAdKey);

    void SetData();
    void SetTime();
    void ClickBuy_Cap();
    void ClickBuy_Bullet();
    void ClickBuy_Vip();
    void ClickPlayAd();
    void CheckWifi_Success();
    void CheckWifi_Fail();
    void ShowAdRewardAsync();
    // One purchase's goods, toast and save; also the more-caps popup's grant.
    void AddItem();
    // Whether the goods would add nothing now.
    bool Full() const;
    static double StringToDouble(const std::string& text);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    AdvertWaitView View() const;
    // Checks the balance of the entry's price kind and buys; the short balance's own answer otherwise.
    void Buy();
    void Outcome(bool earned);

    std::optional<StoreCatalog::Goods> goods_;
    bool busy_ = false;
};
