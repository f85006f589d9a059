/*
 * Shows one candidate of the search and plays its reveal. A fresh roll only fills the card and
 * price and waits for the panel to call SearchPlayer in its turn, while a stored candidate is
 * filled, switched on and revealed in one go. In both cases bBulletMode has to be set beforehand,
 * since the price depends on it. The slot keeps its own copy of the candidate, which a tap hands
 * to the stats popup.
 */
#include "camp/recruit/PanelSearchSlot.h"

#include <string>

#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "camp/recruit/RecruitView.h"
#include "camp/rules/RecruitRules.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/Constants.h"
#include "platform/tasks/Wait.h"

namespace camp {

namespace {

constexpr int32_t kFrameTier = 4;
constexpr int32_t kLegendTier = 5;

}  // namespace

void PanelSearchSlot::OnDisable() {
    StopAllCoroutines();
}

void PanelSearchSlot::ClickPlayerItem() {
    PanelSearch* panel = panelSearch.get();
    PanelSearch_PlayerInfo* popup = panel != nullptr ? panel->panelDetailInfo.get() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->SetData(playerInfo, cost, bBulletMode, indexItem);
}

void PanelSearchSlot::SetNewPlayerData(int32_t newId, int32_t newGrade, int32_t newTier,
                                       int32_t stateBullet) {
    id = newId;
    grade = newGrade;
    tier = newTier;
    // Candidate is given no grade, so the grade is set afterwards and before the card is drawn.
    playerInfo = RecruitRules::Candidate(newId, newTier, stateBullet == 1);
    playerInfo.playerGrade = newGrade;
    ShowCandidate();
}

void PanelSearchSlot::SetPlayerData(const PlayerInfo& candidate) {
    playerInfo = candidate;
    id = candidate.playerID;
    grade = candidate.playerGrade;
    tier = candidate.playerTier;
    // The skill list is built on the slot's copy, before the card reads it.
    playerInfo.SetSkillList();
    ShowCandidate();
    // Has to come before SearchPlayer, which ignores an inactive slot.
    gameObject().SetActive(true);
    SearchPlayer();
}

void PanelSearchSlot::ShowCandidate() {
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerData(playerInfo);
    }
    WritePrice();
}

void PanelSearchSlot::WritePrice() {
    // The returned price is kept because a tap passes it on as the amount to charge.
    cost = RecruitView::WritePrice(bBulletMode, tier, textCost, objCap, objBullet);
}

void PanelSearchSlot::Reset() {
    HideFlashes();
    RecruitView::Show(slots, false);
    RecruitView::Show(legendFx, false);
    if (platform::Image* frame = legendFrame.get()) {
        frame->gameObject().SetActive(false);
    }
}

void PanelSearchSlot::HideFlashes() {
    for (const platform::Ref<platform::GameObject>& fx : fxFirst) {
        RecruitView::Show(fx, false);
    }
}

void PanelSearchSlot::SearchPlayer() {
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(RevealCo());
    }
}

platform::Routine PanelSearchSlot::RevealCo() {
    // Flashes are stored from tier 1 upwards, so tier 3 uses entry 2. A tier with no entry leaves
    // activeFx empty.
    const bool inRange = tier >= 1 && static_cast<std::size_t>(tier) <= fxFirst.size();
    activeFx = inRange ? fxFirst[static_cast<std::size_t>(tier - 1)] : platform::Ref<platform::GameObject>();
    const PanelSearch* panel = panelSearch.get();
    // Flash and sound are kept for a player's search; reopening the panel or closing a gap after a
    // hire reveals the card without them.
    if (panel != nullptr && panel->isSearchClick) {
        SoundManager::Instance()->PlayEffect(tier >= kFrameTier ? "survivor_sfx_survivor_ss"
                                                                : "survivor_sfx_survivor_default");
        RecruitView::Show(activeFx, true);
    }
    if (tier == kLegendTier) {
        RecruitView::Show(legendFx, true);
    }
    if (platform::Image* frame = legendFrame.get()) {
        const bool framed = tier >= kFrameTier && tier <= kLegendTier;
        if (framed) {
            // The colour is looked up only for tiers 4 and 5, at entries 3 and 4.
            frame->color(Constants::COLOR_GRADE[static_cast<std::size_t>(tier - 1)]);
        }
        frame->gameObject().SetActive(framed);
    }
    // The card follows 0.1 seconds after the effects, so they are already visible when it appears.
    co_await platform::WaitForSeconds(kCardSeconds);
    RecruitView::Show(slots, true);
}

}  // namespace camp
