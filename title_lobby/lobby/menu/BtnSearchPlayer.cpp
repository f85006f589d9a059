/*
 * Passes button clicks on to the lobby controller, and does nothing when there is none.
 */
#include "title_lobby/lobby/menu/BtnSearchPlayer.h"

#include <string>

#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/LobbyController.h"

void BtnSearchPlayer::ClickPlayerSearch() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClickPlayerSearch();
    }
}

#ifdef CAMPZ_DEBUG_OPTIONS
void BtnSearchPlayer::ClickNewDay() {
    // The day check comes first, so it is done before the lobby loads again.
    MgrTime::Instance()->CheckNewDay();
    World::Instance()->LoadScene(std::string(LobbyController::kSceneName), true);
}
#endif
