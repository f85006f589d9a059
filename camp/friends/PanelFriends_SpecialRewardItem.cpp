/*
 * Counts down the window of the special reward and hands out its survivor. Awake and SetData take
 * the end of the window from MgrTime, and Update rewrites the countdown until Ended turns true. A
 * press passes the lobby's connection check to CheckWifi_Success, which decides on fresh values.
 * bComplete stops the countdown and the claim in this object, while stateSpecialReward in MgrData
 * is the record that gets saved.
 */
#include "camp/friends/PanelFriends_SpecialRewardItem.h"

#include <vector>

#include "camp/rules/FriendRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

constexpr const char* kNoTime = "00:00:00";

std::string Term(const char* term) {
    return platform::Localization::Current().Translate(term);
}

void WriteText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}

}  // namespace

void PanelFriends_SpecialRewardItem::Awake() {
    startTime = MgrTime::Instance()->startDate_friend_reward;
    WriteText(textProcessInfo, kNoTime);
    bComplete = Ended();
}

bool PanelFriends_SpecialRewardItem::Ended() const {
    // With no end known, the first test answers and the subtraction is never reached. At the exact
    // end the difference is 0 and the window is still open; one tick later it is over.
    return !startTime || (*startTime - platform::Time::Now()).Ticks() < 0;
}

void PanelFriends_SpecialRewardItem::WriteCountdown() {
    const std::string text =
        startTime ? FriendRules::Countdown(*startTime - platform::Time::Now()) : std::string(kNoTime);
    // Cut from the end of the text, so the hours may have any number of digits: "71:05:09" gives
    // 71, 05 and 09, and "100:05:09" gives 100, 05 and 09. The text has to end in minutes and
    // seconds of two digits each.
    _hour = text.substr(0, text.size() - 6);
    _min = text.substr(text.size() - 5, 2);
    _sec = text.substr(text.size() - 2);
    WriteText(textProcessInfo, text);
}

void PanelFriends_SpecialRewardItem::InitData() {
    ScreenLayout::Show(objButton_Disable, true);
    ScreenLayout::Show(objButton_Enable, false);
    WriteText(textProcessInfo, kNoTime);
}

void PanelFriends_SpecialRewardItem::SetData(bool /*_bComplete*/) {
    count = static_cast<int32_t>(MgrData::Instance()->listFriends.size());
    startTime = MgrTime::Instance()->startDate_friend_reward;
    WriteCountdown();
    // Only ever set here, not cleared, so a reward claimed earlier in this object stays claimed
    // when the data is set again.
    if (Ended()) {
        bComplete = true;
    }
    CheckMissionState_Friend();
}

void PanelFriends_SpecialRewardItem::CheckMissionState_Friend() {
    if (bComplete) {
        Hide();
        return;
    }
    const bool locked = count < totalCount;
    ScreenLayout::Show(objButton_Disable, locked);
    ScreenLayout::Show(objButton_Enable, !locked);
}

void PanelFriends_SpecialRewardItem::Update() {
    if (bComplete) {
        return;
    }
    if (Ended()) {
        Expire();
        return;
    }
    WriteCountdown();
}

void PanelFriends_SpecialRewardItem::Expire() {
    bComplete = true;
    // The same value that a claim writes, so an expired reward is refused by CheckWifi_Success
    // just like a claimed one.
    MgrData::Instance()->stateSpecialReward = 1;
}

void PanelFriends_SpecialRewardItem::Hide() {
    gameObject().SetActive(false);
}

void PanelFriends_SpecialRewardItem::ClickReward() {
    LobbyController* lobby = LobbyController::Instance();
    // The friend count is not tested here, unlike on the milestones: a press with too few friends
    // goes on to CheckWifi_Success, which answers it with a toast.
    if (bComplete || lobby == nullptr) {
        return;
    }
    lobby->CheckWifi([self = platform::Ref<PanelFriends_SpecialRewardItem>(*this)](bool online) {
        PanelFriends_SpecialRewardItem* live = self.get();
        if (live != nullptr && online) {
            live->CheckWifi_Success();
        }
    });
}

// The count and the window are checked again, as they stand when the connection check answers. The
// reward is marked taken first, then the survivor joins (which saves the world), then the friend section
// is saved.
void PanelFriends_SpecialRewardItem::CheckWifi_Success() {
    MgrData& friends = *MgrData::Instance();
    if (bComplete || friends.stateSpecialReward != 0) {
        return;
    }
    count = static_cast<int32_t>(friends.listFriends.size());
    // The window can close between the press and the answer. Expire changes only the state in
    // memory, so the save follows here.
    if (Ended()) {
        Expire();
        Hide();
        friends.SaveData_Friend();
        return;
    }
    if (count < totalCount) {
        GameManager::Instance()->MiddleToast(Term(kNotEnoughTerm), false);
        return;
    }
    const std::vector<int32_t> ids = FriendRules::SpecialCandidates();
    // Returns before anything is marked, so the reward stays claimable when there is no candidate.
    // The pick below also needs at least one id to index.
    if (ids.empty()) {
        return;
    }
    const int32_t pick = platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(ids.size()));
    friends.stateSpecialReward = 1;
    bComplete = true;
    Hide();
    World& world = *World::Instance();
    world.AddNewPlayer(ids[static_cast<std::size_t>(pick)], FriendRules::kSpecialTier,
                       FriendRules::kSpecialGrade);
    GameManager::Instance()->MiddleToast(Term(kRecruitedTerm), false);
    world.SaveData();
    friends.SaveData_Friend();
}
