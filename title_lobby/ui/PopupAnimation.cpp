/*
 * Turns the template's flags into tweens on three targets: the panel, the close button and the
 * alpha group. Init must come first, because it finds the alpha group and records the panel's
 * starting position. Opening and closing then each replace _targetPos with the place the panel is
 * heading for.
 */
#include "title_lobby/ui/PopupAnimation.h"

#include <optional>
#include <utility>

#include "framework_services/ui_runtime/popup/PopupClosedLook.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace Manager::Popup {

namespace {

constexpr float kDuration = OrvaneAsset::kPopupAnimationDuration;

// Every popup tween runs on unscaled time.
platform::Tween& Unscaled(platform::Tween&& tween, platform::Ease ease) {
    return tween.SetEase(ease).SetUpdate(true);
}

}  // namespace

void PopupAnimation::Init() {
    _canvasGroup = OrvaneAsset::FindOrAddCanvasGroup(gameObject());
    // A position comes back only in some cases; otherwise _targetPos keeps its earlier value.
    if (const std::optional<platform::Vector2> start = OrvaneAsset::ApplyClosedLook(
            {rect.get(), rectCloseButton.get(), isScale, isFade, panelMoveType}, *_canvasGroup)) {
        _targetPos = *start;
    }
}

void PopupAnimation::OpenAnimation(std::function<void()> callback) {
    if (isScale && rect) {
        if (rectCloseButton) {
            // The button starts 0.1 s late and grows for 0.2 s, so it is still growing when the
            // callback runs at 0.2 s.
            Unscaled(platform::TransformTween::Scale(rectCloseButton->transform(), 1.f, kDuration),
                     platform::Ease::OutBack)
                .SetDelay(OrvaneAsset::kPopupCloseButtonDelay);
        }
        Unscaled(platform::TransformTween::Scale(rect->transform(), 1.f, kDuration), platform::Ease::OutBack);
    }
    if (isFade && _canvasGroup) {
        platform::Tween::Kill(*_canvasGroup);
        Unscaled(platform::WidgetTween::Fade(*_canvasGroup, 1.f, kDuration), platform::Ease::OutCubic);
    }
    if (panelMoveType != PanelMoveType::None && rect) {
        // Worked out from the previous _targetPos, so this line has to follow Init and precede the
        // tween that uses the result.
        _targetPos = OrvaneAsset::RestingPosition(panelMoveType, _targetPos);
        Unscaled(platform::TransformTween::AnchorMove(rect->transform(), _targetPos, kDuration),
                 isBounce ? platform::Ease::OutBack : platform::Ease::OutCubic);
    }
    // A timer reports the end, not one of the tweens, so a popup with no scale, fade or slide
    // still gets its callback.
    platform::Tween::DelayedCall(
        kDuration,
        [callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        },
        true)
        .SetTarget(*this);
}

void PopupAnimation::CloseAnimation(std::function<void()> action) {
    if (panelMoveType == PanelMoveType::None || !rect) {
        if (action) {
            action();
        }
        return;
    }
    _targetPos = OrvaneAsset::OffScreenTarget(panelMoveType, rect->transform());
    if (rectCloseButton) {
        Unscaled(platform::TransformTween::Scale(rectCloseButton->transform(), 0.f, kDuration),
                 platform::Ease::OutCubic);
    }
    // Stops an open slide or scale still running on the panel, which would compete with the way
    // out. It has to come before the new move, which is on the same transform.
    platform::Tween::Kill(rect->transform());
    Unscaled(platform::TransformTween::AnchorMove(rect->transform(), _targetPos, kDuration),
             platform::Ease::OutCubic)
        .OnComplete(std::move(action));
}

void PopupAnimation::OnDisable() {
    if (rectCloseButton) {
        platform::Tween::Kill(rectCloseButton->transform());
    }
    if (_canvasGroup) {
        platform::Tween::Kill(*_canvasGroup);
    }
    if (rect) {
        platform::Tween::Kill(rect->transform());
    }
}

}  // namespace Manager::Popup
