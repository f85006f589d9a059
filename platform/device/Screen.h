#pragma once

#include <cstdint>
#include <optional>

#include "platform/EngineSystem.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Engine;

// Which way up the app shows its screen; AutoRotation until the app chooses.
enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The device's screen: its size (the size the UI layer lays itself out in and ray-casts against), the
// safe area that notches and rounded corners leave, and the orientation the app asked for. This machine's
// screen has no notch, so the safe area is the whole screen unless a test sets one.
class Screen final : public EngineSystem {
public:
    static constexpr Vector2 kDefaultSize{1280.f, 720.f};
    // The baseline density of a phone screen, until a test sets the device's own.
    static constexpr float kDefaultDpi = 160.f;

    explicit Screen(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    // Kept as set, fractions included; width and height count its whole pixels (none for a side that is
    // not positive).
    Vector2 size() const { return size_; }
    void size(Vector2 value) { size_ = value; }
    std::int32_t width() const;
    std::int32_t height() const;

    Rect safeArea() const;
    // None: the whole screen again.
    void safeArea(std::optional<Rect> value) { safeArea_ = value; }

    // Dots per inch: what turns a physical length into pixels.
    float dpi() const { return dpi_; }
    void dpi(float value) { dpi_ = value; }

    ScreenOrientation orientation() const { return orientation_; }
    void orientation(ScreenOrientation value) { orientation_ = value; }

private:
    Vector2 size_ = kDefaultSize;
    std::optional<Rect> safeArea_;
    float dpi_ = kDefaultDpi;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace platform
