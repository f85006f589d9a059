#pragma once

namespace platform {

// The points of the frame where engine subsystems (physics queries, tweens, …) take their step.
enum class FramePhase { Physics, Tweens };

// A subsystem that steps with the frame loop; created on first use through Engine::System<T>() and
// destroyed with the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

}  // namespace platform
