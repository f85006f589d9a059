/*
 * Switches the friends popup between its login, empty and list pages and fills it from MgrData.
 * SetData returns everything to the login page; GetFriendsList rebuilds the entries from
 * listFriends and then updates the rewards through CheckFriendMission, while RefleshFriendData
 * updates the entries already there. The references in items stand for the children of
 * friendContents, and both are cleared together. Closing the popup saves the friend data.
 */
#include "camp/friends/PanelFriends.h"

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/util/Prefs2.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

void SetLoading(bool on) {
    // With no lobby the call does nothing, so the popup's other steps still run.
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->SetLoading(on);
    }
}

}  // namespace

void PanelFriends::ClearEntries() {
    // The references go before the objects, so RefleshFriendData cannot reach an entry that is
    // being destroyed.
    items.clear();
    if (platform::GameObject* parent = friendContents.get()) {
        for (platform::GameObject* child : parent->children()) {
            platform::Object::Destroy(*child);
        }
    }
}

void PanelFriends::ShowPage(const platform::Ref<platform::GameObject>& page) {
    // Pages are matched by object, so the argument must be one of these three fields; another
    // object would hide them all.
    for (const platform::Ref<platform::GameObject>* each : {&objLoginPage, &objNoneList, &objFriendList}) {
        ScreenLayout::Show(*each, each->get() == page.get());
    }
}

void PanelFriends::SetData() {
    ClearEntries();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        if (PanelFriends_RewardItem* item = rewardItems[i].get()) {
            item->InitData(static_cast<int32_t>(i), false);
        }
    }
    if (PanelFriends_SpecialRewardItem* special = specialReward.get()) {
        special->InitData();
    }
    SetLoading(false);
    ShowPage(objLoginPage);
}

void PanelFriends::SetModeLogin() {
    ClearEntries();
    ShowPage(objLoginPage);
}

void PanelFriends::GetFriendsList() {
    SetLoading(false);
    const std::vector<FriendData>& friends = MgrData::Instance()->listFriends;
    if (friends.empty()) {
        ShowPage(objNoneList);
    } else {
        ShowPage(objFriendList);
        // Without this a second call would add the same friends again below the old entries.
        ClearEntries();
        if (platform::GameObject* parent = friendContents.get()) {
            for (const FriendData& data : friends) {
                platform::GameObject* copy = platform::Object::Instantiate(objPrefabFriend, parent);
                PanelFriends_Item* item = copy != nullptr ? copy->GetComponent<PanelFriends_Item>() : nullptr;
                if (item == nullptr) {
                    continue;
                }
                copy->transform().localPosition({0.f, 0.f, 0.f});
                copy->transform().localScale({1.f, 1.f, 1.f});
                copy->transform().localEulerZ(0.f);
                // The entry gets its panel and its data before it is switched on, so it does not
                // appear unfilled.
                item->panelFriends = *this;
                item->SetData(data);
                copy->SetActive(true);
                items.emplace_back(*item);
            }
        }
    }
    // Runs for an empty list too, so the rewards follow the data whichever page is shown.
    CheckFriendMission();
}

void PanelFriends::CheckFriendMission() {
    const MgrData& data = *MgrData::Instance();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        if (PanelFriends_RewardItem* item = rewardItems[i].get()) {
            const int32_t index = static_cast<int32_t>(i);
            item->SetData(index, FriendRules::Claimed(data, index));
        }
    }
    if (PanelFriends_SpecialRewardItem* special = specialReward.get()) {
        if (data.stateSpecialReward == 1) {
            // Hidden instead of filled, because FriendsLayout builds no finished look for this
            // reward.
            special->gameObject().SetActive(false);
        } else {
            special->SetData(false);
        }
    }
}

void PanelFriends::RefleshFriendData() {
    for (const platform::Ref<PanelFriends_Item>& item : items) {
        // A reference whose entry is gone gives null and is skipped.
        if (PanelFriends_Item* live = item.get()) {
            live->RefleshData();
        }
    }
}

void PanelFriends::ClickFBLogin() {
    SetLoading(true);
}

void PanelFriends::ClickInviteMsg() {
    if (Prefs2::GetBool(FriendRules::kInviteKey)) {
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(kInvitedTerm),
                                             false);
        return;
    }
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->CheckWifi([](bool /*online*/) {});
    }
}

void PanelFriends::ClosePanel() {
    // Saved first and outside the lobby test, so the data is kept even when there is no lobby to
    // close the panel.
    MgrData::Instance()->SaveData_Friend();
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanel(&gameObject());
    }
}
