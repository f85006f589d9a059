/*
 * Spreads a survivor change over the tab's parts, skipping those whose reference is dead.
 * UpdatePlayerInfo without an index syncs the whole grid and does not itself refill the detail
 * card; with an index it updates a single slot and puts the card on that survivor.
 */
#include "camp/survivors/CampMgr_SurvivorMgr.h"

#include "game_state/world/World.h"

namespace camp {

CampMgr_SurvivorMgr* CampMgr_SurvivorMgr::Instance() {
    // The cast gives null when there is no base instance or it is of another type.
    return dynamic_cast<CampMgr_SurvivorMgr*>(::CampMgr_SurvivorMgr::Instance());
}

void CampMgr_SurvivorMgr::UpdatePlayerInfo() {
    UpdateSurvivorCount();
    if (CampMgr_Survivor_SlotMgr* grid = slotMgr.get()) {
        grid->SyncSlotsWithData();
    }
    UpdateResourceInfo();
}

void CampMgr_SurvivorMgr::UpdatePlayerInfo(int32_t index) {
    UpdateSurvivorCount();
    if (CampMgr_Survivor_SlotMgr* grid = slotMgr.get()) {
        grid->UpdatePlayerInfo(index);
    }
    ShowSurvivor(index);
    UpdateResourceInfo();
}

void CampMgr_SurvivorMgr::ShowSurvivor(int32_t index) {
    const auto& list = World::Instance()->listPlayer;
    CampMgr_SurvivorDetail* card = playerDetail.get();
    // An index outside the list leaves the card on the survivor it had.
    if (card != nullptr && index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        card->SetPlayerData(list[static_cast<std::size_t>(index)]);
    }
}

void CampMgr_SurvivorMgr::UpdateSurvivorCount() {
    if (CtrCampTopbar* bar = topBar.get()) {
        bar->UpdateSurvivorCountInfo();
    }
}

void CampMgr_SurvivorMgr::UpdateResourceInfo() {
    if (CampMgr_SurvivorResourceInfo* summary = resourceInfo.get()) {
        summary->UpdateResourceInfo();
    }
}

}  // namespace camp
