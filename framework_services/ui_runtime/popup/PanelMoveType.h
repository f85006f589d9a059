#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace OrvaneAsset {

// How a popup's panel slides in and out.
enum class PanelMoveType : std::int32_t {
    None = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    TopToBot = 3,
    BotToTop = 4
};

// Where a panel at `anchored` waits off the screen for its slide: one panel width to the left or right,
// one panel height above, or one whole screen height below (a panel taller than the screen still starts
// out of sight). The other coordinate stays; `None` stays where it is.
inline platform::Vector2 OffScreenPosition(PanelMoveType moveType, platform::Vector2 anchored,
                                           platform::Vector2 panelSize, float screenHeight) {
    switch (moveType) {
        case PanelMoveType::LeftToRight:
            anchored.x = -panelSize.x;
            break;
        case PanelMoveType::RightToLeft:
            anchored.x = panelSize.x;
            break;
        case PanelMoveType::TopToBot:
            anchored.y = panelSize.y;
            break;
        case PanelMoveType::BotToTop:
            anchored.y = -screenHeight;
            break;
        case PanelMoveType::None:
            break;
    }
    return anchored;
}

// Where the panel rests once it has slid in: 0 on the axis it slides along.
inline platform::Vector2 RestingPosition(PanelMoveType moveType, platform::Vector2 target) {
    switch (moveType) {
        case PanelMoveType::LeftToRight:
        case PanelMoveType::RightToLeft:
            target.x = 0.f;
            break;
        case PanelMoveType::TopToBot:
        case PanelMoveType::BotToTop:
            target.y = 0.f;
            break;
        case PanelMoveType::None:
            break;
    }
    return target;
}

}  // namespace OrvaneAsset
