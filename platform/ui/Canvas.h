#pragma once

#include <cstdint>

#include "platform/math/Rect.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// Where a canvas is drawn: over the whole screen in front of the world, in front of a camera, or as a
// flat object in the world. Recorded for drawing; placement and touches work the same for all three.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree. A disabled canvas hides its whole tree and takes no touches. Canvases are
// stacked by sorting order (higher is in front; equal orders keep hierarchy order), and every element
// takes the order of its nearest canvas. A root canvas (one with no canvas above it) spans the screen,
// whatever its own rectangle fields say.
//
// An input-blocker canvas, while enabled, swallows every touch on the screen that would reach what lies
// behind it; its own children are in front of it and still take touches.
class Canvas : public Behaviour {
public:
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void sortingOrder(std::int32_t value) { sortingOrder_ = value; }
    bool inputBlocker() const { return inputBlocker_; }
    void inputBlocker(bool value) { inputBlocker_ = value; }
    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode value) { renderMode_ = value; }
    // A nested canvas that sorts by its own order rather than its parent's. Recorded: every canvas here
    // already stacks by its own order.
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool value) { overrideSorting_ = value; }

    // The canvas's rectangle in screen pixels: the whole screen for a root canvas.
    Rect pixelRect() const;

private:
    std::int32_t sortingOrder_ = 0;
    bool inputBlocker_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
};

}  // namespace platform
