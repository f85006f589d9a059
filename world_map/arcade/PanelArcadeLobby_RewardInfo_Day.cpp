/*
 * Registers the panel for the code that reports a granted daily reward, then applies that grant
 * and redraws the day's view.
 */
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"

#include <algorithm>
#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/world/World.h"
#include "world_map/arcade/ArcadeRewardState.h"

void PanelArcadeLobby_RewardInfo_Day::Awake() {
    instance_ = *this;
    IPanelArcadeLobby_RewardInfo_Day::slot.Fill(*this);
}

void PanelArcadeLobby_RewardInfo_Day::RecieveReward_Day() {
    World& world = *World::Instance();
    // A claim that is turned down here leaves the bonus, the toast and the view untouched.
    if (!ArcadeRewardState::Claim(world.arcadeInfo.stateReceiveDailyReward)) {
        return;
    }
    if (bDailyRewardExp) {
        int32_t& bonus = world.groupInfo.addRate_Exp;
        // The bonus stops at the cap: with a cap of 100000, 99950 plus 100 gives 100000, not
        // 100050.
        bonus = std::min(bonus + kExpBonus, kExpBonusCap);
        GameManager::Instance()->MiddleToast(std::string(kExpToast), false);
    }
    SetData_Daily();
}
