/*
 * Keeps a running average of the game delta: the constructor hooks it into the frame loop and
 * seeds it, Step blends in each new frame, and the static getter reads the current engine's
 * instance.
 */
#include "platform/time/SmoothedFrameTime.h"

#include "platform/Engine.h"

namespace platform {

SmoothedFrameTime::SmoothedFrameTime(Engine& engine) : engine_(engine) {
    // The first step of the frame: clocks have just advanced.
    engine.StepAt(FramePhase::WebRequests, *this);
    value_ = engine.time().deltaTime;
    frame_ = engine.time().frameCount;
}

float SmoothedFrameTime::smoothDeltaTime() {
    return Engine::Current().System<SmoothedFrameTime>().value();
}

void SmoothedFrameTime::Step(FramePhase /*phase*/) {
    const FrameTime& time = engine_.time();
    // The constructor has already taken its own frame's delta, so a step in that frame must not
    // count it again.
    if (time.frameCount == frame_) {
        return;
    }
    // From 0.020, a 0.070 frame gives 0.020 + 0.050 × 0.2 = 0.030.
    value_ = frame_ < 0 ? time.deltaTime : value_ + (time.deltaTime - value_) * kWeight;
    frame_ = time.frameCount;
}

}  // namespace platform
