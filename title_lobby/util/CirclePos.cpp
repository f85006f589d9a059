/*
 * Moves the object once, at start, by a random offset in x and y, dropping whatever depth it had.
 */
#include "title_lobby/util/CirclePos.h"

#include "platform/Engine.h"
#include "platform/scene/Transform.h"

void CirclePos::Start() {
    const platform::Vector2 offset = platform::Engine::Current().random().InsideUnitCircle() * kRadius;
    const platform::Vector3 place = transform().position();
    transform().position({place.x + offset.x, place.y + offset.y, 0.f});
}
