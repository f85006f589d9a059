#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

namespace platform {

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

private:
    std::int32_t sortingOrder_ = 0;
    bool inputBlocker_ = false;
};

}  // namespace platform
