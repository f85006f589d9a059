#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"

#include <algorithm>
#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeRewardState.h"

void PanelArcadeLobby_RewardInfo_Day::Awake() {
    instance_ = *this;
    IPanelArcadeLobby_RewardInfo_Day::slot.Fill(*this);
}

void PanelArcadeLobby_RewardInfo_Day::SetData_Daily() {
    World& world = *World::Instance();
    ArcadeInfo& arcade = world.arcadeInfo;
    switch (arcade.stateReceiveDailyReward) {
        case ArcadeRewardState::kNotEarned:
            ScreenLayout::Show(objProcessDailyReward, true);
            ScreenLayout::Show(objCompleteDailyReward, false);
            ScreenLayout::Show(objDailyRewardInfo, true);
            if (platform::Text* count = textCountPlay.get()) {
                count->text(std::to_string(arcade.countPlay) + "/" + std::to_string(kPlaysPerDay));
            }
            ScreenLayout::Show(objEnableButton_DailyReward, false);
            break;
        case ArcadeRewardState::kClaimable:
            ScreenLayout::Show(objProcessDailyReward, true);
            ScreenLayout::Show(objCompleteDailyReward, false);
            ScreenLayout::Show(objDailyRewardInfo, false);
            ScreenLayout::Show(objEnableButton_DailyReward, true);
            arcade.countPlay = kPlaysPerDay;
            break;
        case ArcadeRewardState::kClaimed:
            ScreenLayout::Show(objProcessDailyReward, false);
            ScreenLayout::Show(objCompleteDailyReward, true);
            break;
        default:
            break;
    }
    bDailyRewardExp = world.groupInfo.addRate_Exp < kExpBonusCap;
    ScreenLayout::Show(objDailyReward_Exp, bDailyRewardExp);
    ScreenLayout::Show(objDailyReward_Bullet, !bDailyRewardExp);
}

void PanelArcadeLobby_RewardInfo_Day::ClickReward_Daily() {
    ArcadeRewardState::Disable(objEnableButton_DailyReward);
    MgrNetwork::Instance()->SendData_Reward_Day();
}

void PanelArcadeLobby_RewardInfo_Day::RecieveReward_Day() {
    World& world = *World::Instance();
    if (!ArcadeRewardState::Claim(world.arcadeInfo.stateReceiveDailyReward)) {
        return;
    }
    if (bDailyRewardExp) {
        int32_t& bonus = world.groupInfo.addRate_Exp;
        bonus = std::min(bonus + kExpBonus, kExpBonusCap);
        GameManager::Instance()->MiddleToast(std::string(kExpToast), false);
    }
    SetData_Daily();
}
