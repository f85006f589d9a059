/*
 * Copies a survivor's weapon type and state into the entry's own fields, which later decide
 * whether a tap counts. PanelPlayerChange fills the entry and reads weaponType for its filter; an
 * accepted tap goes to its SelectItem, which answers with SetCheck on the entries.
 */
#include "world_map/sortie/PanelPlayerChange_Item.h"

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "world_map/sortie/PanelPlayerChange.h"
#include "world_map/sortie/SortieUi.h"

void PanelPlayerChange_Item::Awake() {
    SortieUi::Bind(button, *this, &PanelPlayerChange_Item::ClickPlayerItem);
}

void PanelPlayerChange_Item::SetPlayerData(PlayerInfo& info) {
    if (platform::GameObject* copy = playerCard.get()) {
        if (ICtrPlayerCard* card = ICtrPlayerCard::Of(*copy)) {
            card->SetPlayerData(info);
        }
    }
    weaponType = info.playerWeaponType;
    // Only the value 1 counts as infected; any other state hides the marks.
    bInfection = info.stateSerum == 1;
    for (const platform::Ref<platform::GameObject>& mark : objInfections) {
        SortieUi::Show(mark, bInfection);
    }
    bDispatch = info.stateDispatch == 1;
    SortieUi::Show(objDispatch, bDispatch);
    if (canvasGroup) {
        canvasGroup->alpha(bDispatch ? kDispatchAlpha : 1.f);
    }
}

void PanelPlayerChange_Item::ClickPlayerItem() {
    SortieUi::Play(SortieUi::kSurvivorTap);
    PanelPlayerChange* panel = panelPlayerChange.get();
    // The tap sound has already played, so a refused tap is still heard.
    if (bCheck || bInfection || bDispatch || panel == nullptr) {
        return;
    }
    panel->SelectItem(indexPlayer);
}

void PanelPlayerChange_Item::ClickSelect() {
    SortieUi::Show(objSelected, true);
}

void PanelPlayerChange_Item::SetCheck(bool check) {
    bCheck = check;
    SortieUi::Show(objSelected, check);
}
