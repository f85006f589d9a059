/*
 * Keeps scripted key and joystick input as lists of half-open frame ranges, from up to but not
 * including until, and answers queries by testing those ranges against the engine's frame count.
 * Holding appends a range, releasing shortens the matching ones, and both prune ranges that are
 * too old to be asked about. No state is advanced per frame, so a query gives the same answer
 * anywhere within a frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"

namespace platform {

namespace {

// NaN is tested first because every comparison with it is false, so std::clamp would hand it back
// unchanged.
float ClampAxis(float value) {
    return std::isnan(value) ? 0.f : std::clamp(value, -1.f, 1.f);
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

std::int64_t InputSystem::currentFrame() const {
    return engine_.time().frameCount;
}

std::int64_t InputSystem::nextFrame() const {
    return currentFrame() + 1;
}

// Open-ended counts become the largest frame number instead of being added, which could overflow.
// A hold from frame 10 for 3 frames gives 13 and so covers 10, 11 and 12.
std::int64_t InputSystem::Until(std::int64_t from, std::int64_t frames) {
    return frames >= kUntilReleased ? std::numeric_limits<std::int64_t>::max() : from + frames;
}

template <class H>
void InputSystem::Prune(std::vector<H>& holds) const {
    // Key-down and key-up look one frame back, so a range that covered the previous frame must
    // survive. At frame 10 a range with until 10 stays, and one with until 9 goes.
    const std::int64_t previous = currentFrame() - 1;
    std::erase_if(holds, [previous](const H& hold) { return hold.until <= previous; });
}

void InputSystem::HoldKey(KeyCode key, std::int64_t fromFrame, std::int64_t frames) {
    Prune(keys_);
    if (frames >= 1) {
        keys_.push_back(KeyHold{{fromFrame, Until(fromFrame, frames)}, key});
    }
}

void InputSystem::ReleaseKey(KeyCode key, std::int64_t frame) {
    for (KeyHold& hold : keys_) {
        if (hold.key == key && hold.until > frame) {
            // A range that starts after the release frame collapses to an empty one instead of
            // ending before it begins.
            hold.until = std::max(hold.from, frame);
        }
    }
    Prune(keys_);
}

void InputSystem::HoldJoystick(std::string joystickName, Vector2 axes, std::int64_t fromFrame,
                               std::int64_t frames) {
    Prune(joysticks_);
    if (frames >= 1) {
        joysticks_.push_back(JoystickHold{{fromFrame, Until(fromFrame, frames)},
                                          std::move(joystickName),
                                          Vector2(ClampAxis(axes.x), ClampAxis(axes.y))});
    }
}

void InputSystem::ReleaseJoystick(std::string_view joystickName, std::int64_t frame) {
    for (JoystickHold& hold : joysticks_) {
        if (hold.name == joystickName && hold.until > frame) {
            hold.until = std::max(hold.from, frame);
        }
    }
    Prune(joysticks_);
}

void InputSystem::Clear() {
    keys_.clear();
    joysticks_.clear();
}

bool InputSystem::HeldAt(KeyCode key, std::int64_t frame) const {
    return std::any_of(keys_.begin(), keys_.end(), [key, frame](const KeyHold& hold) {
        return hold.key == key && hold.from <= frame && frame < hold.until;
    });
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    const std::int64_t frame = currentFrame();
    // Ranges that touch or overlap count as one press: holds over 5 to 6 and 7 to 8 report
    // key-down at 5 but not at 7.
    return HeldAt(key, frame) && !HeldAt(key, frame - 1);
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    const std::int64_t frame = currentFrame();
    return !HeldAt(key, frame) && HeldAt(key, frame - 1);
}

std::optional<Vector2> InputSystem::JoystickAxes(std::string_view joystickName) const {
    const std::int64_t frame = currentFrame();
    // The latest script wins where two overlap.
    for (auto it = joysticks_.rbegin(); it != joysticks_.rend(); ++it) {
        if (it->name == joystickName && it->from <= frame && frame < it->until) {
            return it->axes;
        }
    }
    return std::nullopt;
}

}  // namespace platform
