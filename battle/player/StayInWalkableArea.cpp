/*
 * After the frame's moves, an object standing outside its area is put on the area's closest point,
 * with z kept, and one already inside is not written to.
 */
#include "battle/player/StayInWalkableArea.h"

#include "platform/navigation/Navigation2D.h"
#include "platform/scene/Transform.h"

void StayInWalkableArea::LateUpdate() {
    const platform::Vector3 position = transform().position();
    const platform::Vector2 point(position.x, position.y);
    const std::optional<platform::Aabb2D> area = platform::Navigation2D::Current().AreaFor(point);
    if (!area || area->Contains(point)) {
        return;
    }
    const platform::Vector2 inside = area->ClosestPoint(point);
    transform().position({inside.x, inside.y, position.z});
}
