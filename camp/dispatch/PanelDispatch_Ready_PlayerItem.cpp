/*
 * Shows one candidate for the squad and holds its tick. SetPlayerData resets the card, then picks
 * one of three modes: leader, away or selectable. Of these only the last sets bActive, which
 * ClickCheck requires before it flips bCheckPlayer and has the ready view recount. indexSlot must
 * be set before SetPlayerData, because the leader is recognised by it.
 */
#include "camp/dispatch/PanelDispatch_Ready_PlayerItem.h"

#include "camp/dispatch/CtrDispatchReady.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

void PanelDispatch_Ready_PlayerItem::Awake() {
    if (platform::Button* own = gameObject().GetComponent<platform::Button>()) {
        btnPlayer = *own;
        ScreenLayout::Bind(*own, *this, &PanelDispatch_Ready_PlayerItem::ClickCheck);
    }
}

void PanelDispatch_Ready_PlayerItem::CardAlpha(float alpha) {
    if (platform::CanvasGroup* group = cardGroup.get()) {
        group->alpha(alpha);
    }
}

void PanelDispatch_Ready_PlayerItem::SetPlayerData(const std::shared_ptr<PlayerInfo>& info) {
    playerInfo = info;
    // The tick and the selection, dispatch and leader marks are reset first, so a reused card does
    // not carry them over. With null info the card stays faded and cannot be ticked.
    bCheckPlayer = false;
    bActive = false;
    CardAlpha(kFaded);
    ScreenLayout::Show(objSelected, false);
    ScreenLayout::Show(objDispatch, false);
    ScreenLayout::Show(objLeaderMark, false);
    if (!info) {
        return;
    }
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerData(*info);
        card->gameObject().SetActive(true);
    }
    ScreenLayout::Show(objInfection, info->stateSerum == 1);
    // The leader test comes first: a leader whose stateDispatch is 1 gets the leader mark only.
    if (World::Instance()->indexPlayer == indexSlot) {
        SetLeaderMode();
    } else if (info->stateDispatch == 1) {
        SetDispatchMode();
    } else {
        SetEnableMode();
    }
}

void PanelDispatch_Ready_PlayerItem::SetLeaderMode() {
    bActive = false;
    CardAlpha(kFaded);
    ScreenLayout::Show(objLeaderMark, true);
}

void PanelDispatch_Ready_PlayerItem::SetDispatchMode() {
    bActive = false;
    CardAlpha(kFaded);
    ScreenLayout::Show(objDispatch, true);
}

void PanelDispatch_Ready_PlayerItem::SetEnableMode() {
    bActive = true;
    CardAlpha(1.f);
}

void PanelDispatch_Ready_PlayerItem::ClickCheck() {
    if (!bActive) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    bCheckPlayer = !bCheckPlayer;
    ScreenLayout::Show(objSelected, bCheckPlayer);
    if (CtrDispatchReady* view = ctrDispatchReady.get()) {
        // Called after the flip, so the recount can already see the new tick.
        view->UpdatePlayerWeaponCount();
    }
}

}  // namespace camp
