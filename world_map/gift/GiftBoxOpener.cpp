/*
 * Fetches the gift list and then shows it in the popup. OpenGiftBox starts the coroutine
 * OpenAsync, which waits for the service and hands over to Show; loading_ covers the time in
 * between and turns further presses away.
 */
#include "world_map/gift/GiftBoxOpener.h"

#include <exception>

#include "game_state/network/GiftService.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/resources/ResourcePool.h"
#include "title_lobby/lobby/LobbyController.h"
#include "world_map/gift/Popup_GiftBox.h"

void GiftBoxOpener::Awake() {
    IGiftBoxOpener::slot.Fill(*this);
}

void GiftBoxOpener::OnDestroy() {
    // Clears the slot only while it still holds this opener, so a later one that has filled it
    // stays registered.
    if (IGiftBoxOpener::slot.get() == this) {
        IGiftBoxOpener::slot.Clear();
    }
}

void GiftBoxOpener::OpenGiftBox() {
    if (loading_) {
        return;
    }
    loading_ = true;
    const platform::Task<void> open = OpenAsync(platform::Ref<GiftBoxOpener>(*this));
}

// Static, with a Ref in place of this: the opener can be destroyed during the wait, so self is
// looked up again afterwards.
platform::Task<void> GiftBoxOpener::OpenAsync(platform::Ref<GiftBoxOpener> self) {
    bool listed = false;
    try {
        const platform::Task<bool> list = GiftService::List(self->destroyCancellationToken());
        listed = co_await list;
    } catch (const std::exception&) {
        co_return;  // the lobby went first
    }
    GiftBoxOpener* live = self.get();
    if (live == nullptr) {
        co_return;
    }
    live->loading_ = false;
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->SetLoading(false);
    }
    if (listed) {
        live->Show();
    }
}

void GiftBoxOpener::Show() {
    MgrNetwork* network = MgrNetwork::Instance();
    if (IPopup_GiftBox* open = network != nullptr ? network->popup_GiftBox.get() : nullptr) {
        // A claim in process keeps its rows: SetData would destroy the one being claimed.
        if (auto* popup = dynamic_cast<Popup_GiftBox*>(open); popup != nullptr && !popup->bProcessUseItem) {
            popup->SetData();
        }
        return;
    }
    LobbyController* lobby = LobbyController::Instance();
    if (platform::GameObject* panels = lobby != nullptr ? lobby->canvasPanels.get() : nullptr) {
        ResourcePool::Instantiate(Popup_GiftBox::kTemplate, *panels);
    }
}
