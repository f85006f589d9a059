/*
 * Gives the store's widgets one way to reach the lobby for network checks, the spinner, popups and
 * shortage messages. It keeps no state: each call looks the lobby up afresh and falls back, or
 * does nothing, when there is none.
 */
#include "world_map/store/StoreLobby.h"

#include <string>
#include <utility>

#include "battle/result/ResultAdvert.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "world_map/rules/StoreCatalog.h"
#include "world_map/sortie/SortieUi.h"

void StoreLobby::CheckWifi(std::function<void(bool online)> callback) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->CheckWifi(std::move(callback));
    } else if (callback) {
        // On this path the answer comes before CheckWifi returns, so callers must have their own
        // state ready before calling. An empty callback is allowed and is simply not called.
        callback(ResultAdvert::Reachable());
    }
}

void StoreLobby::EndLoading() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->SetLoading(false);
    }
}

bool StoreLobby::OpenPopup(std::string_view key) {
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* parent = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    // A lobby without a panel canvas counts as no parent, so nothing is instantiated and the
    // warning below is logged.
    platform::GameObject* popup = parent != nullptr ? ResourcePool::Instantiate(key, *parent) : nullptr;
    if (popup == nullptr) {
        platform::Log::Warning("[Store] " + std::string(key) + " cannot be shown here");
        return false;
    }
    popup->transform().localPosition(platform::Vector3{});
    popup->transform().localScale(platform::Vector3{1.f, 1.f, 1.f});
    return true;
}

void StoreLobby::BulletShortage() {
    SortieUi::Play(kWarning);
    // The popup needs the lobby's canvas as its parent; elsewhere the toast carries the message,
    // and with no GameManager either just the sound is left.
    if (LobbyController::Instance() != nullptr) {
        OpenPopup(kMoveBullet);
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->BottomWarringToast(platform::Localization::Current().Translate(kBulletShortTerm));
    }
}

void StoreLobby::StoreFull() {
    SortieUi::Play(kWarning);
    SortieUi::MiddleToast(StoreCatalog::kFullTerm);
}
