/*
 * Builds the safe screen from the top down in code: Build makes the hidden root with its
 * controller, then hands that controller to the helpers, which create the objects under the safe
 * and store references to them in the controller's or a wheel's fields. The order of creation
 * counts: the sprite lists are filled before the images that start from them, a wheel is placed
 * before its limits are taken, and the lobby gets the controller once everything is in place.
 */
#include "title_lobby/lobby/safe/StrongBoxLayout.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/safe/CtrStrongBox.h"
#include "title_lobby/lobby/safe/PopupStrongBox.h"
#include "title_lobby/lobby/safe/PopupStrongBoxNumSlot.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

constexpr int kWheels = 4;
constexpr int kDigits = 10;

// Hands back the same object, so that it can be created, hidden and stored in a single expression.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// Both where its rectangle takes touches and where it sits for the wheels' world heights.
void PlaceAt(platform::GameObject& object, float x, float y) {
    object.transform().anchoredPosition({x, y});
    object.transform().localPosition({x, y, 0.f});
}

void BuildWheel(CtrStrongBox& box, platform::GameObject& parent, int index) {
    platform::GameObject& root = L::Group("numScrollPanel" + std::to_string(index), parent, {140.f, 300.f});
    // Subtracting 1.5 centres the four wheels on the safe: indices 0 to 3 land at x = -240, -80,
    // 80 and 240. The 1.5 is (kWheels - 1) / 2, so another number of wheels needs another offset.
    PlaceAt(root, StrongBoxLayout::kWheelSpacing * (static_cast<float>(index) - 1.5f), 0.f);
    // The wheel before its scroll view, so that the drags reach the wheel.
    PopupStrongBox& wheel = root.AddComponent<PopupStrongBox>();
    platform::ScrollView& scroll = root.AddComponent<platform::ScrollView>();
    scroll.horizontal(false);
    wheel._CtrStrongBox = box;
    wheel.distance = StrongBoxLayout::kDistance;
    wheel.scrollRect = scroll;
    wheel.centerTarget = root;
    // Read after PlaceAt, since the limits are world heights. They lie half a digit step either
    // side of the centre, so a wheel at height 0 gets 39.5 and -39.5. They are plain numbers that
    // do not follow the object: code that moves the safe later has to set them again.
    const float centreY = root.transform().position().y;
    wheel.topPosY = centreY + StrongBoxLayout::kDistance / 2.f;
    wheel.botPosY = centreY - StrongBoxLayout::kDistance / 2.f;

    platform::Image& light = L::Image("imageLighting", root, {140.f, 100.f}, {}, "strongbox_light");
    // The light is hidden twice, by its alpha and by its active flag, so showing it takes a change
    // to both.
    light.alpha(0.f);
    Hidden(light.gameObject());
    wheel.imageLighting = light;

    platform::GameObject& column = L::Group("myslotScroll", root, {140.f, 800.f});
    scroll.content(&column);
    wheel.myslotScroll = column;
    // Children and slots are both added in ascending order, so as built slots[n] holds digit n and
    // is also the column's child n. Ten steps of 79 make 790, just within the column's height of
    // 800.
    for (int digit = 0; digit < kDigits; ++digit) {
        platform::Image& image = L::Image("num" + std::to_string(digit), column, {100.f, 79.f}, {},
                                          "strongbox_num_" + std::to_string(digit));
        PopupStrongBoxNumSlot& slot = image.gameObject().AddComponent<PopupStrongBoxNumSlot>();
        slot._PopupStrongBox = wheel;
        slot.imageNum = image;
        slot.numValue = digit;
        image.color(wheel.defaultColor);
        wheel.slots.emplace_back(slot);
    }
    // Wheels are appended in index order, so the list runs from left to right across the safe.
    box.numScrollPanels.emplace_back(wheel);
}

void BuildPrize(CtrStrongBox& box, platform::GameObject& safe) {
    // This panel and the lock panel share one place and size, so they would overlap if both were
    // shown; both start hidden.
    box.panelItemEmpty = Hidden(L::Group("panelItemEmpty", safe, {400.f, 120.f}, {0.f, -250.f}));
    platform::GameObject& lock = Hidden(L::Group("panelItemLock", safe, {400.f, 120.f}, {0.f, -250.f}));
    box.panelItemLock = lock;
    box.textItemName = L::Text("textItemName", lock, {300.f, 50.f}, {0.f, 25.f});
    box.textItemDadayCout = L::Text("textItemDadayCout", lock, {300.f, 50.f}, {0.f, -25.f});
    box.imageIocnLock = L::Image("imageIocnLock", safe, {80.f, 80.f}, {0.f, 200.f}, "strongbox_lock");
    box.textInfo = L::LocalizedText("textInfo", safe, {700.f, 60.f}, {0.f, -380.f}, {});
}

void BuildButtons(CtrStrongBox& box, platform::GameObject& root, platform::GameObject& safe) {
    platform::Button& open = L::Button("buttonOpen", safe, {200.f, 80.f}, {-150.f, -330.f}, "열기");
    L::Bind(open, box, &CtrStrongBox::CheckingPassword);
    box.buttonOpen = open.gameObject();
    platform::Button& code = L::Button("buttonPassword", safe, {200.f, 80.f}, {150.f, -330.f}, "비밀번호");
    L::Bind(code, box, &CtrStrongBox::CallPasswordMessage);
    box.buttonPassword = code.gameObject();
    L::Bind(L::Button("buttonAlarm", safe, {80.f, 80.f}, {350.f, 200.f}), box, &CtrStrongBox::AlramActive);
    // The close button hangs on the root, not on the safe like the other buttons, so hiding the
    // safe alone leaves it on the screen.
    platform::Button& close = L::Button("btnClose", root, {100.f, 100.f}, {600.f, 450.f});
    L::Bind(close, box, &CtrStrongBox::ClosePopup);
    box.btnCloseObject = close.gameObject();
}

}  // namespace

void StrongBoxLayout::Build(LobbyController& lobby, platform::GameObject& panels) {
    platform::GameObject& root = Hidden(L::Group("CtrStrongBox", panels, L::kCover));
    CtrStrongBox& box = root.AddComponent<CtrStrongBox>();
    // In both lists entry 0 is the closed picture and entry 1 the open one. The background and the
    // front frame below start from entry 0.
    box.spriteFrontFrame = {"strongbox_front_close", "strongbox_front_open"};
    box.spriteSlotBackBg = {"strongbox_slot_back_close", "strongbox_slot_back_open"};

    platform::GameObject& title = L::Group("titleObject", root, {600.f, 80.f});
    PlaceAt(title, 0.f, 450.f);
    L::Text("Text", title, {600.f, 80.f}, {}, "금고");
    box.titleObject = title;

    platform::GameObject& safe = L::Group("strongBox", root, {900.f, 800.f});
    box.strongBox = safe;
    box.imageSlotBackBg = L::Image("imageSlotBackBg", safe, {700.f, 300.f}, {}, box.spriteSlotBackBg[0]);
    for (int index = 0; index < kWheels; ++index) {
        BuildWheel(box, safe, index);
    }
    box.imageFrontFrame = L::Image("imageFrontFrame", safe, {900.f, 800.f}, {}, box.spriteFrontFrame[0]);
    // The frame is as large as the safe and is made after the wheels, so as a touch target it
    // could take the drags meant for them.
    box.imageFrontFrame->raycastTarget(false);
    box.fxSuccessFront = Hidden(L::Group("fxSuccessFront", safe, {900.f, 800.f}));
    box.fxSuccessBack = Hidden(L::Group("fxSuccessBack", safe, {900.f, 800.f}));
    box.fxSiccessChaBack = Hidden(L::Group("fxSiccessChaBack", safe, {900.f, 800.f}));
    BuildPrize(box, safe);
    BuildButtons(box, root, safe);
    lobby.ctrStrongBox = box;
}
