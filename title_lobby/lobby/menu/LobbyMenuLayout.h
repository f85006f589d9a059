#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

class LobbyController;
class MgrPopupObject;

// The lobby's small popups as templates, and what "Lobby Main" carries of the bottom bar, the side menu,
// the day banner, the quit panel and the slot offers.
class LobbyMenuLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    // Joins the lobby built so far: its menus, canvases and panels must stand.
    static void Build(LobbyController& lobby, MgrPopupObject& popups);
    // The slot offers and the day banner on the panels' canvas. Called before the screens the player opens
    // there, so those are drawn over the banner.
    static void BuildPanels(LobbyController& lobby);

    static void BuildLevelUpGroup(platform::GameObject& root);
    static void BuildMoreCap(platform::GameObject& root);
    static void BuildPlayerExile(platform::GameObject& root);
    static void BuildMoveBulletStore(platform::GameObject& root);
    static void BuildHelp(platform::GameObject& root);
};
