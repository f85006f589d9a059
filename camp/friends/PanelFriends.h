#pragma once

#include <array>
#include <string>
#include <vector>

#include "camp/friends/PanelFriends_Item.h"
#include "camp/friends/PanelFriends_RewardItem.h"
#include "camp/friends/PanelFriends_SpecialRewardItem.h"
#include "camp/rules/FriendRules.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The friends popup of the lobby, for a friend list that a social sign-in would fill into
// MgrData.listFriends (nothing in the game does): the daily gifts to friends, the six friend-count
// milestones, the special reward and the daily invitation. Nothing opens it yet; a sign-in flow would
// fill the list and call GetFriendsList. Its state lives in MgrData's friend records.
class PanelFriends : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "Camp/PanelFriends";
    static constexpr const char* kInvitedTerm = "Friend_03";

    platform::Ref<platform::GameObject> objLoginPage;
    platform::Ref<platform::GameObject> objNoneList;
    platform::Ref<platform::GameObject> objFriendList;
    platform::Ref<platform::GameObject> friendContents;
    // The template of a friend entry.
    std::string objPrefabFriend = PanelFriends_Item::kTemplate;
    platform::Ref<PanelFriends_SpecialRewardItem> specialReward;
    std::array<platform::Ref<PanelFriends_RewardItem>, FriendRules::kMilestones> rewardItems;
    std::vector<platform::Ref<PanelFriends_Item>> items;

    // Back to the sign-in page, the rewards reset.
    void SetData();
    void SetModeLogin();
    void GetFriendsList();
    void CheckFriendMission();
    void RefleshFriendData();
    // The sign-in is not here: only the spinner shows, and closes itself.
    void ClickFBLogin();
    void ClickInviteMsg();
    void ClickInvite() {}
    void CheckWifi_Success() {}
    void CheckWifi_Fail() {}
    // Saves the friend section and closes into the lobby.
    void ClosePanel();

private:
    void ClearEntries();
    void ShowPage(const platform::Ref<platform::GameObject>& page);
};
