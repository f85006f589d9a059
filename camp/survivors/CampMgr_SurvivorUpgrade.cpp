/*
 * Fills the promotion view for one survivor and carries out the promotion when its button is
 * pressed. SetData paints both sides, works out the price and records the grade in filledGrade_;
 * ClickUpgrade goes ahead only while that record still matches the survivor, and clears it before
 * anything is paid. The view therefore stays spent until SetData runs again, which the result
 * popup does on OK. The handlers of the info popup stand apart from this flow and share only the
 * tweens they run on the same widgets.
 */
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"

#include <string>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ProgressionRules.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/CampManageSurvivor.h"
#include "camp/survivors/SurvivorAnalytics.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;
using R = ProgressionRules;

int32_t TutorialUpgradeStep() {
    return MgrTutorial::Instance()->indexTutorial_Upgrade;
}

}  // namespace

void CampMgr_SurvivorUpgrade::SetData(std::shared_ptr<PlayerInfo> info) {
    playerInfo = std::move(info);
    // Cleared ahead of the early returns, so a null survivor or one at the top grade leaves
    // nothing that ClickUpgrade could promote.
    filledGrade_ = -1;
    if (!playerInfo) {
        return;
    }
    PlayerInfo& shown = *playerInfo;
    // Must come before the button is set: filling the materials in here is what updates
    // bEnableUpgrade, which is read further down.
    FillCards(shown);
    cost = R::PromotionCost(shown.playerTier, TutorialUpgradeStep());
    PanelText::Write(textCost, std::to_string(cost));
    PanelText::Write(textCost_Disable, std::to_string(cost));
    if (shown.playerGrade >= R::kTopGrade) {
        SetButton(false);
        if (CampManageSurvivor* tab = survivorTab.get()) {
            tab->ClickBackSuvivor();
        }
        return;
    }
    filledGrade_ = shown.playerGrade;
    const CampMgr_SurvivorUpgrade_Resource* materials =
        beforePlayer.alive() ? beforePlayer->playerResourceInfo.get() : nullptr;
    const bool covered = materials != nullptr && materials->bEnableUpgrade;
    SetButton(covered && World::Instance()->CountBullet() >= cost);
}

void CampMgr_SurvivorUpgrade::FillCards(PlayerInfo& info) {
    if (CampMgr_SurvivorUpgrade_Before* before = beforePlayer.get()) {
        if (CtrPlayerCard* card = before->playerCard.get()) {
            card->SetPlayerData(info);
        }
        if (CtrPlayerCard_Info_Upgrade* block = before->playerCardInfo.get()) {
            block->SetStarData(info.playerGrade);
        }
        if (CampMgr_SurvivorUpgrade_Resource* materials = before->playerResourceInfo.get()) {
            materials->SetPlayerData(playerInfo);
        }
    }
    if (CampMgr_SurvivorUpgrade_After* after = afterPlayer.get()) {
        if (CtrPlayerCard* card = after->playerCard.get()) {
            card->SetPlayerData(info);
        }
        if (CtrPlayerCard_Info_Upgrade* block = after->playerCardInfo.get()) {
            block->SetAfterStarData(info.playerGrade + 1);
        }
        for (std::size_t k = 0; k < after->objStars.size(); ++k) {
            // A grade shows one star more than its number. For a survivor of grade 1 the block
            // above gets 2, and k < 3 shows stars 0, 1 and 2.
            L::Show(after->objStars[k], static_cast<int32_t>(k) < info.playerGrade + 2);
        }
    }
}

void CampMgr_SurvivorUpgrade::SetButton(bool pressable) {
    if (platform::Button* button = btnUpgrade.get()) {
        button->interactable(pressable);
    }
    L::Show(objUpgradeDisable, !pressable);
}

// Holding the shared record keeps it alive but does not prove that the survivor is still owned, so
// the world is asked at each press.
PlayerInfo* CampMgr_SurvivorUpgrade::Shown() const {
    return SurvivorActions::Owned(*World::Instance(), playerInfo);
}

// Decides from the live world rather than from the button's state, because bullets, stock and
// grade can all change after the view was filled. A spent view fails the first test, as its
// filledGrade_ is -1.
bool CampMgr_SurvivorUpgrade::MayPromote(const PlayerInfo& info) const {
    if (info.playerGrade != filledGrade_ || info.playerGrade >= R::kTopGrade) {
        return false;
    }
    const World& world = *World::Instance();
    if (world.CountBullet() < cost) {
        return false;
    }
    // The tutorial's promotion goes ahead with what materials there are, so the tutorial cannot stall.
    if (TutorialUpgradeStep() == R::kTutorialPromotionStep) {
        return true;
    }
    // A missing recipe refuses the promotion instead of making it free of materials.
    const auto recipe = R::Recipe(info.playerTier, info.playerGrade, info.playerWeaponType);
    return recipe.has_value() && R::Covers(world, *recipe);
}

void CampMgr_SurvivorUpgrade::ClickUpgrade() {
    PlayerInfo* info = Shown();
    if (info == nullptr || !MayPromote(*info)) {
        return;
    }
    // Spent before any payment, so a second press fails in MayPromote until the view is filled
    // again.
    filledGrade_ = -1;
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Kept from before SetPlayerUpgrade, because the log entry needs the tier on both sides of the
    // promotion.
    const int32_t fromTier = info->playerTier;
    World& world = *World::Instance();
    world.CountBullet(world.CountBullet() - cost);
    if (beforePlayer.alive() && beforePlayer->playerResourceInfo.alive()) {
        beforePlayer->playerResourceInfo->DeleteItems();
    }
    info->SetPlayerUpgrade();
    SurvivorAnalytics::Log("upgrade_player_tier", {{"player_id", info->uniqueID},
                                                   {"from_tier", fromTier},
                                                   {"to_tier", info->playerTier},
                                                   {"cost", cost}});
    // Saved after the bullets, the materials and the grade have all changed, so that one save
    // holds the payment together with what it bought.
    world.SaveData();
    if (CampMgr_SurvivorUpgrade_Done* result = panelPopupUpgradeResult.get()) {
        result->SetData(playerInfo);
    }
}

void CampMgr_SurvivorUpgrade::ClickOpenInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    platform::CanvasGroup* popup = popupInfo.get();
    if (popup == nullptr) {
        return;
    }
    popup->gameObject().SetActive(true);
    if (platform::GameObject* bar = popupInfoTopbar.get()) {
        // Ends a slide still running from a close, which would otherwise pull the bar towards the
        // other position at the same time.
        platform::Tween::Kill(bar->transform());
        platform::TransformTween::AnchorMoveY(bar->transform(), kInfoBarOpenY, kInfoOpenSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    // A close fade left running would fight this one over the alpha, and its completion would
    // deactivate the popup just opened.
    platform::Tween::Kill(*popup);
    platform::WidgetTween::Fade(*popup, 1.f, kInfoFadeSeconds).SetEase(platform::Ease::OutFlash);
}

void CampMgr_SurvivorUpgrade::ClickCloseInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    platform::CanvasGroup* popup = popupInfo.get();
    if (popup == nullptr) {
        return;
    }
    if (platform::GameObject* bar = popupInfoTopbar.get()) {
        platform::Tween::Kill(bar->transform());
        platform::TransformTween::AnchorMoveY(bar->transform(), kInfoBarClosedY, kInfoFadeSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    platform::Tween::Kill(*popup);
    // The popup is deactivated only when the fade completes; doing it at once would cut the
    // animation off. The callback holds a Ref and looks it up again, since the popup may be gone
    // by then.
    platform::WidgetTween::Fade(*popup, 0.f, kInfoFadeSeconds)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([popupRef = popupInfo] {
            if (platform::CanvasGroup* live = popupRef.get()) {
                live->gameObject().SetActive(false);
            }
        });
}

}  // namespace camp
