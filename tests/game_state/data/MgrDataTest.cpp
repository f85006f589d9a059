#include "game_state/data/MgrData.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "platform/time/DateTime.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

// 2026-01-01T00:00:00Z, as Unix seconds, and as seconds since 1970-01-01T08:00:00Z.
constexpr int64_t kUnixNow = 1'767'225'600;
constexpr int32_t kSinceIdEpoch = static_cast<int32_t>(kUnixNow - 8 * 3600);

class UniqueIds : public campz::test::GameStateFixture {
protected:
    void At(int64_t unixSeconds, int64_t extraTicks = 0) {
        clock().SetUtcNow(platform::DateTime::FromUnixTimeSeconds(unixSeconds).AddTicks(extraTicks));
    }
};

TEST_F(UniqueIds, AnIdIsTheWholeSecondsSinceTheEpochPlusADraw) {
    // (ticks past the whole second, seconds past kUnixNow, expected seconds in the id)
    const std::vector<std::tuple<int64_t, int64_t, int32_t>> cases = {
        {5'000'000, 0, kSinceIdEpoch},      // a half, and the second is even: it stays
        {5'000'000, 1, kSinceIdEpoch + 2},  // a half, and the second is odd: up to the even one
        {4'999'999, 2, kSinceIdEpoch + 2},
        {5'000'001, 2, kSinceIdEpoch + 3},
    };
    for (const auto& [ticks, seconds, expected] : cases) {
        At(kUnixNow + seconds, ticks);
        random->QueueNext({42});
        EXPECT_EQ(MgrData::GetUniqueID(), expected + 42) << seconds << " s + " << ticks;
    }
}

TEST_F(UniqueIds, IdsWrapBelowTwoToTheThirtyFirstOnceTheSecondsPassThatRange) {
    At(2'208'988'800);  // 2040-01-01T00:00:00Z
    random->QueueNext({3});
    EXPECT_EQ(MgrData::GetUniqueID(), 2'208'988'800 - 8 * 3600 - (int64_t{1} << 31) + 3);
}

TEST_F(UniqueIds, AnIdThatAnOwnedSurvivorHoldsIsDrawnAgain) {
    At(kUnixNow);
    Own(0, kSinceIdEpoch + 5);
    random->QueueNext({5, 5, 7});
    EXPECT_EQ(MgrData::GetUniqueID(), kSinceIdEpoch + 7);
}

TEST_F(UniqueIds, IdsDrawnManyTimesWithinOneSecondAreAllDistinct) {
    At(kUnixNow);
    std::set<int32_t> ids;
    for (int i = 0; i < 250; ++i) {
        const int32_t id = MgrData::GetUniqueID();
        EXPECT_GE(id, kSinceIdEpoch);
        Own(0, id);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 250u);
}

}  // namespace
