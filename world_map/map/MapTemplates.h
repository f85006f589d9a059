#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The world map's layout, built in code under the key the lobby places: the map with its camp icon and
// one icon per map row in table order, the clouds, the food and water bar, the bottom panel, the home
// button, the sortie panels and the stage list.
class MapTemplates {
public:
    static constexpr int kClouds = 3;
    static constexpr int kLootSlots = 6;

    static void Register(platform::TemplateRegistry& templates);
    static void BuildMapPanel(platform::GameObject& root);
};
