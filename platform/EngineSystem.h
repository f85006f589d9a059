#pragma once

namespace platform {

// The points of the frame where engine subsystems take their step, in frame order. Web replies are
// handed out with the due waits, so code that awaits one runs before the frame's updates. Navigation
// comes before Physics so the trigger checks of a frame see where the agents walked to in it.
enum class FramePhase { WebRequests, Navigation, Physics, Tweens };

// A subsystem that steps with the frame loop; created on first use through Engine::System<T>() and
// destroyed with the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

}  // namespace platform
