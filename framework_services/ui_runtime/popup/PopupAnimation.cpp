/*
 * Animates a popup with per-frame coroutines that interpolate from the value found when they begin
 * to a target, then write that target exactly. Opening and closing choose which routines to run,
 * and Restart keeps one per handle. targetPos_ carries the slide's end point between calls: Init
 * takes it from the closed look, opening turns it into the resting place and closing sends it off
 * the screen. Init comes before opening, since it supplies the canvas group that the fade needs.
 */
#include "framework_services/ui_runtime/popup/PopupAnimation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework_services/ui_runtime/popup/PopupClosedLook.h"
#include "framework_services/ui_runtime/ui/UnscaledProgress.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Easing.h"

namespace OrvaneAsset {

namespace {

constexpr float kDuration = kPopupAnimationDuration;
constexpr float kCloseButtonDelay = kPopupCloseButtonDelay;

using Curve = float (*)(float);

}  // namespace

float PopupAnimation::EaseOutCubic(float t) {
    return platform::Easing::Evaluate(platform::Ease::OutCubic, t);
}

float PopupAnimation::EaseOutBack(float t) {
    return platform::Easing::Evaluate(platform::Ease::OutBack, t);
}

void PopupAnimation::Init() {
    canvasGroup_ = FindOrAddCanvasGroup(gameObject());
    // The closed look may yield no position, in which case targetPos_ keeps its value.
    if (const std::optional<platform::Vector2> start = ApplyClosedLook(
            {rect.get(), rectCloseButton.get(), isScale, isFade, panelMoveType}, *canvasGroup_)) {
        targetPos_ = *start;
    }
}

void PopupAnimation::OpenAnimation() {
    if (isScale && rect) {
        // With a 0.2 s duration and a 0.1 s delay, the panel settles at about 0.2 s and the button
        // at about 0.3 s.
        if (rectCloseButton) {
            Restart(closeButtonRoutine_,
                    ScaleTo(rectCloseButton, 1.f, kDuration, EaseType::OutBack, kCloseButtonDelay));
        }
        Restart(scaleRoutine_, ScaleTo(rect, 1.f, kDuration, EaseType::OutBack, 0.f));
    }
    if (isFade) {
        Restart(fadeRoutine_, FadeTo(1.f, kDuration));
    }
    if (panelMoveType != PanelMoveType::None && rect) {
        // Zeroes the slide axis only: under LeftToRight a target of (-400, 30) becomes (0, 30).
        targetPos_ = RestingPosition(panelMoveType, targetPos_);
        Restart(moveRoutine_, MoveTo(targetPos_, kDuration, nullptr));
    }
}

void PopupAnimation::CloseAnimation(std::function<void()> action) {
    // No MoveTo will run to report the end, so the action is called here; an empty one is skipped.
    if (panelMoveType == PanelMoveType::None || !rect) {
        if (action) {
            action();
        }
        return;
    }
    targetPos_ = OffScreenTarget();
    // Restart also stops a pop-in still waiting out its delay, which would otherwise scale the
    // button back up during the close.
    if (rectCloseButton) {
        Restart(closeButtonRoutine_, ScaleTo(rectCloseButton, 0.f, kDuration, EaseType::OutCubic, 0.f));
    }
    // The routine owns the action from here, so a later move that replaces this one drops it
    // uncalled.
    Restart(moveRoutine_, MoveTo(targetPos_, kDuration, std::move(action)));
}

void PopupAnimation::OnDisable() {
    StopAllCoroutines();
    // Cleared so that a later Restart does not try to stop a routine that has already ended.
    scaleRoutine_ = {};
    fadeRoutine_ = {};
    moveRoutine_ = {};
    closeButtonRoutine_ = {};
}

platform::Vector2 PopupAnimation::OffScreenTarget() const {
    return OrvaneAsset::OffScreenTarget(panelMoveType, rect->transform());
}

void PopupAnimation::Restart(platform::RoutineHandle& handle, platform::Routine routine) {
    StopCoroutine(handle);
    handle = {};
    handle = StartCoroutine(std::move(routine));
}

platform::Routine PopupAnimation::ScaleTo(platform::Ref<platform::GameObject> target, float targetScale,
                                          float duration, EaseType easeType, float delay) {
    if (delay > 0.f) {
        co_await platform::WaitForSecondsRealtime(delay);
    }
    // The target may have been destroyed during the delay.
    if (!target) {
        co_return;
    }
    const Curve ease = easeType == EaseType::OutBack ? &EaseOutBack : &EaseOutCubic;
    // Read after the delay, so the scaling continues from whatever size the target has by then.
    const platform::Vector3 start = target->transform().localScale();
    const platform::Vector3 end = platform::Vector3::one() * targetScale;
    UnscaledProgress progress(duration);
    while (const std::optional<float> t = progress.Next()) {
        // The eased value is left unclamped so OutBack can overshoot: from 0.8 to 1, an eased 1.1
        // gives 0.8 + 0.2 * 1.1 = 1.02.
        target->transform().localScale(start + (end - start) * ease(*t));
        co_await platform::NextFrame();
        if (!target) {
            co_return;
        }
    }
    target->transform().localScale(end);
}

platform::Routine PopupAnimation::FadeTo(float targetAlpha, float duration) {
    const platform::Ref<platform::CanvasGroup> group = canvasGroup_;
    if (!group) {
        co_return;
    }
    const float start = group->alpha();
    UnscaledProgress progress(duration);
    while (const std::optional<float> t = progress.Next()) {
        // Clamped, so alpha stays between its start and target; halfway through a fade from 0 to
        // 1, OutCubic gives 0.875.
        group->alpha(start + (targetAlpha - start) * std::clamp(EaseOutCubic(*t), 0.f, 1.f));
        co_await platform::NextFrame();
        if (!group) {
            co_return;
        }
    }
    group->alpha(targetAlpha);
}

platform::Routine PopupAnimation::MoveTo(platform::Vector2 targetPos, float duration,
                                         std::function<void()> onComplete) {
    const platform::Ref<platform::GameObject> panel = rect;
    if (!panel) {
        co_return;
    }
    // Starting from the present position lets a close that interrupts an opening slide back
    // without a jump.
    const platform::Vector2 start = panel->transform().anchoredPosition();
    UnscaledProgress progress(duration);
    while (const std::optional<float> t = progress.Next()) {
        panel->transform().anchoredPosition(
            platform::Vector2::Lerp(start, targetPos, std::clamp(EaseOutCubic(*t), 0.f, 1.f)));
        co_await platform::NextFrame();
        if (!panel) {
            co_return;
        }
    }
    panel->transform().anchoredPosition(targetPos);
    // Comes last because the callback may destroy the popup; nothing of this object is used
    // afterwards.
    if (onComplete) {
        onComplete();
    }
}

}  // namespace OrvaneAsset
