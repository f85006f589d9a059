/*
 * Applies the season reward's state from the shared arcade record to the claim buttons, sends the
 * claim, and works out the payout by rank.
 */
#include "world_map/arcade/ArcadeRewardState.h"

#include "game_state/network/MgrNetwork.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"

bool ArcadeRewardState::ShowSeason(const platform::Ref<platform::GameObject>& claim,
                                   const platform::Ref<platform::GameObject>& greyed) {
    const bool claimable = World::Instance()->arcadeInfo.stateReceiveSeasonReward == kClaimable;
    ScreenLayout::Show(claim, claimable);
    ScreenLayout::Show(greyed, !claimable);
    return claimable;
}

void ArcadeRewardState::ClaimSeason(const platform::Ref<platform::GameObject>& claim) {
    // Disabled before sending, so a second press cannot send the claim again while the reply is
    // awaited.
    Disable(claim);
    MgrNetwork::Instance()->SendData_Reward_Season();
}

// The first matching bound wins, so the order of the checks matters: rank 3 pays 3000, 4 pays
// 2000, 11 pays 1000 and 101 pays 100.
int32_t ArcadeRewardState::SeasonRewardBullets(int32_t rank) {
    if (rank <= 0) {
        return 700;
    }
    if (rank == 1) {
        return 10000;
    }
    if (rank == 2) {
        return 5000;
    }
    if (rank == 3) {
        return 3000;
    }
    if (rank <= 10) {
        return 2000;
    }
    return rank <= 100 ? 1000 : 100;
}
