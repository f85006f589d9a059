/*
 * Sets the line's two ends, fades its tint from half alpha to zero, and returns the object to the
 * pool after the same fDuration, timed by a separate coroutine.
 */
#include "battle/effects/CtrBulletTrail.h"

#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

void CtrBulletTrail::StartEffect(platform::Vector3 start, platform::Vector3 end) {
    if (platform::LineRenderer* line = lineRenderer.get()) {
        line->SetPosition(0, start);
        line->SetPosition(1, end);
        // Has to come before the fade, since the last use left the tint at alpha 0.
        InitColor();
        platform::Tween::To(
            *line, [](platform::LineRenderer& l) { return l.GetMaterialColor(kTintColor).a; },
            [](platform::LineRenderer& l, float alpha) {
                // Reads the tint afresh and changes only its alpha, so the colour is kept.
                platform::Color tint = l.GetMaterialColor(kTintColor);
                tint.a = alpha;
                l.SetMaterialColor(kTintColor, tint);
            },
            0.f, fDuration)
            .SetEase(platform::Ease::OutCubic);
    }
    // Outside the check, so a trail without a line still goes back.
    StartCoroutine(ProcessEffect());
}

void CtrBulletTrail::InitColor() {
    fAlpha = 0.5f;
    if (platform::LineRenderer* line = lineRenderer.get()) {
        platform::Color tint = line->GetMaterialColor(kTintColor);
        tint.a = fAlpha;
        line->SetMaterialColor(kTintColor, tint);
    }
}

platform::Routine CtrBulletTrail::ProcessEffect() {
    co_await platform::WaitForSeconds(fDuration);
    PoolingSystem::DestroyAPS(gameObject());
}
