/*
 * SetData keeps the offered slot and shows its price, and ClickAddSlot pays that slot's price and
 * opens it. Both buttons only hide the popup, so the same object serves the next offer.
 */
#include "title_lobby/lobby/popups/PopupAddSlot.h"

#include <string>

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/MgrPopupObject.h"

void PopupAddSlot::SetData(CampMgr_Survivor_Slot& offered) {
    gameObject().SetActive(true);
    slot = offered;
    if (platform::Text* text = textCost.get()) {
        text->text(std::to_string(offered.priceSlot));
    }
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void PopupAddSlot::ClickAddSlot() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    World& world = *World::Instance();
    // The slot may have gone since the offer. Its price is read afresh, and holding exactly that
    // many caps is enough.
    if (CampMgr_Survivor_Slot* offered = slot.get();
        offered != nullptr && world.CountCap() >= offered->priceSlot) {
        world.CountCap(world.CountCap() - offered->priceSlot);
        world.SaveData();
        offered->AddSlot();
    }
    gameObject().SetActive(false);
}

void PopupAddSlot::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}
