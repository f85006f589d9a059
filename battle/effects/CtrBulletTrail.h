#pragma once

#include "platform/animation/LineRenderer.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// A pooled tracer drawn as a line that fades out, then gives itself back to the pool.
class CtrBulletTrail : public platform::Behaviour {
public:
    static constexpr const char* kTintColor = "_TintColor";

    void StartEffect(platform::Vector3 start, platform::Vector3 end);
    // The line's tint back at alpha fAlpha (0.5).
    void InitColor();

    platform::Ref<platform::LineRenderer> lineRenderer;
    float fDuration = 0.2f;
    float fAlpha = 0.5f;

private:
    platform::Routine ProcessEffect();
};
