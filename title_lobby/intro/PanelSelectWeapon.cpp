/*
 * Keeps the chosen weapon index, marks its item, and hands that index to FirstSurvivor when the
 * select button is clicked.
 */
#include "title_lobby/intro/PanelSelectWeapon.h"

#include <string>

#include "battle/result/PanelFindPlayer.h"
#include "game_state/world/World.h"
#include "platform/ui/Button.h"
#include "title_lobby/intro/FirstSurvivor.h"
#include "title_lobby/intro/PanelSelectWeapon_Item.h"

void PanelSelectWeapon::Start() {
    SelectItem(indexWeapon);
}

// Goes over the whole list, so the former choice is unmarked in the same pass; an index outside
// the list leaves no item marked.
void PanelSelectWeapon::SelectItem(int32_t index) {
    indexWeapon = index;
    for (std::size_t n = 0; n < listItem.size(); ++n) {
        if (PanelSelectWeapon_Item* item = listItem[n].get()) {
            item->SetEable(static_cast<int32_t>(n) == index);
        }
    }
}

void PanelSelectWeapon::ClickSelect() {
    // The survivor's own addition saves the world; the panel saves nothing more.
    if (FirstSurvivor::Pick(indexWeapon, picked_, panelFindPlayer.get()) < 0) {
        // A negative id means picked_ was already set, as the survivor ids start at 0.
        return;
    }
    if (platform::Button* button = buttonSelect.get()) {
        button->interactable(false);
    }
}

void PanelSelectWeapon::ClickPlayerOK() {
    World::Instance()->LoadScene(std::string(kLobbyScene), true);
}
