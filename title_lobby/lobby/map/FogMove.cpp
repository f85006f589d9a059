/*
 * Tests the edge before it steps, so a sprite that overshoots in one frame is put back at the
 * start of the next.
 */
#include "title_lobby/lobby/map/FogMove.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

float FogMove::RandomSpeed() {
    return platform::Engine::Current().random().RangeFloat(kMinSpeed, kMaxSpeed);
}

void FogMove::Awake() {
    posZ = transform().position().z;
    speed = RandomSpeed();
}

void FogMove::Update() {
    platform::Transform& t = transform();
    const float x = t.position().x;
    const bool passed = isLeft ? x < leftX : x > rightX;
    if (passed) {
        const float y = platform::Engine::Current().random().RangeFloat(botX, topX);
        // The depth read in Awake is used again, so a wrap changes only x and y.
        t.position({isLeft ? rightX : leftX, y, posZ});
        speed = RandomSpeed();
    }
    const float step = speed * platform::Time::deltaTime();
    t.Translate({isLeft ? -step : step, 0.f, 0.f});
}
