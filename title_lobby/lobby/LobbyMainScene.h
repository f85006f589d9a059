#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Scene;
class SceneRegistry;
class TemplateRegistry;
}  // namespace platform

// The lobby scene "Lobby Main", built in code: the controller and the back key; the lobby canvas with its
// view, the top bar (group and resource widgets), the centre (survival panel) and the bottom bar; and the
// panel canvas with the screens the lobby opens, placed from the camp's and world map's templates, the
// survivor-group panel, the spinner and the quit panel. Screens not built yet stay unwired.
class LobbyMainScene {
public:
    static constexpr std::string_view kName = "Lobby Main";
    static constexpr std::int32_t kLobbySortingOrder = 0;
    static constexpr std::int32_t kPanelsSortingOrder = 10;

    // Registers the scene and the stand-ins of the neighbours' templates (where none is registered).
    static void Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates);
    static void BuildLobbyMain(platform::Scene& scene);
};
