/*
 * Serves gift spins through the ILobbyGiftSpin slot, which it holds from Awake until it is
 * destroyed. The roulette is looked up through the lobby at each step, so no pointer is kept
 * across the wait.
 */
#include "title_lobby/lobby/roulette/GiftSpinStarter.h"

#include "platform/tasks/Wait.h"
#include "title_lobby/lobby/IPanelSpin.h"
#include "title_lobby/lobby/LobbyController.h"

namespace {

// The free roulette, or the special one; null without a lobby or that roulette.
IPanelSpin* Roulette(bool special) {
    const LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        return nullptr;
    }
    return special ? lobby->objSpinSpecial.get() : lobby->objSpinFree.get();
}

}  // namespace

void GiftSpinStarter::Awake() {
    ILobbyGiftSpin::slot.Fill(*this);
}

void GiftSpinStarter::OnDestroy() {
    // Cleared only while it still points here, so another object that has since filled the slot is
    // not wiped out.
    if (ILobbyGiftSpin::slot.get() == this) {
        ILobbyGiftSpin::slot.Clear();
    }
}

void GiftSpinStarter::StartGiftSpin(bool premium) {
    if (IPanelSpin* other = Roulette(!premium)) {
        other->Hide();
    }
    if (IPanelSpin* chosen = Roulette(premium)) {
        chosen->Show();
        // Runs on this object rather than on the roulette, whose OnEnable stops its own
        // coroutines.
        StartCoroutine(StartSpinCo(premium));
    }
}

platform::Routine GiftSpinStarter::StartSpinCo(bool premium) {
    co_await platform::WaitForSeconds(kSpinDelaySeconds);
    if (IPanelSpin* chosen = Roulette(premium)) {
        chosen->StartSpinDelayed();
    }
}
