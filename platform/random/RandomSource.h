#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The one random source of the game, with the draw kinds the game uses. Draws are deterministic for a
// seed: the same seed gives the same sequence of draws on every machine (xoshiro128** with integer-only
// range mapping). Not thread-safe; main thread only. Tests seed it, or script it with ScriptedRandom.
class RandomSource {
public:
    // Seeded from the operating system's entropy.
    RandomSource();
    explicit RandomSource(std::uint32_t seed);
    virtual ~RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // Restarts the sequence of draws.
    void Seed(std::uint32_t seed);

    // An integer in [min, maxExclusive); min when maxExclusive <= min.
    virtual std::int32_t RangeInt(std::int32_t min, std::int32_t maxExclusive);
    // A float between min and maxInclusive, both ends included (either order).
    virtual float RangeFloat(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    virtual float Value01();
    // A point with x² + y² <= 1, uniform over the disc.
    virtual Vector2 InsideUnitCircle();
    // A point with x² + y² + z² <= 1, uniform over the ball.
    virtual Vector3 InsideUnitSphere();
    // The plain-library draw: an integer in [min, maxExclusive); min when maxExclusive <= min.
    virtual std::int32_t Next(std::int32_t min, std::int32_t maxExclusive);

protected:
    // The seeded draws themselves, which never go through the overridable ones.
    std::int32_t SeededRange(std::int32_t min, std::int32_t maxExclusive);
    float SeededValue01();
    float SeededRangeFloat(float min, float maxInclusive);
    Vector2 SeededInsideUnitCircle();
    Vector3 SeededInsideUnitSphere();

private:
    std::uint32_t NextBits();

    std::array<std::uint32_t, 4> state_{};
};

}  // namespace platform
