#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

// A particle effect, reduced to its switches: it never simulates particles, it keeps whether it plays,
// since when (game time) and how many particles were emitted. A system that does not loop stops
// playing once `duration` seconds of game time have passed since Play.
class ParticleSystem : public Component {
public:
    float duration = 1.f;  // seconds of one emission cycle
    bool loop = false;

    // Starts from time 0 unless it is already playing.
    void Play();
    // Stops emitting; particles already out stay until Clear.
    void Stop();
    void Clear() { particleCount_ = 0; }
    // Adds particles; nothing while the emission is switched off.
    void Emit(int count);
    // The emission switch: off, a playing system goes on playing but gives no new particles.
    bool emissionEnabled() const { return emissionEnabled_; }
    void emissionEnabled(bool value) { emissionEnabled_ = value; }

    bool isPlaying() const;
    bool isStopped() const { return !isPlaying(); }
    // Game seconds since Play (within the current cycle for a looping system); 0 when stopped.
    float time() const;
    int particleCount() const { return particleCount_; }
    // For tests: how often Play started the system and how many particles Emit made in all.
    int playCount() const { return playCount_; }
    std::int64_t emittedCount() const { return emittedCount_; }

private:
    double ElapsedSeconds() const;

    bool started_ = false;
    bool emissionEnabled_ = true;
    std::int64_t startNs_ = 0;
    int particleCount_ = 0;
    int playCount_ = 0;
    std::int64_t emittedCount_ = 0;
};

}  // namespace platform
