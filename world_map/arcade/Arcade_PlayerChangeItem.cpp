/*
 * Passes a press on a survivor's card to the choice panel by index, and shows or hides the chosen
 * mark.
 */
#include "world_map/arcade/Arcade_PlayerChangeItem.h"

#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/sound/SoundManager.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/PanelPlayerChange_Arcade.h"

void Arcade_PlayerChangeItem::ClickPlayerItem() {
    SoundManager::Instance()->PlayEffect("btn_researcher");
    PanelPlayerChange_Arcade* panel = panelPlayerChange.get();
    // Comes after the sound, so a press on the chosen survivor is still heard.
    if (bCheck || panel == nullptr) {
        return;
    }
    panel->SelectItem(indexPlayer);
}

void Arcade_PlayerChangeItem::SetCheck(bool check) {
    bCheck = check;
    ScreenLayout::Show(objSelected, check);
}

// Shows the mark but leaves bCheck alone, so ClickPlayerItem goes on passing presses to the panel.
void Arcade_PlayerChangeItem::ClickSelect() {
    ScreenLayout::Show(objSelected, true);
}

void Arcade_PlayerChangeItem::SetPlayerData(PlayerInfo& info) {
    if (platform::GameObject* copy = playerCard.get()) {
        if (ICtrPlayerCard* card = ICtrPlayerCard::Of(*copy)) {
            card->SetPlayerData(info);
        }
    }
}
