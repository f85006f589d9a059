#pragma once

#include <cstdint>

#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// The frame's game time smoothed over recent frames, for motion that should not jerk when one frame runs
// long. At the start of each frame the smoothed value moves a fifth of the way from its last value to the
// frame's delta time, so a steady frame rate reads exactly its frame time; the first frame it sees (or the
// frame it is first asked in) takes that frame's delta as it is.
class SmoothedFrameTime final : public EngineSystem {
public:
    static constexpr float kWeight = 0.2f;

    explicit SmoothedFrameTime(Engine& engine);
    // The current engine's smoothed delta, in seconds.
    static float smoothDeltaTime();

    void Step(FramePhase phase) override;
    float value() const { return value_; }

private:
    Engine& engine_;
    float value_ = 0.f;
    std::int64_t frame_ = -1;
};

}  // namespace platform
