/*
 * Puts a popup into the state its opening animation starts from. ApplyClosedLook sets alpha, scale
 * and position at once and gets the position from OffScreenTarget, which hands the panel's current
 * place and size and the running screen's height to OffScreenPosition.
 */
#include "framework_services/ui_runtime/popup/PopupClosedLook.h"

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace OrvaneAsset {

platform::CanvasGroup& FindOrAddCanvasGroup(platform::GameObject& popup) {
    if (platform::CanvasGroup* found = popup.GetComponent<platform::CanvasGroup>()) {
        return *found;
    }
    return popup.AddComponent<platform::CanvasGroup>();
}

std::optional<platform::Vector2> ApplyClosedLook(const PopupAnimationParts& parts,
                                                 platform::CanvasGroup& group) {
    if (parts.isFade) {
        group.alpha(0.f);
    }
    // The fade has been applied by now, so a popup without a panel still starts transparent.
    if (parts.panel == nullptr) {
        return std::nullopt;
    }
    if (parts.isScale) {
        parts.panel->transform().localScale(platform::Vector3::one() * kPopupClosedScale);
        if (parts.closeButton != nullptr) {
            parts.closeButton->transform().localScale(platform::Vector3::zero());
        }
    }
    if (parts.panelMoveType == PanelMoveType::None) {
        return std::nullopt;
    }
    // Worked out from where the panel stands now, so it must be read before the next line moves
    // the panel.
    const platform::Vector2 start = OffScreenTarget(parts.panelMoveType, parts.panel->transform());
    parts.panel->transform().anchoredPosition(start);
    return start;
}

platform::Vector2 OffScreenTarget(PanelMoveType moveType, const platform::Transform& panel) {
    const auto screenHeight =
        static_cast<float>(platform::Engine::Current().System<platform::Screen>().height());
    return OffScreenPosition(moveType, panel.anchoredPosition(), panel.sizeDelta(), screenHeight);
}

}  // namespace OrvaneAsset
