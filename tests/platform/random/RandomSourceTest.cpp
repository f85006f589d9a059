/*
 * Checks the random source by comparing whole sequences from seeded instances, and checks the
 * scripted source that returns queued results before it falls back to seeded draws. DrawAll and
 * DrawMany turn a source into a vector of Draws, which the defaulted equality compares field by
 * field. They take a RandomSource reference, so the same helpers run on both kinds. The seeds are
 * fixed, so the range checks see the same values on each run.
 */
#include "platform/random/RandomSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "platform/random/ScriptedRandom.h"

namespace {

using platform::RandomSource;
using platform::ScriptedRandom;
using platform::Vector2;
using platform::Vector3;

// One draw of every kind, so sequences can be compared kind by kind.
struct Draws {
    std::int32_t rangeInt;
    float rangeFloat;
    float value01;
    Vector2 circle;
    std::int32_t next;
    bool operator==(const Draws&) const = default;
};

Draws DrawAll(RandomSource& random) {
    Draws d{};
    // One statement per draw fixes the order in which the source advances; as arguments of a
    // single function call the order would be unspecified.
    d.rangeInt = random.RangeInt(0, 1000);
    d.rangeFloat = random.RangeFloat(-5.f, 5.f);
    d.value01 = random.Value01();
    d.circle = random.InsideUnitCircle();
    d.next = random.Next(-50, 50);
    return d;
}

std::vector<Draws> DrawMany(RandomSource& random, int count) {
    std::vector<Draws> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(DrawAll(random));
    }
    return draws;
}

TEST(RandomSource, SameSeedGivesSameDraws) {
    RandomSource a(42);
    RandomSource b(42);
    const auto first = DrawMany(a, 50);
    EXPECT_EQ(first, DrawMany(b, 50));

    // By now a has moved on fifty rounds, so equality shows that Seed goes back to the start of
    // the sequence.
    a.Seed(42);
    EXPECT_EQ(DrawMany(a, 50), first);
    a.Seed(43);
    EXPECT_NE(DrawMany(a, 50), first);
}

TEST(RandomSource, IntegerDrawsStayInTheirHalfOpenRange) {
    RandomSource random(7);
    struct Case {
        std::int32_t min;
        std::int32_t maxExclusive;
    };
    const Case cases[] = {
        {0, 1},
        {-3, 3},
        {10, 14},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 400; ++i) {
            for (const std::int32_t v :
                 {random.RangeInt(c.min, c.maxExclusive), random.Next(c.min, c.maxExclusive)}) {
                ASSERT_GE(v, c.min);
                ASSERT_LT(v, c.maxExclusive);
                seen.insert(v);
            }
        }
        // The difference is taken in 64 bits because the last case spans 4294967295, beyond a
        // 32-bit int. Widths 1, 6 and 4 get 800 draws each and must show every value.
        if (static_cast<std::int64_t>(c.maxExclusive) - c.min <= 6) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()),
                      static_cast<std::int64_t>(c.maxExclusive) - c.min);
        }
    }
    // An empty or reversed range yields its lower bound, as RangeInt(5, 2) gives 5.
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    EXPECT_EQ(random.RangeInt(5, 2), 5);
    EXPECT_EQ(random.Next(-1, -9), -1);
}

TEST(RandomSource, FloatDrawsIncludeBothEnds) {
    RandomSource random(9);
    EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Value01();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = random.RangeFloat(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        ASSERT_LE(random.InsideUnitCircle().sqrMagnitude(), 1.f);
        ASSERT_LE(random.InsideUnitSphere().sqrMagnitude(), 1.f);
    }
}

TEST(ScriptedRandom, QueuedResultsComeOutInOrderThenSeededDrawsFollow) {
    ScriptedRandom scripted(5);
    scripted.QueueRangeInt({3, 1});
    scripted.QueueNext({-2});
    scripted.QueueValue01({1.f, 0.f});
    scripted.QueueRangeFloat({9.5f});
    scripted.QueueInsideUnitCircle({Vector2(0.f, 1.f)});
    scripted.QueueInsideUnitSphere({Vector3(0.f, 0.f, -1.f)});
    EXPECT_EQ(scripted.pending(), 8u);

    // Each kind has a queue of its own: Value01 comes first here though it was queued third.
    EXPECT_EQ(scripted.Value01(), 1.f);
    EXPECT_EQ(scripted.RangeInt(0, 2), 3);  // as queued, even outside the bounds
    EXPECT_EQ(scripted.Next(0, 10), -2);
    EXPECT_EQ(scripted.RangeInt(0, 2), 1);
    EXPECT_EQ(scripted.RangeFloat(0.f, 1.f), 9.5f);
    EXPECT_EQ(scripted.InsideUnitCircle(), Vector2(0.f, 1.f));
    EXPECT_EQ(scripted.InsideUnitSphere(), Vector3(0.f, 0.f, -1.f));
    EXPECT_EQ(scripted.Value01(), 0.f);
    EXPECT_EQ(scripted.pending(), 0u);

    // The queued results used up no seeded draws, so a fresh source with seed 5 still matches.
    RandomSource plain(5);
    EXPECT_EQ(DrawMany(scripted, 20), DrawMany(plain, 20));
}

}  // namespace
