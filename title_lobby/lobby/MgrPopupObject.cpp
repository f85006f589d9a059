/*
 * Turns the escape key into single back steps, spaced by a debounce. Update picks the arcade or
 * lobby branch by bArcadeLobby, and both use HideNewestShown to work through the shared popup
 * list. In the lobby the first case that applies takes the step: tutorial hand, template popup,
 * map sub-popup, listed popup, world map, then quit panel.
 */
#include "title_lobby/lobby/MgrPopupObject.h"

#include <algorithm>
#include <string>

#include "game_state/world/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/lobby/ILobbyTutorialLink.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"

namespace {

// A reference with no live object counts as not shown.
bool Shown(const platform::Ref<platform::GameObject>& object) {
    const platform::GameObject* live = object.get();
    return live != nullptr && live->activeSelf();
}

}  // namespace

MgrPopupObject* MgrPopupObject::Instance() {
    return dynamic_cast<MgrPopupObject*>(IMgrPopupObject::slot.get());
}

void MgrPopupObject::Awake() {
    IMgrPopupObject::slot.Fill(*this);
    objPopups_.clear();
}

void MgrPopupObject::OnDestroy() {
    if (IMgrPopupObject::slot.get() == this) {
        IMgrPopupObject::slot.Clear();
    }
}

void MgrPopupObject::Update() {
    // The Android back key arrives as escape.
    if (!platform::Input::GetKey(platform::KeyCode::Escape) || bClickButton) {
        return;
    }
    StartCoroutine(ClickButtonCo());
    if (bArcadeLobby) {
        BackInArcade();
    } else {
        BackInLobby();
    }
}

platform::Routine MgrPopupObject::ClickButtonCo() {
    bClickButton = true;
    co_await platform::WaitForSecondsRealtime(kDebounceSeconds);
    bClickButton = false;
}

platform::GameObject* MgrPopupObject::HideNewestShown() {
    while (!objPopups_.empty()) {
        // Copied, because the erase below would invalidate a reference into the vector.
        const platform::Ref<platform::GameObject> entry = objPopups_.back();
        // The search runs from the front, so a double entry loses its oldest copy: A, B, A becomes
        // B, A and A is hidden. The next press drops the leftover A as not shown and hides B.
        objPopups_.erase(std::find(objPopups_.begin(), objPopups_.end(), entry));
        if (Shown(entry)) {
            entry->SetActive(false);
            return entry.get();
        }
    }
    return nullptr;
}

void MgrPopupObject::BackInArcade() {
    if (Shown(objPopupArcade)) {
        objPopupArcade.reset();
        return;
    }
    if (HideNewestShown() == nullptr) {
        World::Instance()->LoadScene(std::string(kLobbyScene), true);
    }
}

void MgrPopupObject::BackInLobby() {
    // While the tutorial's hand is up, the press is used up without closing anything.
    if (const ILobbyTutorialLink* link = ILobbyTutorialLink::slot.get();
        link != nullptr && link->IsHandShown()) {
        return;
    }
    if (Shown(objPopupClone)) {
        platform::Object::Destroy(*objPopupClone);
        return;
    }
    if (Shown(objPopupMap)) {
        objPopupMap.reset();
        return;
    }
    if (HideNewestShown() != nullptr) {
        // The lobby returns only once no listed popup is left showing: closing B over a shown A
        // leaves the lobby as it is.
        if (std::none_of(objPopups_.begin(), objPopups_.end(), Shown)) {
            RestoreLobby();
        }
        return;
    }
    if (CtrMapPanel* map = ctrMapPanel.get(); map != nullptr && map->gameObject().activeSelf()) {
        map->GoAgit();
        return;
    }
    objPopups_.clear();
    if (platform::GameObject* quit = objQuit.get()) {
        quit->SetActive(!quit->activeSelf());
    }
}

void MgrPopupObject::RestoreLobby() {
    objPopups_.clear();
    if (platform::GameObject* canvas = canvasLobby.get()) {
        canvas->SetActive(true);
    }
    LobbyController* lobby = LobbyController::Instance();
    // With the menu already in, only the list and canvas are touched; the slide, widget refresh
    // and map move are skipped.
    if (lobby == nullptr || !lobby->bMenuOut) {
        return;
    }
    lobby->MenuIn(kMenuSeconds);
    if (LobbyMain_SurvivalInfo* survival = lobby->lobbySurvivalInfo.get()) {
        survival->SetData();
    }
    if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
        resources->SetData();
    }
    if (ILobbySwipeMap* map = lobby->ctrMoveMap.get()) {
        map->MoveLeft();
    }
}
