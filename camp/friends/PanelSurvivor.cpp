/*
 * Closes the panel through the lobby; without a lobby nothing happens.
 */
#include "camp/friends/PanelSurvivor.h"

#include "title_lobby/lobby/LobbyController.h"

void PanelSurvivor::ClosePanel() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanel(&gameObject());
    }
}
