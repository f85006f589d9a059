#pragma once

namespace platform {

// A rectangle in screen pixels by its corner and size: x and y are the bottom-left corner (the screen's
// origin is its bottom-left corner, y up).
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
