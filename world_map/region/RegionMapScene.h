#pragma once

#include <string_view>

namespace platform {
class GameObject;
class Scene;
class SceneRegistry;
}  // namespace platform

class MapControl;

// The search lobby "Lobby Search", built in code: the main camera, the lobby's view with the paged region
// map and the fuel in stock, and the sortie preparation (the map detail with its two choice panels) under
// its controller CtrSearch. The region map alone, without a preparation controller, is built by
// BuildRegionMap: its buttons then start the search sortie directly.
class RegionMapScene {
public:
    static constexpr std::string_view kName = "Lobby Search";
    // Buttons per page: the maps of the zone.
    static constexpr int kButtons[] = {4, 6, 6};

    static void Register(platform::SceneRegistry& scenes);
    static void BuildSearchLobby(platform::Scene& scene);
    // The main camera the drags are measured by, when the scene has none.
    static void EnsureMainCamera();
    // The region map under the parent, built inactive and activated once wired.
    static MapControl& BuildRegionMap(platform::GameObject& parent);
};
