/*
 * Pays out one star chest of the stage list. ClickReward claims it from the panel's map record,
 * and only a returned grant leads on to payment, toast, redraw, saving and red dots. The redraw
 * goes through the panel's SetData, which calls back into SetMode here.
 */
#include "world_map/stage/CtrStageRewardItem.h"

#include <optional>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/world/World.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "world_map/map/MapPanel.h"
#include "world_map/rules/MapRules.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/stage/CtrStagePanel.h"

namespace {

// Adds the amount to one of three item counts by grade; a grade other than 1 or 2 goes to the
// third.
void Pay(World& world, const MapRules::ChestGrant& grant) {
    switch (grant.grade) {
        case 1:
            world.CountUpgradeItem01(world.CountUpgradeItem01() + grant.amount);
            return;
        case 2:
            world.CountUpgradeItem02(world.CountUpgradeItem02() + grant.amount);
            return;
        default:
            world.CountUpgradeItem03(world.CountUpgradeItem03() + grant.amount);
            return;
    }
}

}  // namespace

void CtrStageRewardItem::Awake() {
    SortieUi::Bind(button, *this, &CtrStageRewardItem::ClickReward);
}

void CtrStageRewardItem::SetMode(int32_t state) {
    for (std::size_t k = 0; k < objModes.size(); ++k) {
        // The state is the index of the object to show: state 1 shows objModes[1] alone, and a
        // state outside the list hides them all.
        SortieUi::Show(objModes[k], static_cast<int32_t>(k) == state);
    }
    if (platform::CanvasGroup* icon = canvasGroupIcon.get()) {
        icon->alpha(state == MapItemInfo::kChestClaimable ? 1.f : 0.5f);
    }
}

void CtrStageRewardItem::ClickReward() {
    CtrStagePanel* panel = panelStage.get();
    if (panel == nullptr || panel->mapInfo == nullptr) {
        return;
    }
    // currentLevel was set by the panel's last listing, so the claim is for the difficulty on
    // show.
    const std::optional<MapRules::ChestGrant> grant =
        MapRules::ClaimChest(*panel->mapInfo, currentLevel, indexReward);
    if (!grant) {
        return;
    }
    SortieUi::Play(SortieUi::kOpen);
    World& world = *World::Instance();
    Pay(world, *grant);
    GameManager::Instance()->MiddleToastWithVaule(std::string(grant->toast), std::to_string(grant->amount),
                                                  false);
    MgrData& data = *MgrData::Instance();
    data.mapInfo = panel->mapInfo;
    // Held in a local because SetData puts a newly fetched record into panel->mapInfo, and the red
    // dots need the id afterwards.
    const int32_t mapID = panel->mapInfo->mapID;
    panel->SetData(mapID);
    // The claim concerns the map record and the payment the World, so both are saved.
    data.SaveData_Map();
    world.SaveData();
    if (auto* map = dynamic_cast<MapPanel*>(CtrMapPanel::Instance())) {
        map->UpdateStageRedDot(mapID);
        map->UpdateAllStageIconRedDots();
    }
}
