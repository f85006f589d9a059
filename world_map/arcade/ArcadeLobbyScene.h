#pragma once

#include <string_view>

namespace platform {
class Scene;
class SceneRegistry;
class TemplateRegistry;
}  // namespace platform

// The arcade lobby scene "Lobby Arcade", built in code: the scene controller, the back key of the scene,
// and the arcade canvas with the season panel on the left, the weapon of the season and the other
// main-view panels on the right, the two ranking lists of the list view, the title, the flash and the
// buttons. Every arcade battle returns to it.
class ArcadeLobbyScene {
public:
    static constexpr std::string_view kName = "Lobby Arcade";
    static constexpr std::string_view kRowTemplate = "Arcade/PanelArcadeLobby_Rank_ListItem";
    static constexpr int kSeasonRows = 5;
    static constexpr int kWeaponTypes = 4;

    // Registers the scene and its row template.
    static void Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates);
    static void BuildArcadeLobby(platform::Scene& scene);
};
