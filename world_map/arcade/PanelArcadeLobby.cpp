/*
 * Refreshes its child panels from one call, skipping those that are absent, and opens the best
 * records in its own place.
 */
#include "world_map/arcade/PanelArcadeLobby.h"

#include "game_state/missions/MgrMission.h"
#include "game_state/world/World.h"
#include "world_map/arcade/ArcadeLobbyPanels.h"
#include "world_map/arcade/CtrArcadeLobbyUI.h"
#include "world_map/arcade/PanelArcadeLobby_Best.h"

void PanelArcadeLobby::SetData() {
    if (PanelArcadeLobby_Rank* rank = panelRank.get()) {
        rank->SetData();
    }
    if (PanelArcadeLobby_RewardInfo* reward = panelReward.get()) {
        reward->SetData_Season();
        reward->SetData_Daily();
    }
    if (PanelArcadeLobby_PlayInfo* play = panelPlay.get()) {
        play->SetData();
    }
    if (PanelArcadeLobby_WeaponInfo* weapon = panelWeapon.get()) {
        weapon->SetData();
    }
    // Reports the group's running total, not an increase, so repeated refreshes send the same
    // value until another run is counted.
    MgrMission::Report(kArcadePlayMission, World::Instance()->groupInfo.totalCount_PlayArcadeMode);
}

void PanelArcadeLobby::ClickLobby() {
    CtrArcadeLobbyUI::GoHome();
}

void PanelArcadeLobby::ClickArcadeBest() {
    platform::GameObject* parent = panels.get();
    platform::GameObject* best =
        parent != nullptr ? ArcadeLobbyPanels::Open(PanelArcadeLobby_Best::kTemplate, *parent) : nullptr;
    // If the template cannot be opened this panel stays visible, so the player is not left without
    // a view.
    if (best == nullptr) {
        return;
    }
    if (PanelArcadeLobby_Best* records = best->GetComponent<PanelArcadeLobby_Best>()) {
        // The best records get this panel's object so that their ClickClose can show it again.
        records->objPrevPanel = gameObject();
    }
    gameObject().SetActive(false);
}
