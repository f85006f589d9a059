#pragma once

#include <cstdint>
#include <optional>

#include "platform/EngineSystem.h"
#include "platform/math/Rect.h"

namespace platform {

class Engine;

// Which way up the app shows its screen; AutoRotation until the app chooses.
enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The device's screen: its size in whole pixels (the size the UI layer works with), the safe area that
// notches and rounded corners leave, and the orientation the app asked for. This machine's screen has no
// notch, so the safe area is the whole screen unless a test sets one.
class Screen final : public EngineSystem {
public:
    explicit Screen(Engine& engine) : engine_(engine) {}
    void Step(FramePhase /*phase*/) override {}

    std::int32_t width() const;
    std::int32_t height() const;

    Rect safeArea() const;
    // None: the whole screen again.
    void safeArea(std::optional<Rect> value) { safeArea_ = value; }

    ScreenOrientation orientation() const { return orientation_; }
    void orientation(ScreenOrientation value) { orientation_ = value; }

private:
    Engine& engine_;
    std::optional<Rect> safeArea_;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace platform
