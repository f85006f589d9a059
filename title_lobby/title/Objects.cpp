/*
 * Moves by frame time and not by frame count: at speed 15 the 1.5 second lifetime covers about
 * 22.5 units.
 */
#include "title_lobby/title/Objects.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/time/SmoothedFrameTime.h"

void Objects::Start() {
    platform::Object::Destroy(gameObject(), kLifetimeSeconds);
}

void Objects::Update() {
    transform().Translate({-speed * platform::SmoothedFrameTime::smoothDeltaTime(), 0.f, 0.f});
}
