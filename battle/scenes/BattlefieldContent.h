#pragma once

#include <string>
#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

class CtrMap;
class MgrEnermy;

// The battlefield as scene content: the map pieces with their outer fences, the fog fences, the
// next-wave gate, the walkable areas of the size classes and of arcade, the fog, night and rain layers
// and the warning, go and help-map effects. Every place and size is set here.
class BattlefieldContent {
public:
    static constexpr std::string_view kMapPiecePrefix = "Maps/";

    // The path of a map's piece template: kMapPiecePrefix + "map" + id.
    static std::string MapPiecePath(int id);
    // One piece per map of the map table, each only where the app has none of its own.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // The map root's fences, gate and piece list; in arcade also the arena's own piece.
    static void BuildMap(platform::GameObject& root, CtrMap& ctrMap, bool arcade);
    // The enemy manager's walkable areas, layers and effects.
    static void BuildEnemyManager(platform::GameObject& root, MgrEnermy& enemies);
};
