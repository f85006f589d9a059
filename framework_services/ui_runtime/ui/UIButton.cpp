/*
 * Turns pointer events into the button's own events and drives its scale. A press starts the
 * swell, and a release or exit starts the spring back, both through Animate, which keeps a single
 * ScaleTo routine running. The reset_ flag links them: a press clears it and SpringBack sets it,
 * so an exit followed by a release animates once.
 */
#include "framework_services/ui_runtime/ui/UIButton.h"

#include <optional>

#include "framework_services/ui_runtime/ui/UnscaledProgress.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Easing.h"

namespace OrvaneAsset {

namespace {

constexpr float kPressScale = 1.03f;
constexpr float kSwellDuration = 0.1f;
constexpr float kSpringBackDuration = 0.5f;

}  // namespace

float UIButton::EaseOutCubic(float t) {
    return platform::Easing::Evaluate(platform::Ease::OutCubic, t);
}

float UIButton::EaseOutElastic(float t) {
    return platform::Easing::Evaluate(platform::Ease::OutElastic, t);
}

void UIButton::SetButtonScalePower() {
    pressScale_ = IsScaleAnim ? kPressScale : 1.f;
}

platform::PointerEventMask UIButton::handledEvents() const {
    return Selectable::handledEvents() | platform::MaskOf(platform::PointerEventKind::Click);
}

void UIButton::Start() {
    SetButtonScalePower();
    Selectable::Start();
}

void UIButton::OnPointerDown(const platform::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) {
        return;
    }
    reset_ = false;
    if (IsScaleAnim) {
        Animate(pressScale_, kSwellDuration, EaseType::OutCubic);
    }
    onDown.Invoke();
}

void UIButton::OnPointerUp(const platform::PointerEventData& data) {
    // There is no interactable check here, so a button disabled while held down still springs back
    // and raises onUp.
    Selectable::OnPointerUp(data);
    SpringBack();
    onUp.Invoke();
}

void UIButton::OnPointerClick(const platform::PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    ClickTookEffect();
    onClick.Invoke();
}

void UIButton::OnPointerEnter(const platform::PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onEnter.Invoke();
    }
}

void UIButton::OnPointerExit(const platform::PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    SpringBack();
    onExit.Invoke();
}

void UIButton::OnDestroy() {
    Selectable::OnDestroy();
    onClick.RemoveAllListeners();
    StopCoroutine(scaleRoutine_);
    scaleRoutine_ = {};
}

void UIButton::SpringBack() {
    if (!IsScaleAnim || reset_) {
        return;
    }
    reset_ = true;
    Animate(1.f, kSpringBackDuration, EaseType::OutElastic);
}

void UIButton::Animate(float targetScale, float duration, EaseType easeType) {
    // The running animation must stop first, or two routines would write the same scale each
    // frame.
    StopCoroutine(scaleRoutine_);
    scaleRoutine_ = {};
    scaleRoutine_ = StartCoroutine(ScaleTo(targetScale, duration, easeType));
}

platform::Routine UIButton::ScaleTo(float targetScale, float duration, EaseType easeType) {
    // The routine is this button's own, so it never outlives the transform it drives.
    const auto ease = easeType == EaseType::OutElastic ? &EaseOutElastic : &EaseOutCubic;
    // Starts from the current scale, so a release halfway through the swell goes back from there
    // without a jump.
    const platform::Vector3 start = transform().localScale();
    const platform::Vector3 end = platform::Vector3::one() * targetScale;
    UnscaledProgress progress(duration);
    while (const std::optional<float> t = progress.Next()) {
        // For a swell from 1 to 1.03, t = 0.5 eases to 0.875 with OutCubic, giving a scale of
        // 1.02625.
        transform().localScale(start + (end - start) * ease(*t));
        co_await platform::NextFrame();
    }
    // Lands exactly on the target, also for a duration of 0, where the loop never runs.
    transform().localScale(end);
    scaleRoutine_ = {};
}

}  // namespace OrvaneAsset
