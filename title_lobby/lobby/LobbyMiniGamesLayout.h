#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The lobby's daily mini-games on the panel canvas of "Lobby Main", hidden until opened: the free and
// the special roulette, and the safe.
class LobbyMiniGamesLayout {
public:
    static void Build(LobbyController& lobby, platform::GameObject& panels);
};
