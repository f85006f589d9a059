/*
 * Turns the screen's safe rectangle into distances from the screen's edges, and widens such
 * distances for an extra button.
 */
#include "framework_services/util/SafeArea.h"

#include "platform/device/Screen.h"

namespace OrvaneLib {

SafeArea SafeArea::Measure(const platform::Screen& screen) {
    const platform::Rect area = screen.safeArea();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    // The rectangle's y counts up from the bottom: with a screen height of 2000, y 60 and area
    // height 1840, the top inset is 100.
    return {area,
            {height - (area.y + area.height), area.x, width - (area.x + area.width), area.y, width, height}};
}

IUtilManager::SafeAreaRawInsets SafeArea::ExtraButtonInsets(const IUtilManager::SafeAreaRawInsets& raw,
                                                            float topMargin) {
    return {raw.Top + topMargin, raw.Left, raw.Right + 10.f, raw.Bottom, raw.WindowWidth, raw.WindowHeight};
}

}  // namespace OrvaneLib
