/*
 * Draws the season reward's buttons, sends the claim and opens or closes the explanation. A click
 * just asks for the reward; the view changes later, when RecieveReward_Season is called through
 * the interface slot filled in Awake.
 */
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Season.h"

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeRewardState.h"

void PanelArcadeLobby_RewardInfo_Season::Awake() {
    instance_ = *this;
    // The slot lets callers reach this panel through its interface, without knowing the class.
    IPanelArcadeLobby_RewardInfo_Season::slot.Fill(*this);
}

void PanelArcadeLobby_RewardInfo_Season::SetData_Season() {
    ArcadeRewardState::ShowSeason(objEnableButton_SeasonReward, objDisableButton_SeasonReward);
}

void PanelArcadeLobby_RewardInfo_Season::ClickReward_Season() {
    SoundManager::Instance()->PlayEffect("common_btn_action");
    ArcadeRewardState::ClaimSeason(objEnableButton_SeasonReward);
}

void PanelArcadeLobby_RewardInfo_Season::RecieveReward_Season() {
    // The buttons are redrawn after Claim has accepted the grant, so they follow the state it
    // leaves; a refused one changes nothing here.
    if (!ArcadeRewardState::Claim(World::Instance()->arcadeInfo.stateReceiveSeasonReward)) {
        return;
    }
    SetData_Season();
}

void PanelArcadeLobby_RewardInfo_Season::ClickSeasonRewardInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (platform::GameObject* panel = panelReward.get()) {
        panel->SetActive(true);
        if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
            // The opened panel also joins the shared popup list, if there is a popup manager.
            popups->objPopups().emplace_back(*panel);
        }
    }
}

void PanelArcadeLobby_RewardInfo_Season::ClickCloseSeasonRewardInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    ScreenLayout::Show(panelReward, false);
}
