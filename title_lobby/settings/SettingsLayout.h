#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The settings screen of "Lobby Main" on the panel canvas, hidden until the side menu opens it: the
// sliding panel with its switches, buttons and account section, the cloud-load confirmation, the language
// list and the account-link chooser inside it, and beside it the credits and the coupon entry; then the
// news popup its notice button opens and the cross-promotion popup.
class SettingsLayout {
public:
    static void Build(LobbyController& lobby, platform::GameObject& panelCanvas);
};
