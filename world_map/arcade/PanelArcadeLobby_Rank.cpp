/*
 * Fills the season texts and the player's own row through the static helpers of
 * PanelArcadeLobby_Left_Rank, then adds a row for each entry of the lobby's list.
 */
#include "world_map/arcade/PanelArcadeLobby_Rank.h"

#include "world_map/arcade/ArcadeRankRows.h"
#include "world_map/arcade/CtrArcadeLobby.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"

void PanelArcadeLobby_Rank::SetData() {
    PanelArcadeLobby_Left_Rank::ShowSeasonInfo(textSeasonRank.get(), textLeftTime.get());
    PanelArcadeLobby_Left_Rank::FillMine(myRankItem.get());
    platform::GameObject* rows = transformContent.get();
    const CtrArcadeLobby* lobby = CtrArcadeLobby::Instance();
    // The texts and the own row are already filled here, so a missing parent or lobby costs just
    // the list.
    if (rows == nullptr || lobby == nullptr) {
        return;
    }
    for (const RankItemInfo& entry : lobby->listRankInfo) {
        ArcadeRankRows::Add(rowTemplate, *rows, entry);
    }
}
