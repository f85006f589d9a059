#pragma once

#include <string_view>

namespace platform {
class Engine;
class Scene;
class TemplateRegistry;
}  // namespace platform

// The raid scene "Play Raid" as content: its own object, the map with its pieces, the pool with the weapon's
// effects and sounds, the walkable ground, the squad's manager with the rear point, six formation points and
// the survivor template, the add control, a few standing enemies to shoot at, and the way home. Every place
// and size is set here.
class RaidScene {
public:
    static constexpr std::string_view kRaidScene = "Play Raid";
    static constexpr const char* kSurvivorTemplate = "Raid/Player_Raid";
    static constexpr int kMapPieces = 2;
    static constexpr int kFormationPoints = 6;
    // The standing enemies: the plain man of the enemy table, at level 1.
    static constexpr int kStandingEnemyId = 1001;
    static constexpr const char* kStandingEnemy = "Enermy 00_00 Man";

    static void Register(platform::Engine& engine);
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    static void Build(platform::Scene& scene);
};
