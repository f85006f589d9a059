#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/records/GiftBoxData.h"
#include "game_state/screens/IGiftBox_Item.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "world_map/gift/GiftItem_Type.h"

class Popup_GiftBox;

// One gift of the gift box: its picture (or, for a survivor by id, that survivor's figure), its title,
// count, message and time left, and its claim button. A claim is refused for a gift that cannot be
// granted, and for a survivor gift while the survivor slots are full, before the network is checked.
class GiftBox_Item : public platform::Behaviour, public IGiftBox_Item {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_GiftBox_Item";
    static constexpr std::string_view kPreRegistrationTerm = "GiftBox_Item_PreRegistration";
    static constexpr std::string_view kNoSlotTerm = "생존자 슬롯이 부족합니다.";

    GiftItem_Type type = GiftItem_Type::Bullet_0;
    platform::Ref<platform::LocalizedText> textTitle;
    platform::Ref<platform::LocalizedText> textMessage;
    // "count"; "day"; "hour" and "min".
    platform::Ref<platform::LocalizedText> paramMgr_count;
    platform::Ref<platform::LocalizedText> paramMgr_day;
    platform::Ref<platform::LocalizedText> paramMgr_hour;
    platform::Ref<platform::GameObject> objLeft_Day;
    platform::Ref<platform::GameObject> objLeft_Time;
    platform::Ref<platform::Image> img_Item;
    // The holder of the survivor figure, which the row makes the first time it shows one.
    platform::Ref<platform::GameObject> obj_Player;
    platform::Ref<platform::GameObject> ctrPlayerUI;
    std::vector<platform::Sprite> spriteItems;
    platform::Ref<platform::Button> btnReward;
    GiftBoxData data;
    // The popup the row belongs to.
    platform::Ref<Popup_GiftBox> popup;

    int32_t indexItem() const override { return indexItem_; }
    void indexItem(int32_t value) { indexItem_ = value; }

    void SetData(GiftBoxData _data);
    // The type of the code; a code outside the gift table keeps the type as it was.
    void SetType(const std::string& item_code);
    void ClickReward();
    void CheckWifi_Success();

private:
    void ShowTitleAndPicture();
    void ShowPicture();
    void ShowSurvivor(int32_t id);
    void ShowMessage();
    void ShowTimeLeft();
    static bool IsSurvivorGift(std::string_view item_code);

    int32_t indexItem_ = 0;
};
