#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

class GameObject;
class Transform;

// Where UI rectangles are on the screen. Units are screen pixels (origin bottom left, y up); a root
// canvas spans the screen. Each rectangle is anchored at its parent's centre: its pivot sits at the
// parent's centre plus the anchored position (scaled by the parents' scales), its size is the size
// delta times its scale, and the pivot (0..1 on each axis) says which point of it that is. Rotation is
// not taken into account. An object outside every canvas is placed as if its parent were a point at
// the origin.
class UiGeometry {
public:
    // A rectangle together with the scale its children inherit.
    struct Placement {
        ScreenRect rect;
        Vector2 scale{1.f, 1.f};
    };

    static Placement PlacementOf(const GameObject& object, Vector2 screenSize);
    static ScreenRect RectOf(const GameObject& object, Vector2 screenSize) {
        return PlacementOf(object, screenSize).rect;
    }
    // The placement of an object under a parent placed at `parent`.
    static Placement ChildPlacement(const Placement& parent, const Transform& child);
    static Placement ScreenPlacement(Vector2 screenSize) { return {{{0.f, 0.f}, screenSize}, {1.f, 1.f}}; }
    // A canvas with no canvas above it.
    static bool IsRootCanvas(const GameObject& object);
};

}  // namespace platform
