/*
 * Starts an endless scale and fade on each ring when enabled, and when disabled stops them and
 * restores size and alpha, so the next showing begins afresh.
 */
#include "title_lobby/lobby/map/WarningEffect.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

void Pulse(platform::Image& ring, float delay) {
    platform::TransformTween::Scale(ring.transform(), 2.f, WarningEffect::kPulseSeconds)
        .SetEase(platform::Ease::InCubic)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetDelay(delay);
    // Length, easing and delay match the scale's, so the ring is fully transparent when it reaches
    // double size and its jump back is not seen.
    platform::WidgetTween::Fade(ring, 0.f, WarningEffect::kPulseSeconds)
        .SetEase(platform::Ease::InCubic)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetDelay(delay);
}

void Reset(platform::Image& ring) {
    // The fade runs on the image and the scale on its transform, so each needs its own kill.
    platform::Tween::Kill(ring);
    platform::Tween::Kill(ring.transform());
    ring.transform().localScale({1.f, 1.f, 1.f});
    ring.alpha(1.f);
}

}  // namespace

void WarningEffect::OnEnable() {
    if (platform::Image* ring = redCircle_01.get()) {
        Pulse(*ring, 0.f);
    }
    if (platform::Image* ring = redCircle_02.get()) {
        Pulse(*ring, kSecondDelay);
    }
}

void WarningEffect::OnDisable() {
    for (const platform::Ref<platform::Image>* ring : {&redCircle_01, &redCircle_02}) {
        if (platform::Image* live = ring->get()) {
            Reset(*live);
        }
    }
}
