/*
 * Shows the season reward's state and bullets, passes the claim on to ArcadeRewardState and opens
 * the season help.
 */
#include "world_map/arcade/PanelArcadeLobby_RewardInfo.h"

#include "game_state/world/World.h"
#include "platform/text/NumberText.h"
#include "world_map/arcade/ArcadeLobbyPanels.h"
#include "world_map/arcade/ArcadeRewardState.h"

void PanelArcadeLobby_RewardInfo::SetData_Season() {
    // When ShowSeason returns false the bullet text keeps what it had; otherwise it is worked out
    // from the rank in the arcade record.
    if (!ArcadeRewardState::ShowSeason(objEnableButton_SeasonReward, objDisableButton_SeasonReward)) {
        return;
    }
    if (platform::Text* bullets = textCountBullet_Season.get()) {
        const int32_t count = ArcadeRewardState::SeasonRewardBullets(World::Instance()->arcadeInfo.rank);
        bullets->text(platform::NumberText::Format(count, platform::NumberText::Pattern::N0));
    }
}

void PanelArcadeLobby_RewardInfo::ClickReward_Season() {
    ArcadeRewardState::ClaimSeason(objEnableButton_SeasonReward);
}

void PanelArcadeLobby_RewardInfo::ClickSeasonRewardInfo() {
    // The help is opened under this panel's parent, so a panel at the root opens nothing.
    if (platform::GameObject* parent = gameObject().parent()) {
        ArcadeLobbyPanels::Open(kSeasonHelp, *parent);
    }
}
