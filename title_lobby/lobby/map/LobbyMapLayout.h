#pragma once

#include <array>
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The drawn camp map behind the lobby's canvas, built in code: a root object "LobbyMap" with one child per
// building, by the building index (water tank, food store, well, farm, wall, fence) and then the house.
class LobbyMapLayout {
public:
    static constexpr std::array<std::string_view, 7> kBuildings = {"WaterInven", "FoodInven", "Well", "Farm",
                                                                   "Wall",       "Fence",     "House"};

    // The map at the root of the active scene; the lobby's controller gets what it pans.
    static platform::GameObject& Build(LobbyController& lobby);
};
