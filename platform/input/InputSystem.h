#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

class Engine;

// The engine's input, as a timeline that tests write in advance: "from frame N hold W for M frames",
// "press the back key at frame N", "push the joystick right from frame N for M frames". Frame N is the
// frame whose Time::frameCount() is N; the first Step runs frame 1.
//
// The state of a frame is read straight from the timeline by the frame number, so it holds from the
// first thing that runs in the frame (a task resumed before the physics phase included) to the end of
// it, and between frames it is that of the last frame run. A key is pressed in a frame when it is held
// there and was not in the frame before, released the other way round.
class InputSystem final : public EngineSystem {
public:
    static constexpr std::int64_t kUntilReleased = std::numeric_limits<std::int64_t>::max() / 4;

    explicit InputSystem(Engine& engine);
    void Step(FramePhase) override {}

    // The number of the frame that the next Step runs.
    std::int64_t nextFrame() const;

    // Holds the key for `frames` frames starting with `fromFrame` (by default until ReleaseKey). A count
    // below 1 holds nothing.
    void HoldKey(KeyCode key, std::int64_t fromFrame, std::int64_t frames = kUntilReleased);
    // Holds the key in that one frame.
    void PressKey(KeyCode key, std::int64_t frame) { HoldKey(key, frame, 1); }
    // Ends every hold of the key that lasts into `frame`: from then on it is up.
    void ReleaseKey(KeyCode key, std::int64_t frame);
    // Pushes the on-screen joystick of that object name to the axes (each clamped to -1…1) for
    // `frames` frames from `fromFrame`.
    void HoldJoystick(std::string joystickName, Vector2 axes, std::int64_t fromFrame,
                      std::int64_t frames = kUntilReleased);
    void ReleaseJoystick(std::string_view joystickName, std::int64_t frame);
    // Forgets the whole timeline.
    void Clear();

    // Whether touches beyond the first are taken. The scripted touch is a single one, so switching it
    // off keeps what a screen asked for and changes no input.
    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void multiTouchEnabled(bool value) { multiTouchEnabled_ = value; }

    // The state of the current frame.
    bool GetKey(KeyCode key) const { return HeldAt(key, currentFrame()); }
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // The scripted axes of the joystick in the current frame, or none while it is not scripted.
    std::optional<Vector2> JoystickAxes(std::string_view joystickName) const;

private:
    struct Hold {
        std::int64_t from;
        std::int64_t until;  // first frame no longer held
    };
    struct KeyHold : Hold {
        KeyCode key;
    };
    struct JoystickHold : Hold {
        std::string name;
        Vector2 axes;
    };

    std::int64_t currentFrame() const;
    bool HeldAt(KeyCode key, std::int64_t frame) const;
    static std::int64_t Until(std::int64_t from, std::int64_t frames);
    // Drops holds that ended before the frame before the current one; they can no longer matter.
    template <class H>
    void Prune(std::vector<H>& holds) const;

    Engine& engine_;
    std::vector<KeyHold> keys_;
    std::vector<JoystickHold> joysticks_;
    bool multiTouchEnabled_ = true;
};

}  // namespace platform
