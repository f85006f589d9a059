/*
 * Copies y into z once at start; after a later move, CalculateZPos must be called again.
 */
#include "title_lobby/util/SetZPos.h"

#include "platform/scene/Transform.h"

void SetZPos::CalculateZPos() {
    tempPos = transform().position();
    tempPos.z = tempPos.y;
    transform().position(tempPos);
}
