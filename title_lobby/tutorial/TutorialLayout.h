#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class TutotialHand;

// The pieces every tutorial link builds into its scene: a canvas in front of the scene's own, a hidden
// blocker that swallows every touch behind it, the hand's anchors and the hand itself.
class TutorialLayout {
public:
    // In front of the lobby's panels and the battle's HUD.
    static constexpr std::int32_t kCameraSortingOrder = 50;
    static constexpr std::int32_t kScreenSortingOrder = 60;
    static constexpr platform::Vector2 kHandSize{160.f, 160.f};

    static platform::GameObject& Canvas(std::string name, std::int32_t sortingOrder);
    // Hidden; it covers the screen under the canvas's later children (the hand among them).
    static platform::GameObject& Blocker(std::string name, platform::GameObject& canvas);
    // An empty point under the element the hand is to point at (or at the place on the parent).
    static platform::GameObject& Anchor(std::string name, platform::GameObject& parent,
                                        platform::Vector2 anchored = {});
    // The hand, hidden, under the canvas: its button, the two sides' pictures with two frames each, and
    // the spinning decoration.
    static TutotialHand& Hand(platform::GameObject& canvas);

    // Shows or hides the object when it is there.
    static void Show(const platform::Ref<platform::GameObject>& object, bool shown);
};
