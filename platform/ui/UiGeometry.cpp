/*
 * Places an object by recursing up to its root canvas, or to the top of the tree, then applying
 * each transform on the way back down.
 */
#include "platform/ui/UiGeometry.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

bool UiGeometry::IsRootCanvas(const GameObject& object) {
    if (object.GetComponent<Canvas>() == nullptr) {
        return false;
    }
    const GameObject* parent = object.parent();
    // A canvas nested in another is no root, so it is laid out like an ordinary child.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

UiGeometry::Placement UiGeometry::PlacementOf(const GameObject& object, Vector2 screenSize) {
    if (IsRootCanvas(object)) {
        return ScreenPlacement(screenSize);
    }
    const GameObject* parent = object.parent();
    const Placement parentPlacement = parent != nullptr ? PlacementOf(*parent, screenSize) : Placement{};
    return ChildPlacement(parentPlacement, object.transform());
}

UiGeometry::Placement UiGeometry::ChildPlacement(const Placement& parent, const Transform& child) {
    const Vector3 local = child.localScale();
    const Vector2 scale{parent.scale.x * local.x, parent.scale.y * local.y};
    const Vector2 anchored = child.anchoredPosition();
    // The offset takes the parent's scale only, the size also the child's own. With parent centre
    // 400 and scale 2, offset 10 puts the pivot at 420; width 50 at local scale 1 becomes 100, so
    // pivot 0.5 spans 370 to 470.
    const Vector2 pivotPoint =
        parent.rect.center() + Vector2{anchored.x * parent.scale.x, anchored.y * parent.scale.y};
    const Vector2 sizeDelta = child.sizeDelta();
    const Vector2 size{std::fabs(sizeDelta.x * scale.x), std::fabs(sizeDelta.y * scale.y)};
    const Vector2 pivot = child.pivot();
    const Vector2 min = pivotPoint - Vector2{size.x * pivot.x, size.y * pivot.y};
    return {{min, min + size}, scale};
}

}  // namespace platform
