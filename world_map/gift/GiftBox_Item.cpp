/*
 * Fills one gift row from its data and carries a press on its claim button as far as the network
 * call. SetData stores the gift and derives its type, then the Show methods read both. ClickReward
 * tests the gift, marks the popup as busy, tests the survivor slots and asks the lobby for the
 * network; CheckWifi_Success then sends the claim. The refusals that come after the busy mark call
 * the popup's EndClaim, without which the other rows would stay locked.
 */
#include "world_map/gift/GiftBox_Item.h"

#include <array>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/gift/Popup_GiftBox.h"

namespace {

constexpr int32_t kDay = 86'400;
constexpr int32_t kHour = 3'600;

void PlayEffect(std::string_view effect) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(effect);
    }
}

}  // namespace

void GiftBox_Item::SetData(GiftBoxData _data) {
    data = std::move(_data);
    // The type comes first because the title and the picture are both chosen from it.
    SetType(data.item_code);
    ShowTitleAndPicture();
    if (platform::LocalizedText* count = paramMgr_count.get()) {
        count->SetParameterValue("count", std::to_string(data.item_count));
    }
    ShowMessage();
    ShowTimeLeft();
}

void GiftBox_Item::SetType(const std::string& item_code) {
    if (const std::optional<GiftItem_Type> known = GiftItemTypeOf(item_code)) {
        type = *known;
    }
}

void GiftBox_Item::ShowTitleAndPicture() {
    platform::LocalizedText* title = textTitle.get();
    if (data.item_code == "SURVIVOR_ID") {
        // For this code item_count is a character id, not an amount. CanGrant is asked before it
        // is used as an index into the character rows.
        if (MgrNetwork::CanGrant(data.item_code, data.item_count)) {
            const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(data.item_count)];
            if (title != nullptr) {
                title->term(row._name);
            }
            ShowSurvivor(data.item_count);
        } else {
            ScreenLayout::Show(obj_Player, false);
            ShowPicture();
        }
        return;
    }
    ScreenLayout::Show(obj_Player, false);
    ShowPicture();
    if (title != nullptr) {
        // SURVIVOR_EVENT_SS shares type 37 with SURVIVOR_RANDOM_SS, so only the code can give it
        // its own title. Other codes build theirs from the number: WATER is type 4, hence
        // GiftBox_Item_4.
        title->term(data.item_code == "SURVIVOR_EVENT_SS"
                        ? std::string(kPreRegistrationTerm)
                        : "GiftBox_Item_" + std::to_string(static_cast<int32_t>(type)));
    }
}

void GiftBox_Item::ShowPicture() {
    platform::Image* picture = img_Item.get();
    if (picture == nullptr) {
        return;
    }
    // Turned on again because ShowSurvivor hides the picture on a row that showed a figure.
    picture->gameObject().SetActive(true);
    const auto index = static_cast<std::size_t>(type);
    // The list is ordered by type value; a value past its end keeps the present sprite.
    if (index < spriteItems.size()) {
        picture->sprite(spriteItems[index].name);
    }
}

void GiftBox_Item::ShowSurvivor(int32_t id) {
    if (platform::Image* picture = img_Item.get()) {
        picture->gameObject().SetActive(false);
    }
    platform::GameObject* holder = obj_Player.get();
    if (holder == nullptr) {
        return;
    }
    holder->SetActive(true);
    // The figure is made once and kept; later calls only change its skin, and a destroyed one is
    // made anew.
    if (!ctrPlayerUI.alive()) {
        if (platform::GameObject* copy = platform::Object::Instantiate(ICtrPlayerUI::kTemplate, holder)) {
            ctrPlayerUI = *copy;
        }
    }
    if (platform::GameObject* copy = ctrPlayerUI.get()) {
        if (ICtrPlayerUI* figure = ICtrPlayerUI::Of(*copy)) {
            figure->SetPlaySkin(id);
        }
    }
}

void GiftBox_Item::ShowMessage() {
    platform::LocalizedText* message = textMessage.get();
    if (message == nullptr) {
        return;
    }
    // A missing message and the literal word null both hide the line.
    if (!data.message || *data.message == "null") {
        message->gameObject().SetActive(false);
    } else if (!data.message->empty()) {
        message->gameObject().SetActive(true);
        message->term(*data.message);
    }
}

void GiftBox_Item::ShowTimeLeft() {
    // Whole days decide which label shows: 90000 s gives 1 day, while 5400 s gives 0 days and so 1
    // hour and 30 minutes.
    const int32_t days = data.expire_sec / kDay;
    ScreenLayout::Show(objLeft_Day, days != 0);
    ScreenLayout::Show(objLeft_Time, days == 0);
    if (days != 0) {
        if (platform::LocalizedText* day = paramMgr_day.get()) {
            day->SetParameterValue("day", std::to_string(days));
        }
    } else if (platform::LocalizedText* time = paramMgr_hour.get()) {
        time->SetParameterValue("hour", std::to_string(data.expire_sec / kHour), false);
        time->SetParameterValue("min", std::to_string((data.expire_sec % kHour) / 60));
    }
}

bool GiftBox_Item::IsSurvivorGift(std::string_view item_code) {
    static constexpr std::array<std::string_view, 7> kSurvivors{
        "SURVIVOR_RANDOM_SS", "SURVIVOR_RANDOM_S", "SURVIVOR_RANDOM_A", "SURVIVOR_RANDOM_B",
        "SURVIVOR_RANDOM_C",  "SURVIVOR_EVENT_SS", "SURVIVOR_ID"};
    for (std::string_view code : kSurvivors) {
        if (code == item_code) {
            return true;
        }
    }
    return false;
}

void GiftBox_Item::ClickReward() {
    Popup_GiftBox* box = popup.get();
    if (box == nullptr || box->bProcessUseItem) {
        return;
    }
    // Tested before the popup is marked busy, so this refusal has nothing to undo.
    if (!MgrNetwork::CanGrant(data.item_code, data.item_count)) {
        PlayEffect("common_sfx_tooltip_warning");
        platform::Log::Warning("[GiftBox_Item] a gift that cannot be granted was not claimed");
        return;
    }
    PlayEffect("common_btn_action");
    // Set before the remaining checks, and the buttons of the popup's rows go off with it, so a
    // second press cannot start another claim during the network check.
    box->bProcessUseItem = true;
    box->EnableRewardButton(false);
    const World* world = World::Instance();
    // Full means at least as many survivors as slots: 20 of 20 refuses, 19 of 20 goes on. Codes
    // that IsSurvivorGift does not list skip this.
    if (IsSurvivorGift(data.item_code) && world != nullptr &&
        static_cast<int64_t>(world->listPlayer.size()) >= world->totalCountPlayerSlot) {
        PlayEffect("common_sfx_tooltip_warning");
        if (GameManager* manager = GameManager::Instance()) {
            manager->MiddleToast(platform::Localization::Current().Translate(kNoSlotTerm), false);
        }
        box->EndClaim();
        return;
    }
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        box->EndClaim();
        return;
    }
    // The answer may come after the row is gone, so the callback holds a Ref and looks the row up
    // again instead of capturing this.
    lobby->CheckWifi([self = platform::Ref<GiftBox_Item>(*this)](bool online) {
        GiftBox_Item* row = self.get();
        if (row == nullptr) {
            return;
        }
        if (online) {
            row->CheckWifi_Success();
        } else if (Popup_GiftBox* live = row->popup.get()) {
            live->EndClaim();
        }
    });
}

// Leaves the busy mark set and the buttons off; the row's object goes along with the gift's uid.
void GiftBox_Item::CheckWifi_Success() {
    if (MgrNetwork* network = MgrNetwork::Instance()) {
        network->UseGiftItem(data.uid, &gameObject());
    }
}
