#pragma once

#include "framework/interfaces/IUtilManager.h"
#include "platform/math/Rect.h"

namespace platform {
class Screen;
}

namespace OrvaneLib {

// The screen's safe area as measured once at start: the rectangle the device reports, and the distance
// of each of its edges from the screen's edge, with the screen's size in whole pixels.
struct SafeArea {
    platform::Rect rect;
    IUtilManager::SafeAreaRawInsets raw{0.f, 0.f, 0.f, 0.f, 0.f, 0.f};

    static SafeArea Measure(const platform::Screen& screen);

    // The insets widened for a host's extra button in the top corner: `topMargin` more at the top and
    // 10 more on the right.
    static IUtilManager::SafeAreaRawInsets ExtraButtonInsets(const IUtilManager::SafeAreaRawInsets& raw,
                                                             float topMargin);
};

}  // namespace OrvaneLib
