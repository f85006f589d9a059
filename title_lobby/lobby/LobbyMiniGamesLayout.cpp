/*
 * Builds the daily mini-games under one panel parent and controller, the roulettes before the
 * strong box.
 */
#include "title_lobby/lobby/LobbyMiniGamesLayout.h"

#include "title_lobby/lobby/roulette/RouletteLayout.h"
#include "title_lobby/lobby/safe/StrongBoxLayout.h"

void LobbyMiniGamesLayout::Build(LobbyController& lobby, platform::GameObject& panels) {
    RouletteLayout::Build(lobby, panels);
    StrongBoxLayout::Build(lobby, panels);
}
