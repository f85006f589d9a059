/*
 * SetData settles the price and whether caps or bullets pay it, and ClickAddSlot later spends by
 * that stored choice. The two must run in that order, since the click does not work out the price
 * again.
 */
#include "title_lobby/lobby/popups/PopupMoreSlot_PlayerAdd.h"

#include <algorithm>
#include <string>

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/menu/LobbyToast.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"

// The price rises by kBulletsPerCap for each slot owned, up to the ceiling. SetData uses the same
// constant to turn caps into bullets, so changing it moves both prices.
int32_t PopupMoreSlot_PlayerAdd::CapPrice(int32_t slots) {
    return std::min(kBulletsPerCap * slots - 20, kHighestCapPrice);
}

void PopupMoreSlot_PlayerAdd::SetData() {
    const World& world = *World::Instance();
    // Exactly kMostSlots still gets an offer; above it the popup hides before any price is set or
    // the popup list is touched.
    if (world.totalCountPlayerSlot > kMostSlots) {
        gameObject().SetActive(false);
        return;
    }
    cost = CapPrice(world.totalCountPlayerSlot);
    // Compared while cost is still in caps, and converted only afterwards. At a price of 30 caps,
    // holding 30 pays in caps, while holding 29 switches the whole price to bullets.
    bBulletMode = world.CountCap() < cost;
    if (bBulletMode) {
        cost *= kBulletsPerCap;
    }
    if (platform::GameObject* bullet = objBullet.get()) {
        bullet->SetActive(bBulletMode);
    }
    if (platform::GameObject* cap = objCap.get()) {
        cap->SetActive(!bBulletMode);
    }
    if (platform::Text* text = textCost.get()) {
        text->text(std::to_string(cost));
    }
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void PopupMoreSlot_PlayerAdd::ClickAddSlot() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    World& world = *World::Instance();
    const int32_t held = bBulletMode ? world.CountBullet() : world.CountCap();
    if (held < cost) {
        // Only a shortage of bullets brings up the hint, which is handed to the popup manager as
        // its current clone.
        if (bBulletMode) {
            platform::GameObject* hint = Popup_Move_BulletStore::ShowShortOfBullets();
            if (MgrPopupObject* popups = MgrPopupObject::Instance(); popups != nullptr && hint != nullptr) {
                popups->objPopupClone = *hint;
            }
        }
        gameObject().SetActive(false);
        return;
    }
    if (bBulletMode) {
        world.CountBullet(held - cost);
    } else {
        world.CountCap(held - cost);
    }
    // The higher count also raises the next offer's price, until the ceiling is reached.
    ++world.totalCountPlayerSlot;
    world.SaveData();
    LobbyToast::Middle(kAdded);
    gameObject().SetActive(false);
}

void PopupMoreSlot_PlayerAdd::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}
