/*
 * Replaces the random draws with prepared results, one queue per draw kind. The Queue functions
 * append, and each overridden draw takes the front of its own queue or, if that is empty, calls
 * the matching Seeded function of the base. Queues never feed one another: a RangeFloat draw does
 * not use a value queued for Value01, even though the seeded version is built on that kind.
 */
#include "platform/random/ScriptedRandom.h"

#include <optional>

namespace platform {

namespace {

// Adds behind what is already queued, so several calls play back in call order.
template <class T>
void Append(std::deque<T>& queue, std::initializer_list<T> results) {
    queue.insert(queue.end(), results.begin(), results.end());
}

// Removes and returns the oldest result; nothing means the caller must make a seeded draw.
template <class T>
std::optional<T> Take(std::deque<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    // Copied out first, since pop_front destroys the element.
    T front = queue.front();
    queue.pop_front();
    return front;
}

}  // namespace

void ScriptedRandom::QueueRangeInt(std::initializer_list<std::int32_t> results) {
    Append(rangeInts_, results);
}
void ScriptedRandom::QueueRangeFloat(std::initializer_list<float> results) {
    Append(rangeFloats_, results);
}
void ScriptedRandom::QueueValue01(std::initializer_list<float> results) {
    Append(values01_, results);
}
void ScriptedRandom::QueueInsideUnitCircle(std::initializer_list<Vector2> results) {
    Append(circlePoints_, results);
}
void ScriptedRandom::QueueInsideUnitSphere(std::initializer_list<Vector3> results) {
    Append(spherePoints_, results);
}
void ScriptedRandom::QueueNext(std::initializer_list<std::int32_t> results) {
    Append(nexts_, results);
}

// Zero after a test shows that the scripted results were all consumed.
std::size_t ScriptedRandom::pending() const {
    return rangeInts_.size() + rangeFloats_.size() + values01_.size() + circlePoints_.size() +
           spherePoints_.size() + nexts_.size();
}

// After QueueRangeInt({7}), RangeInt(0, 3) returns 7 and the following call draws 0, 1 or 2 from
// the seeded sequence.
std::int32_t ScriptedRandom::RangeInt(std::int32_t min, std::int32_t maxExclusive) {
    const auto scripted = Take(rangeInts_);
    return scripted ? *scripted : SeededRange(min, maxExclusive);
}

float ScriptedRandom::RangeFloat(float min, float maxInclusive) {
    const auto scripted = Take(rangeFloats_);
    return scripted ? *scripted : SeededRangeFloat(min, maxInclusive);
}

float ScriptedRandom::Value01() {
    const auto scripted = Take(values01_);
    return scripted ? *scripted : SeededValue01();
}

Vector2 ScriptedRandom::InsideUnitCircle() {
    const auto scripted = Take(circlePoints_);
    return scripted ? *scripted : SeededInsideUnitCircle();
}

Vector3 ScriptedRandom::InsideUnitSphere() {
    const auto scripted = Take(spherePoints_);
    return scripted ? *scripted : SeededInsideUnitSphere();
}

// Keeps a queue apart from RangeInt, although both fall back to the same seeded range.
std::int32_t ScriptedRandom::Next(std::int32_t min, std::int32_t maxExclusive) {
    const auto scripted = Take(nexts_);
    return scripted ? *scripted : SeededRange(min, maxExclusive);
}

}  // namespace platform
