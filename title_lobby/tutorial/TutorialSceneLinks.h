#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

// The tutorial's links of the battle and result scenes. Each scene's builder is the battle's followed by
// the link's, which adds its canvas in front of the scene's own with the blocker, the anchors (on the
// replay button and the bullet switch, or on the home button), the battle's replay button and the hand.
class TutorialSceneLinks {
public:
    // Wraps the registered "Play Search" and "Result Search" builders; a scene not registered stays so.
    static void Register(platform::Engine& engine);
    static void BuildPlayLink(platform::Scene& scene);
    static void BuildResultLink(platform::Scene& scene);
};
