#pragma once

#include <optional>

#include "framework_services/ui_runtime/popup/PanelMoveType.h"
#include "platform/math/Vector2.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace platform

namespace OrvaneAsset {

// The timing every popup animation keeps, the runtime's and the application's alike: 0.2 s of unscaled
// time per animation, the close button popping in 0.1 s after the panel, from a panel shrunk to 0.8.
inline constexpr float kPopupAnimationDuration = 0.2f;
inline constexpr float kPopupCloseButtonDelay = 0.1f;
inline constexpr float kPopupClosedScale = 0.8f;

// What a popup's animation moves, as its template gives it.
struct PopupAnimationParts {
    platform::GameObject* panel = nullptr;        // scales and slides; without one neither happens
    platform::GameObject* closeButton = nullptr;  // optional
    bool isScale = false;
    bool isFade = false;
    PanelMoveType panelMoveType = PanelMoveType::None;
};

// The alpha group of the popup's object, found there or added.
platform::CanvasGroup& FindOrAddCanvasGroup(platform::GameObject& popup);

// Puts a fresh popup in its closed look: transparent with isFade; the panel at the closed scale and the
// close button at 0 with isScale; the panel off the screen with a slide. The position the panel then
// stands at, which its open slide starts from, when it slides.
std::optional<platform::Vector2> ApplyClosedLook(const PopupAnimationParts& parts,
                                                 platform::CanvasGroup& group);

// Where the panel waits off the running engine's screen for its slide, from where it stands now.
platform::Vector2 OffScreenTarget(PanelMoveType moveType, const platform::Transform& panel);

}  // namespace OrvaneAsset
