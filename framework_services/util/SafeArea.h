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
};

}  // namespace OrvaneLib
