/*
 * Passes each click on the bottom bar to one opener of the LobbyController; the bar itself holds
 * no state.
 */
#include "title_lobby/lobby/menu/LobbyUIBottom.h"

#include "title_lobby/lobby/LobbyController.h"

namespace {

// Taking the opener as a member pointer keeps the null check in one place: without a lobby, a
// click does nothing.
void Forward(void (LobbyController::*opener)()) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        (lobby->*opener)();
    }
}

}  // namespace

void LobbyUIBottom::OnClickAgit() {
    Forward(&LobbyController::OpenAgit);
}

void LobbyUIBottom::OnClickSurvivor() {
    Forward(&LobbyController::OpenSurvivor);
}

void LobbyUIBottom::OnClickBook() {
    Forward(&LobbyController::OpenBook);
}

void LobbyUIBottom::OnClickDispatch() {
    Forward(&LobbyController::OpenDispatch);
}

void LobbyUIBottom::OnClickStore() {
    Forward(&LobbyController::OpenStore);
}

// Opens the map despite its name; LobbyMenuLayout binds it to btnMap, not btnSearch.
void LobbyUIBottom::OnClickSearch() {
    Forward(&LobbyController::OpenMap);
}

void LobbyUIBottom::OnClickArcadeMode() {
    Forward(&LobbyController::ClickArcadeMode);
}
