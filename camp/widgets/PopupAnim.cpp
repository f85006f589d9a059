/*
 * Scales its own object up on enabling and to zero on disabling, first killing any running tween
 * that would compete.
 */
#include "camp/widgets/PopupAnim.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"

void PopupAnim::OnEnable() {
    platform::Tween::Kill(transform());
    platform::TransformTween::Scale(transform(), 1.f, kGrowSeconds).SetEase(platform::Ease::OutFlash);
}

void PopupAnim::OnDisable() {
    platform::Tween::Kill(transform());
    transform().localScale({0.f, 0.f, 0.f});
}
