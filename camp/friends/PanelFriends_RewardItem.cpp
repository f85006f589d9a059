/*
 * Runs one friend-count milestone from its progress text to the payment of its bullets. SetData
 * loads the need and the bullets from FriendRules, takes the number of friends from MgrData and
 * lets CheckMissionState_Friend choose the button. A press asks the lobby for a connection check,
 * and an online answer leads to CheckWifi_Success, which marks, pays and saves. InitData is the
 * reset look: locked, whatever the friends are.
 */
#include "camp/friends/PanelFriends_RewardItem.h"

#include <algorithm>
#include <string>

#include "camp/rules/FriendRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

constexpr const char* kClaimTerm = "강화 총알 {[value01]}개를 획득했습니다.";

}  // namespace

void PanelFriends_RewardItem::TakeTable(int32_t _id, bool _bComplete) {
    indexReward_Friend = _id;
    bComplete = _bComplete;
    // An id without a milestone leaves the need and the bullets as they were, which is 10 and 10
    // on a fresh item.
    if (const std::optional<FriendRules::Milestone> milestone = FriendRules::MilestoneOf(_id)) {
        totalCount = milestone->need;
        countBullet = milestone->bullets;
    }
}

void PanelFriends_RewardItem::WriteProgress() {
    if (platform::Text* text = textProcessInfo.get()) {
        text->text(std::to_string(count) + "/" + std::to_string(totalCount));
    }
}

void PanelFriends_RewardItem::InitData(int32_t _id, bool _bComplete) {
    TakeTable(_id, _bComplete);
    WriteProgress();
    ScreenLayout::Show(objButton_Disable, true);
    ScreenLayout::Show(objButton_Enable, false);
    ScreenLayout::Show(objButton_Finish, false);
}

void PanelFriends_RewardItem::SetData(int32_t _id, bool _bComplete) {
    TakeTable(_id, _bComplete);
    count = static_cast<int32_t>(MgrData::Instance()->listFriends.size());
    // With a need of 10, 12 friends count as 10 and 4 stay 4. A claimed milestone counts as full
    // even if the friend list has shrunk since.
    if (bComplete || count > totalCount) {
        count = totalCount;
    }
    if (platform::LocalizedText* friends = paramFriendCount.get()) {
        friends->SetParameterValue("count", std::to_string(totalCount));
    }
    if (platform::LocalizedText* bullets = paramBulletCount.get()) {
        bullets->SetParameterValue("bullet", std::to_string(countBullet));
    }
    CheckMissionState_Friend();
}

// Exactly one of the three buttons shows. With a need of 10 and no claim yet, 4 friends give the
// disabled one and 10 the enabled one; a claim gives the finished one at any count.
void PanelFriends_RewardItem::CheckMissionState_Friend() {
    const bool locked = !bComplete && count < totalCount;
    if (locked) {
        WriteProgress();
    }
    ScreenLayout::Show(objButton_Finish, bComplete);
    ScreenLayout::Show(objButton_Disable, locked);
    ScreenLayout::Show(objButton_Enable, !bComplete && !locked);
}

void PanelFriends_RewardItem::ClickReward() {
    LobbyController* lobby = LobbyController::Instance();
    if (bComplete || count < totalCount || lobby == nullptr) {
        return;
    }
    lobby->CheckWifi([self = platform::Ref<PanelFriends_RewardItem>(*this)](bool online) {
        PanelFriends_RewardItem* live = self.get();
        if (live != nullptr && online) {
            live->CheckWifi_Success();
        }
    });
}

// Marked first, then paid, then the world and the friend section saved.
void PanelFriends_RewardItem::CheckWifi_Success() {
    MgrData& friends = *MgrData::Instance();
    // Checked again because the press and the answer are apart: of two answers in a row, the
    // second finds the milestone claimed and pays nothing.
    if (bComplete || count < totalCount || FriendRules::Claimed(friends, indexReward_Friend)) {
        return;
    }
    FriendRules::MarkClaimed(friends, indexReward_Friend);
    bComplete = true;
    CheckMissionState_Friend();
    World& world = *World::Instance();
    world.CountBullet(world.CountBullet() + countBullet);
    GameManager::Instance()->MiddleToastWithVaule(kClaimTerm, std::to_string(countBullet), false);
    world.SaveData();
    friends.SaveData_Friend();
}
