/*
 * Derives the whole-pixel sides and the default safe area from the stored size on each call, so
 * they follow every change of it.
 */
#include "platform/device/Screen.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// A pixel count; a fractional size counts its whole pixels only.
std::int32_t WholePixels(float size) {
    constexpr auto kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    // Negated so that NaN, which fails every comparison, also gives 0.
    if (!(size > 0.f)) {
        return 0;
    }
    // As a float the limit rounds up to 2147483648, so any smaller size fits the cast.
    return size >= kMax ? std::numeric_limits<std::int32_t>::max()
                        : static_cast<std::int32_t>(std::floor(size));
}

}  // namespace

std::int32_t Screen::width() const {
    return WholePixels(size_.x);
}

std::int32_t Screen::height() const {
    return WholePixels(size_.y);
}

Rect Screen::safeArea() const {
    if (safeArea_) {
        return *safeArea_;
    }
    return {0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace platform
