/*
 * Turns the corner-to-corner rectangle that the pointer input reports for the canvas's object into
 * corner plus size.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/PointerInput.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

Rect Canvas::pixelRect() const {
    const ScreenRect rect = PointerInput::Current().RectOf(gameObject());
    const Vector2 size = rect.size();
    return {rect.min.x, rect.min.y, size.x, size.y};
}

}  // namespace platform
