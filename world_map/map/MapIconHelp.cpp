/*
 * Drives a map marker with tweens: either an endless pulse between scale 1 and 1.05, or a grow and
 * fade cycle that a delayed call restarts.
 */
#include "world_map/map/MapIconHelp.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

void MapIconHelp::Awake() {
    if (!isOnlyScale) {
        transform().localScale({0.f, 0.f, 1.f});
    }
}

void MapIconHelp::OnEnable() {
    if (isOnlyScale) {
        transform().localScale({1.f, 1.f, 1.f});
        platform::TransformTween::Scale(transform(), kPulse, kPulseSeconds)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Yoyo);
        return;
    }
    Cycle();
}

void MapIconHelp::OnDisable() {
    StopMotion();
}

// The scale tween hangs on the transform, the delayed restart on the game object and the fade on
// the canvas group, so each needs its own kill.
void MapIconHelp::StopMotion() {
    platform::Tween::Kill(transform());
    platform::Tween::Kill(gameObject());
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        platform::Tween::Kill(*group);
    }
}

void MapIconHelp::Cycle() {
    platform::TransformTween::Scale(transform(), 1.f, kGrowSeconds).SetEase(platform::Ease::OutBack);
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        platform::Tween::To(
            *group, [](platform::CanvasGroup& g) { return g.alpha(); },
            [](platform::CanvasGroup& g, float a) { g.alpha(a); }, 0.f, kFadeSeconds)
            .SetDelay(kFadeAfter);
    }
    // The fade runs from 0.8 to 1.1 s and this fires at 0.8 + 0.6 = 1.4 s, so the marker stays
    // invisible for 0.3 s before it grows again.
    platform::Tween::DelayedCall(kFadeAfter + kResetAfterFade, [self = platform::Ref<MapIconHelp>(*this)] {
        MapIconHelp* live = self.get();
        if (live == nullptr || !live->isActiveAndEnabled()) {
            return;
        }
        live->transform().localScale({0.f, 0.f, 1.f});
        if (platform::CanvasGroup* group = live->canvasGroup.get()) {
            group->alpha(1.f);
        }
        live->Cycle();
    }).SetTarget(gameObject());
}
