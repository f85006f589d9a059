#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/random/RandomSource.h"

namespace platform {

// A random source for tests: each draw kind has its own queue of exact results, handed out in order
// as given (unchecked against the requested bounds, so a test can reach any branch). When a kind's
// queue is empty, its draws fall back to the seeded sequence of RandomSource. A scripted draw does not
// advance the seeded sequence, so the fallback draws are those a plain source with the seed would give.
class ScriptedRandom : public RandomSource {
public:
    using RandomSource::RandomSource;

    void QueueRangeInt(std::initializer_list<std::int32_t> results);
    void QueueRangeFloat(std::initializer_list<float> results);
    void QueueValue01(std::initializer_list<float> results);
    void QueueInsideUnitCircle(std::initializer_list<Vector2> results);
    void QueueInsideUnitSphere(std::initializer_list<Vector3> results);
    void QueueNext(std::initializer_list<std::int32_t> results);

    // Scripted results not drawn yet, over all kinds.
    std::size_t pending() const;

    std::int32_t RangeInt(std::int32_t min, std::int32_t maxExclusive) override;
    float RangeFloat(float min, float maxInclusive) override;
    float Value01() override;
    Vector2 InsideUnitCircle() override;
    Vector3 InsideUnitSphere() override;
    std::int32_t Next(std::int32_t min, std::int32_t maxExclusive) override;

private:
    std::deque<std::int32_t> rangeInts_;
    std::deque<float> rangeFloats_;
    std::deque<float> values01_;
    std::deque<Vector2> circlePoints_;
    std::deque<Vector3> spherePoints_;
    std::deque<std::int32_t> nexts_;
};

}  // namespace platform
