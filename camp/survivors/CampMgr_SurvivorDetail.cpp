/*
 * Keeps the shown survivor's record and passes it to the figure area, the detail sub-tab and the
 * skill list, skipping a part whose reference is dead. SetPlayerData swaps the record and refills
 * at once; UpdatePlayerData refills from the record already held.
 */
#include "camp/survivors/CampMgr_SurvivorDetail.h"

#include <utility>

#include "game_state/records/PlayerInfo.h"

namespace camp {

void CampMgr_SurvivorDetail::SetPlayerData(std::shared_ptr<PlayerInfo> info) {
    playerInfo = std::move(info);
    UpdatePlayerData();
}

void CampMgr_SurvivorDetail::UpdatePlayerData() {
    if (!playerInfo) {
        return;
    }
    if (CampMgr_SurvivorDetail_Player* figure = playerDetail.get()) {
        figure->SetPlayerData(*playerInfo);
    }
    if (CampMgr_SurvivorDetail_Info* detail = playerDetailInfo.get()) {
        detail->SetPlayerData(playerInfo);
    }
    if (CtrPlayerDetail_Skill* skills = playerDetailSkill.get()) {
        skills->SetPlayerInfo(*playerInfo);
    }
}

}  // namespace camp
