/*
 * Produces the game's random draws from one 128-bit state. Seed expands a 32-bit seed into that
 * state, and NextBits advances it, 32 bits at a time. The Seeded functions shape those bits into
 * integers, floats and points, and the overridable draws only forward to them. Since the draw
 * kinds share one state, adding or removing a draw anywhere shifts the results of later ones.
 */
#include "platform/random/RandomSource.h"

#include <cmath>

#include "platform/random/Entropy.h"

namespace platform {

namespace {

// Used when the system gives no entropy; default-made sources then all produce the same sequence.
constexpr std::uint32_t kFallbackSeed = 0x2545F491u;

// Both the step and the mixing are reversible, so different states give different outputs.
std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Needs k from 1 to 31: a shift by 32 bits is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t EntropySeed() {
    std::array<std::uint8_t, 4> bytes{};
    if (!Entropy::Fill(bytes)) {
        return kFallbackSeed;
    }
    // Assembled by shifts, so byte order in memory plays no part: bytes 1, 2, 0, 0 give 513.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

RandomSource::RandomSource() : RandomSource(EntropySeed()) {}

RandomSource::RandomSource(std::uint32_t seed) {
    Seed(seed);
}

void RandomSource::Seed(std::uint32_t seed) {
    std::uint64_t mix = seed;
    for (std::size_t i = 0; i < state_.size(); i += 2) {
        // The two words come from different mixer states and so differ; at most one is zero. That
        // matters because an all-zero state would yield zeros forever.
        const std::uint64_t word = SplitMix64(mix);
        state_[i] = static_cast<std::uint32_t>(word);
        state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

std::uint32_t RandomSource::NextBits() {
    // The result is taken from the state before it advances. The steps below build on each other's
    // new values, so their order is part of the sequence.
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

std::int32_t RandomSource::SeededRange(std::int32_t min, std::int32_t maxExclusive) {
    // An empty range consumes no draw, so the sequence stays where it was.
    if (maxExclusive <= min) {
        return min;
    }
    // Unbiased multiply-and-reject mapping of 32 random bits onto the span.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The high 32 bits are the offset, below span: with span 6, bits 0x80000000 give product
    // 0x300000000 and offset 3.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6; products whose low half falls below it are
        // redrawn to keep offsets equally likely. It is always less than span, so the division is
        // skipped when low >= span.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // Added in 64 bits because the offset can exceed the signed 32-bit maximum when the range is
    // wide.
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::SeededValue01() {
    // 24 bits over 2^24 - 1 steps: every step is exact in a float and both 0 and 1 can come out.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float RandomSource::SeededRangeFloat(float min, float maxInclusive) {
    return std::lerp(min, maxInclusive, SeededValue01());
}

// Draws from the enclosing square until a point lands in the disc, which succeeds about 79% of the
// time. The number of state steps per call therefore varies.
Vector2 RandomSource::SeededInsideUnitCircle() {
    for (;;) {
        const Vector2 point(SeededValue01() * 2.f - 1.f, SeededValue01() * 2.f - 1.f);
        if (point.sqrMagnitude() <= 1.f) {
            return point;
        }
    }
}

// Same rejection from a cube; about 52% of the candidates are kept.
Vector3 RandomSource::SeededInsideUnitSphere() {
    for (;;) {
        const Vector3 point(SeededValue01() * 2.f - 1.f, SeededValue01() * 2.f - 1.f,
                            SeededValue01() * 2.f - 1.f);
        if (point.sqrMagnitude() <= 1.f) {
            return point;
        }
    }
}

std::int32_t RandomSource::RangeInt(std::int32_t min, std::int32_t maxExclusive) {
    return SeededRange(min, maxExclusive);
}

float RandomSource::RangeFloat(float min, float maxInclusive) {
    return SeededRangeFloat(min, maxInclusive);
}

float RandomSource::Value01() {
    return SeededValue01();
}

Vector2 RandomSource::InsideUnitCircle() {
    return SeededInsideUnitCircle();
}

Vector3 RandomSource::InsideUnitSphere() {
    return SeededInsideUnitSphere();
}

std::int32_t RandomSource::Next(std::int32_t min, std::int32_t maxExclusive) {
    return SeededRange(min, maxExclusive);
}

}  // namespace platform
