#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The news and cross-promotion popups of "Lobby Main" on the panel canvas, hidden until the news service
// or the lobby start shows them: the news with its three banner slots, its title list and its social
// buttons with their reward badges, and the cross-promotion with its one banner.
class LobbyPopupsLayout {
public:
    static constexpr int kNewsTitles = 5;

    static void Build(LobbyController& lobby, platform::GameObject& panelCanvas);
};
