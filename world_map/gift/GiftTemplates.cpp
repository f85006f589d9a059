/*
 * Builds the gift screens' object trees in code and registers each builder under a template name,
 * so that the screens can be instantiated by that name. The builders create the widgets and store
 * references to them in the component's fields, which the component's methods read later. Whatever
 * depends on a gift, such as its title, message and sprite, is left for the component to fill.
 */
#include "world_map/gift/GiftTemplates.h"

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/gift/GiftBoxOpener.h"
#include "world_map/gift/GiftBox_Item.h"
#include "world_map/gift/GiftItem_Type.h"
#include "world_map/gift/PopupPakageGet.h"
#include "world_map/gift/PopupPakageGetItem.h"
#include "world_map/gift/Popup_GiftBox.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using L = ScreenLayout;

constexpr Vector2 kScreen{1334.f, 750.f};
constexpr Vector2 kRow{1000.f, 140.f};
// The item kinds of the items-received popup, top to bottom: the resource items.
constexpr std::array<int, 8> kPakageKinds{101, 102, 103, 104, 105, 106, 107, 108};

}  // namespace

// Has to run before these names are instantiated: GiftBoxOpener::Show and Popup_GiftBox::SetData
// both ask for their templates by name.
void GiftTemplates::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(Popup_GiftBox::kTemplate), &BuildPopup);
    templates.Register(std::string(GiftBox_Item::kTemplate), &BuildRow);
    templates.Register(std::string(PopupPakageGet::kTemplate), &BuildPakageGet);
    templates.Register(std::string(IGiftBoxOpener::kTemplate), [](GameObject& root) {
        root.name("GiftBoxOpener");
        root.AddComponent<GiftBoxOpener>();
    });
}

void GiftTemplates::BuildPopup(GameObject& root) {
    root.name("Popup_GiftBox");
    root.transform().sizeDelta(kScreen);
    L::Image("dim", root, L::kCover, {}, "Bg_Dim");
    L::LocalizedText("textTitle", root, {600.f, 60.f}, {0.f, 320.f}, "선물함");
    Popup_GiftBox& popup = root.AddComponent<Popup_GiftBox>();
    // SetData puts the gift rows under this group and DestroyRows destroys all its children, so
    // nothing lasting may be placed in it.
    popup.contents = L::Group("contents", root, {1000.f, 560.f}, {0.f, -20.f});
    GameObject& empty =
        L::LocalizedText("objEmpty", root, {600.f, 60.f}, {}, "받은 선물이 없습니다.").gameObject();
    empty.SetActive(false);
    popup.objEmpty = empty;
    L::Bind(L::Button("btnClose", root, {80.f, 80.f}, {600.f, 320.f}), popup, &Popup_GiftBox::ClickClose);
}

void GiftTemplates::BuildRow(GameObject& root) {
    root.name("GiftBox_Item");
    root.transform().sizeDelta(kRow);
    L::Image("bg", root, kRow).raycastTarget(false);
    GiftBox_Item& row = root.AddComponent<GiftBox_Item>();
    row.img_Item = L::Image("img_Item", root, {110.f, 110.f}, {-430.f, 0.f});
    // Shares the picture's place and size, since a row shows either the picture or the figure; it
    // starts off and ShowSurvivor turns it on.
    GameObject& player = L::Group("obj_Player", root, {110.f, 110.f}, {-430.f, 0.f});
    player.SetActive(false);
    row.obj_Player = player;
    row.textTitle = L::LocalizedText("textTitle", root, {400.f, 50.f}, {-120.f, 30.f}, {});
    row.textMessage = L::LocalizedText("textMessage", root, {400.f, 40.f}, {-120.f, -30.f}, {});
    // The bracketed names here and below have to match the keys GiftBox_Item passes to
    // SetParameterValue: count, day, hour and min.
    row.paramMgr_count = L::LocalizedText("textCount", root, {150.f, 50.f}, {150.f, 0.f}, "x{[count]}");
    // Both time labels sit at one place because ShowTimeLeft shows one at a time. Each is stored
    // twice, as the text to fill and as the object to switch.
    platform::LocalizedText& day =
        L::LocalizedText("objLeft_Day", root, {200.f, 40.f}, {300.f, 30.f}, "{[day]}일");
    platform::LocalizedText& time =
        L::LocalizedText("objLeft_Time", root, {200.f, 40.f}, {300.f, 30.f}, "{[hour]}시간 {[min]}분");
    row.paramMgr_day = day;
    row.paramMgr_hour = time;
    row.objLeft_Day = day.gameObject();
    row.objLeft_Time = time.gameObject();
    row.btnReward = L::Bind(L::Button("btnReward", root, {160.f, 70.f}, {400.f, -20.f}, "받기"), row,
                            &GiftBox_Item::ClickReward);
    row.spriteItems.reserve(kGiftItemTypeCount);
    // A sprite's position in this list is its type's value, which ShowPicture uses as the index:
    // FOOD is type 3 and gets GiftItem_3. A type added to the enum needs kGiftItemTypeCount
    // raised, or it has no sprite here.
    for (int32_t value = 0; value < kGiftItemTypeCount; ++value) {
        row.spriteItems.push_back(platform::Sprite{"GiftItem_" + std::to_string(value)});
    }
}

void GiftTemplates::BuildPakageGet(GameObject& root) {
    root.name("Popup_pakage_get");
    root.transform().sizeDelta(kScreen);
    PopupPakageGet& popup = root.AddComponent<PopupPakageGet>();
    popup.blackDim = L::Image("blackDim", root, L::kCover, {}, "Bg_Dim");
    GameObject& list = L::Group("list", root, {600.f, 600.f});
    // Rows go down by 70 from 250, so the eighth lands at 250 - 7 * 70 = -240, above the button at
    // -320.
    float y = 250.f;
    for (const int kind : kPakageKinds) {
        GameObject& entry = L::Group("item_" + std::to_string(kind), list, {500.f, 60.f}, {0.f, y});
        // The icon has to be created before the text: ItemSetting finds the count as the second
        // child.
        L::Image("icon", entry, {50.f, 50.f}, {-200.f, 0.f}, "Item_" + std::to_string(kind));
        L::Text("textCount", entry, {200.f, 50.f}, {100.f, 0.f});
        PopupPakageGetItem& item = entry.AddComponent<PopupPakageGetItem>();
        item.itemId = kind;
        // Both lists grow together, since GetItem pairs them by position.
        popup.popupObjects.emplace_back(entry);
        popup.items.emplace_back(item);
        y -= 70.f;
    }
    L::Bind(L::Button("btnDone", root, {200.f, 70.f}, {0.f, -320.f}, "확인"), popup,
            &PopupPakageGet::ClickDone);
}
