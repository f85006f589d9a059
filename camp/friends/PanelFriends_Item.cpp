/*
 * Shows one friend and sends that friend the daily gift. SetData stores the friend, and
 * RefleshData picks the send button or its spent look by asking FriendRules. A press goes through
 * the lobby's connection check, and only an online answer reaches CheckWifi_Success, which records
 * and saves the gift before handing it to MgrNetwork. The gift records in MgrData are shared with
 * the rest of the panel.
 */
#include "camp/friends/PanelFriends_Item.h"

#include <string>
#include <utility>

#include "camp/friends/PanelFriends.h"
#include "camp/rules/FriendRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/network/MgrNetwork.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

void PanelFriends_Item::SetData(FriendData _data) {
    data = std::move(_data);
    if (platform::Text* name = textName.get()) {
        name->text(data.fb_name);
    }
    RefleshData();
}

void PanelFriends_Item::RefleshData() {
    const bool canGift = FriendRules::CanGift(*MgrData::Instance(), data.fb_id);
    ScreenLayout::Show(objBtnReward, canGift);
    ScreenLayout::Show(objBtnReward_Disable, !canGift);
    bCompleteReward = !canGift;
}

void PanelFriends_Item::ClickReward() {
    LobbyController* lobby = LobbyController::Instance();
    if (bCompleteReward || !FriendRules::CanGift(*MgrData::Instance(), data.fb_id) || lobby == nullptr) {
        return;
    }
    // The answer may come after the entry is gone, so the callback holds a Ref and looks the entry
    // up again.
    lobby->CheckWifi([self = platform::Ref<PanelFriends_Item>(*this)](bool online) {
        PanelFriends_Item* live = self.get();
        if (live != nullptr && online) {
            live->CheckWifi_Success();
        }
    });
}

// The friend is recorded as gifted and saved at once. The giver is paid only for a delivered gift, and
// the gift service delivers nothing here, so no bullets come and no reward toast shows.
void PanelFriends_Item::CheckWifi_Success() {
    MgrData& friends = *MgrData::Instance();
    // Two presses before the first answer give two callbacks; the second stops here, so the friend
    // is recorded once.
    if (bCompleteReward || !FriendRules::CanGift(friends, data.fb_id)) {
        return;
    }
    bCompleteReward = true;
    ScreenLayout::Show(objBtnReward, false);
    ScreenLayout::Show(objBtnReward_Disable, true);
    friends.listFriendId_SendGift.push_back(data.fb_id);
    friends.SaveData_Friend();
    MgrNetwork::Instance()->SendGiftItem_Friend(data.uuid, std::string(FriendRules::kGiftItem),
                                                FriendRules::kGiftCount, FriendRules::kGiftExpiryDays,
                                                std::string(FriendRules::kGiftMessage));
    // Asked after the push above, so this gift is counted. Once the gifts are spent, other entries
    // may have to change too, hence the refresh of the panel.
    if (FriendRules::GiftsSpent(friends)) {
        if (PanelFriends* panel = panelFriends.get()) {
            panel->RefleshFriendData();
        }
    }
}
