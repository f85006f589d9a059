/*
 * Shows the hint for a purchase short of bullets and takes the player on to the store. ClickMove
 * has two routes, chosen by world.bFromArcade: it loads the lobby scene with a request left in
 * World, or opens the tab in the lobby that is already running.
 */
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"

#include <string>

#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/menu/LobbyToast.h"

platform::GameObject* Popup_Move_BulletStore::ShowShortOfBullets() {
    SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        LobbyToast::BottomWarning(kNoBullets);
        return nullptr;
    }
    platform::GameObject* panels = lobby->canvasPanels.get();
    platform::GameObject* hint = panels != nullptr ? ResourcePool::Instantiate(kTemplate, *panels) : nullptr;
    if (hint != nullptr) {
        // Set after parenting, since these values are relative to the panel canvas.
        hint->transform().localPosition({0.f, 0.f, 0.f});
        hint->transform().localScale({1.f, 1.f, 1.f});
    }
    return hint;
}

void Popup_Move_BulletStore::Start() {
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        // Registering in Start covers a hint however it was instantiated, not just one from
        // ShowShortOfBullets.
        popups->objPopupClone = gameObject();
    }
}

void Popup_Move_BulletStore::ClickMove() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    World& world = *World::Instance();
    if (world.bFromArcade) {
        // Set before the scene load, because this popup destroys itself and cannot open the tab
        // afterwards.
        world.bStoreBullet = true;
        world.LoadScene(std::string(LobbyController::kSceneName), true);
    } else if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(kBulletTab, true);
        ILobbySwipeMap* map = lobby->ctrMoveMap.get();
        // An open search also has to give way, so its panel is hidden and the map moved back.
        if (lobby->isSearch && map != nullptr) {
            map->HidePanelSearch();
            map->MoveLeft();
        }
    }
    platform::Object::Destroy(gameObject());
}

void Popup_Move_BulletStore::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    platform::Object::Destroy(gameObject());
}
