/*
 * Shows the outcome of a promotion and, on OK, brings the rest of the tab up to date. SetData
 * fills the popup and activates it, which leads to OnEnable; ClickOK passes the same survivor back
 * to the hub and to the promotion view.
 */
#include "camp/survivors/CampMgr_SurvivorUpgrade_Done.h"

#include <utility>

#include "camp/rules/ProgressionRules.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "title_lobby/lobby/MgrNewItems.h"

namespace camp {

void CampMgr_SurvivorUpgrade_Done::SetData(std::shared_ptr<PlayerInfo> info) {
    playerInfo = std::move(info);
    if (!playerInfo) {
        return;
    }
    if (CtrPlayerCard* card = playerCard.get()) {
        card->SetPlayerData(*playerInfo);
    }
    if (CtrPlayerCard_Info_Upgrade* block = playerCardInfo.get()) {
        // The grade has already been raised by now, so it is passed as it is, where the promotion
        // view passes grade + 1.
        block->SetAfterStarData(playerInfo->playerGrade);
    }
    gameObject().SetActive(true);
}

void CampMgr_SurvivorUpgrade_Done::OnEnable() {
    SoundManager::Instance()->PlayEffect("survivor_sfx_survivor_upgrade");
    if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void CampMgr_SurvivorUpgrade_Done::ClickOK() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    CampMgr_SurvivorMgr* hub = CampMgr_SurvivorMgr::Instance();
    if (hub != nullptr && playerInfo) {
        hub->UpdatePlayerInfo(playerInfo->index);
    }
    if (CampMgr_SurvivorUpgrade* view = panelUpgrade.get()) {
        // Refilling records the new grade in the view, which makes its button usable for another
        // promotion.
        view->SetData(playerInfo);
    }
    gameObject().SetActive(false);
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    if (tutorial.indexTutorial_Upgrade == ProgressionRules::kTutorialPromotionStep) {
        tutorial.ClearStepUpgrade();
    }
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_UpgradePlayer();
    }
    if (CampMgr_Survivor_SlotMgr* grid = hub != nullptr ? hub->slotMgr.get() : nullptr) {
        // The promotion spent shared stock, so the marks of the other survivors are checked again
        // too.
        grid->CheckPlayerUpgradeInfo();
    }
}

}  // namespace camp
