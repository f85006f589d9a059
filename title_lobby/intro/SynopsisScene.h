#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class GameObject;
class Scene;
class SceneRegistry;
class TemplateRegistry;
}  // namespace platform

// The story intro built in code: one root object holding the controller and its canvas, with a page per
// entry of SynopsisPages (the first one shown) and the skip hint. The scene "Synopsis" is the new game's
// intro; the template kLobbyTemplate is the same intro for the settings screen to replay over the lobby.
class SynopsisScene {
public:
    static constexpr std::string_view kName = "Synopsis";
    static constexpr std::string_view kLobbyTemplate = "Lobby/objSynopsis";
    static constexpr std::int32_t kSortingOrder = 50;

    static void Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates);
    static void BuildSynopsisScene(platform::Scene& scene);
    // Fills the root with the intro; `lobby` marks the lobby's copy.
    static void BuildIntro(platform::GameObject& root, bool lobby);
};
