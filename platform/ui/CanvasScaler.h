#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// How a canvas's elements are sized for the screen they are drawn on: at their pixel size, scaled from a
// reference resolution to the screen's, or at a physical size. With ScaleWithScreenSize and
// MatchWidthOrHeight, a weight of 0 follows the screen's width, 1 its height, values between blend the
// two. Recorded for drawing; element rectangles here stay in screen pixels.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void uiScaleMode(ScaleMode value) { uiScaleMode_ = value; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void screenMatchMode(ScreenMatchMode value) { screenMatchMode_ = value; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to 0…1.
    void matchWidthOrHeight(float value) { matchWidthOrHeight_ = std::clamp(value, 0.f, 1.f); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vector2 value) { referenceResolution_ = value; }

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.f;
    Vector2 referenceResolution_{800.f, 600.f};
};

}  // namespace platform
