/*
 * Checks a canvas's pixel rectangle for a root and for a nested canvas, and again for the root
 * after the screen size changes.
 */
#include <gtest/gtest.h>

#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Rect;

class CanvasPixelRectTest : public campz::test::UiFixture {};

TEST_F(CanvasPixelRectTest, ARootCanvasCoversTheScreenAndANestedOneItsOwnRectangle) {
    platform::Canvas& root = MakeCanvas("Root");
    // Must have no effect: a root takes the screen's size, not its own.
    root.gameObject().transform().sizeDelta({10.f, 10.f});
    platform::GameObject& inner = MakeRect("Inner", root.gameObject(), {100.f, 50.f}, {200.f, 100.f});
    const platform::Canvas& nested = inner.AddComponent<platform::Canvas>();

    EXPECT_EQ(root.pixelRect(), (Rect{0.f, 0.f, 1280.f, 720.f}));
    // Left edge 640 + 100 - 200/2 = 640, bottom edge 360 + 50 - 100/2 = 360.
    EXPECT_EQ(nested.pixelRect(), (Rect{640.f, 360.f, 200.f, 100.f}));
    screen().size({1080.f, 1920.f});
    EXPECT_EQ(root.pixelRect(), (Rect{0.f, 0.f, 1080.f, 1920.f}));
}

}  // namespace
