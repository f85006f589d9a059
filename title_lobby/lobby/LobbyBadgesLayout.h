#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The badge manager of "Lobby Main" and its badges, each a hidden dot "objNew" on what it marks: the map's
// buildings, the bottom bar's buttons, the store's panel; the side menu's handle and entries sit in the
// lobby canvas's "SideMenu" group.
class LobbyBadgesLayout {
public:
    static void Build(LobbyController& lobby, platform::GameObject& lobbyCanvas, platform::GameObject& map);
};
