/*
 * Works out whether a system plays, and for how long, from the engine's scaled clock at each
 * query, so a play-once system ends without any per-frame step.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"

namespace platform {

double ParticleSystem::ElapsedSeconds() const {
    return static_cast<double>(Engine::Current().time().scaledNs - startNs_) / 1e9;
}

void ParticleSystem::Play() {
    if (isPlaying()) {
        return;
    }
    started_ = true;
    startNs_ = Engine::Current().time().scaledNs;
    ++playCount_;
}

void ParticleSystem::Stop() {
    started_ = false;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !emissionEnabled_) {
        return;
    }
    // The live count stops at the largest int, with the room computed in 64 bits; emittedCount_
    // still takes the full count.
    const auto room = static_cast<std::int64_t>(std::numeric_limits<int>::max()) - particleCount_;
    particleCount_ += static_cast<int>(std::min<std::int64_t>(count, room));
    emittedCount_ += count;
}

bool ParticleSystem::isPlaying() const {
    // started_ stays true after a play-once system runs out, yet this turns false, so Play can
    // start it again.
    return started_ && (loop || ElapsedSeconds() < static_cast<double>(duration));
}

float ParticleSystem::time() const {
    if (!isPlaying()) {
        return 0.f;
    }
    const double elapsed = ElapsedSeconds();
    // A duration of 0 would make fmod return NaN. With duration 2 and 5 seconds elapsed, the cycle
    // time is 1.
    if (loop && duration > 0.f) {
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(duration)));
    }
    return static_cast<float>(elapsed);
}

}  // namespace platform
