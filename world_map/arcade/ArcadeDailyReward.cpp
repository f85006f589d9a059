/*
 * Switches the daily reward's views by the state held in the world's shared arcade record, and
 * sends the claim. ClaimDaily writes nothing to that record itself, so the claimed view appears
 * only when ShowDaily runs after the state has changed.
 */
#include "world_map/arcade/ArcadeDailyReward.h"

#include <string>

#include "game_state/network/MgrNetwork.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeRewardState.h"

void ArcadeDailyReward::ShowDaily(int32_t playsPerDay) {
    World& world = *World::Instance();
    ArcadeInfo& arcade = world.arcadeInfo;
    switch (arcade.stateReceiveDailyReward) {
        case ArcadeRewardState::kNotEarned:
            ScreenLayout::Show(objProcessDailyReward, true);
            ScreenLayout::Show(objCompleteDailyReward, false);
            ScreenLayout::Show(objDailyRewardInfo, true);
            if (platform::Text* count = textCountPlay.get()) {
                // With 3 plays against a target of 5 this reads "3/5".
                count->text(std::to_string(arcade.countPlay) + "/" + std::to_string(playsPerDay));
            }
            ScreenLayout::Show(objEnableButton_DailyReward, false);
            break;
        case ArcadeRewardState::kClaimable:
            ScreenLayout::Show(objProcessDailyReward, true);
            ScreenLayout::Show(objCompleteDailyReward, false);
            ScreenLayout::Show(objDailyRewardInfo, false);
            ScreenLayout::Show(objEnableButton_DailyReward, true);
            arcade.countPlay = playsPerDay;
            break;
        case ArcadeRewardState::kClaimed:
            // The counter and the claim button are not touched here: they are built as children of
            // this object and vanish with it.
            ScreenLayout::Show(objProcessDailyReward, false);
            ScreenLayout::Show(objCompleteDailyReward, true);
            break;
        default:
            break;
    }
    // Exactly one picture shows: a bonus of 99999 still gives the experience one, 100000 the
    // bullet one.
    bDailyRewardExp = world.groupInfo.addRate_Exp < kExpBonusCap;
    ScreenLayout::Show(objDailyReward_Exp, bDailyRewardExp);
    ScreenLayout::Show(objDailyReward_Bullet, !bDailyRewardExp);
}

void ArcadeDailyReward::ClaimDaily() {
    ArcadeRewardState::Disable(objEnableButton_DailyReward);
    MgrNetwork::Instance()->SendData_Reward_Day();
}
