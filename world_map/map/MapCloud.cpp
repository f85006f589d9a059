/*
 * Moves a cloud left at its own speed each frame; once x falls below kLeftEdge it restarts at the
 * right with a new depth but the same speed.
 */
#include "world_map/map/MapCloud.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {

constexpr float kSlowest = 0.3f;
constexpr float kFastest = 0.5f;
constexpr float kNearest = -6.f;
constexpr float kFarthest = -3.f;

}  // namespace

void MapCloud::Awake() {
    DrawSpeed();
}

void MapCloud::OnEnable() {
    DrawSpeed();
}

void MapCloud::DrawSpeed() {
    speed = platform::Engine::Current().random().RangeFloat(kSlowest, kFastest);
}

void MapCloud::Update() {
    platform::Vector3 at = transform().position();
    at.x -= speed * platform::Time::deltaTime();
    // Wrapping replaces the whole position, so any overshoot past the edge is dropped.
    if (at.x < kLeftEdge) {
        at = {kRestartX, kRestartY, platform::Engine::Current().random().RangeFloat(kNearest, kFarthest)};
    }
    transform().position(at);
}
