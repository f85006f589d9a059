#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class GameObject;
class Scene;
class SceneRegistry;
}  // namespace platform

// The title scene, built in code: the title controller with its covers, notice, loading word, progress
// bar, login pages, social button and hint, update prompt, privacy panel and typed caption on one canvas,
// and in the world the sky panels, lightning bolts and scenery sprites with the moving scenery (the car,
// the road, the loose objects; see TitleAnimationScene).
class StartScene {
public:
    static constexpr std::string_view kName = "StartScene";
    static constexpr std::int32_t kSortingOrder = 10;
    static constexpr int kSkyPanels = 3;
    static constexpr int kBolts = 3;
    static constexpr int kSceneryObjects = 4;

    static void Register(platform::SceneRegistry& scenes);
    static void BuildStartScene(platform::Scene& scene);
};
