#pragma once

#include <string_view>

namespace platform {
class Engine;
class Scene;
class TemplateRegistry;
}  // namespace platform

// The battle scenes as content: "Play Search" (search and stage battles) and "Play Arcade". Each makes
// the scene controller with its HUD, the map, the pool, the survivor and the enemy manager, in that order,
// so that their first frames run in that order too. The built-in templates the battle shows are
// registered with them, each only where the app has none of its own.
class BattleScenes {
public:
    static constexpr std::string_view kSearchScene = "Play Search";
    static constexpr std::string_view kArcadeScene = "Play Arcade";

    // Registers both scenes and the battle's built-in templates.
    static void Register(platform::Engine& engine);
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // The content every battle scene shares; the arcade scene carries its map piece itself.
    static void Build(platform::Scene& scene, bool arcade);
};
