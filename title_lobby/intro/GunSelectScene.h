#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class Button;
class GameObject;
class Scene;
class SceneRegistry;
}  // namespace platform

class PanelFindPlayer;
class PanelFindPlayerAnim;

// The first-weapon screen built in code: the screen object with its strip of four weapon cards (gun
// indices 0 to 3 in order, one kCardSpacing apart, the first centred), the pick's effect, the survivor
// card panel (hidden until the pick) and the black cover in front.
class GunSelectScene {
public:
    static constexpr std::string_view kName = "GunSelect";
    static constexpr std::int32_t kSortingOrder = 10;
    static constexpr float kCardSpacing = 650.f;
    static constexpr std::array<std::string_view, 4> kGunTerms = {"권총", "소총", "산탄총", "저격총"};

    // The survivor card panel both weapon panels show, hidden: the battle's survivor-found panel with its
    // rescue draw off; its title, card and OK slide in when it shows.
    struct SurvivorCard {
        PanelFindPlayer* panel;
        platform::Button* ok;
        PanelFindPlayerAnim* slides;
    };
    static SurvivorCard BuildSurvivorCard(platform::GameObject& parent);

    static void Register(platform::SceneRegistry& scenes);
    static void BuildGunSelectScene(platform::Scene& scene);
};
