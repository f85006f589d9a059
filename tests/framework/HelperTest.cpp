/*
 * Checks two chance helpers and a file replacement. The chance tests swap the engine's random
 * source for a scripted one, queue the draws, and use the number still pending to see whether a
 * draw was used. The file tests work in a temporary folder and check both the reported failure and
 * what is left on disk.
 */
#include "framework/Helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/random/ScriptedRandom.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::FailureKind;
using OrvaneLib::Helper;
using platform::FileSystem;
using Weighted = std::vector<std::pair<float, std::string>>;

class HelperDraws : public campz::test::EngineFixture {
protected:
    HelperDraws() {
        auto scripted = std::make_unique<platform::ScriptedRandom>(1u);
        // The engine takes ownership on the next line, so the pointer for queueing draws is kept
        // first.
        random = scripted.get();
        engine().random(std::move(scripted));
    }
    platform::ScriptedRandom* random = nullptr;
};

struct PickCase {
    const char* name;
    Weighted items;
    float r;
    std::string picked;
};

class SelectByProbabilityPicks : public HelperDraws, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SelectByProbabilityPicks, TakesTheFirstItemWhoseRunningSumPassesTheDraw) {
    random->QueueValue01({GetParam().r});
    const auto picked = Helper::SelectByProbability(GetParam().items);
    ASSERT_TRUE(picked.ok()) << picked.failure().message;
    EXPECT_EQ(picked.value(), GetParam().picked);
    EXPECT_EQ(random->pending(), 0u);
}

// With shares 0.2 and 0.3 the running sums are 0.2 and 0.5. A draw of 0.4 passes the first and
// stops at b; 0.7 is beyond both and falls back to a. The sum must be greater than the draw, not
// equal: a draw of 1 over a full table also falls back, and a draw of 0 does not pick a zero
// share. Ten times 0.1f adds up to slightly more than one and must still be accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectByProbabilityPicks,
    ::testing::Values(PickCase{"DrawInTheFirstShare", {{0.2f, "a"}, {0.3f, "b"}}, 0.1f, "a"},
                      PickCase{"DrawInTheSecondShare", {{0.2f, "a"}, {0.3f, "b"}}, 0.4f, "b"},
                      PickCase{"RemainderFallsToTheFirstNonZeroItem", {{0.2f, "a"}, {0.3f, "b"}}, 0.7f, "a"},
                      PickCase{"ZeroItemIsSkippedByTheRemainder", {{0.f, "a"}, {0.5f, "b"}}, 0.9f, "b"},
                      PickCase{"DrawOfZeroTakesTheFirstPositive", {{0.f, "a"}, {0.5f, "b"}}, 0.f, "b"},
                      PickCase{"DrawOfOneOverAFullTableTakesTheFirst", {{0.5f, "a"}, {0.5f, "b"}}, 1.f, "a"},
                      PickCase{"TenTenthsAddUpToOne", Weighted(10, {0.1f, "tenth"}), 0.95f, "tenth"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperDraws, SelectByProbabilityFailsBeforeDrawingWhenTheSumIsOverOne) {
    random->QueueValue01({0.5f});
    const auto picked = Helper::SelectByProbability(Weighted{{0.6f, "a"}, {0.6f, "b"}});

    ASSERT_FALSE(picked.ok());
    EXPECT_EQ(picked.failure().kind, FailureKind::Argument);
    EXPECT_EQ(picked.failure().message, "총 확률이 1을 초과했습니다. 총합: 1.2");
    // The draw is still queued: the sum, 0.6 + 0.6 = 1.2, is rejected before the random source is
    // touched.
    EXPECT_EQ(random->pending(), 1u);
}

TEST_F(HelperDraws, SelectByProbabilityFailsWhenNothingCanBePicked) {
    // An empty table and one with only zero shares give the same failure.
    for (const Weighted& items : {Weighted{}, Weighted{{0.f, "a"}, {0.f, "b"}}}) {
        const auto picked = Helper::SelectByProbability(items);
        ASSERT_FALSE(picked.ok());
        EXPECT_EQ(picked.failure().kind, FailureKind::InvalidOperation);
        EXPECT_EQ(picked.failure().message,
                  "적절한 값을 선택할 수 없습니다. 확률이 모두 0이거나 비어있을 수 있습니다.");
    }
}

TEST_F(HelperDraws, RollProbabilityNeverAtZeroAlwaysAtOneAndAgainstTheDrawBetween) {
    struct Roll {
        float probability;
        float r;
        bool success;
    };
    // A draw equal to the probability succeeds, as 0.5 against 0.5 shows, yet 0 against 0 fails,
    // so zero is a case of its own. Values outside the range act like the nearer end: -0.1 as 0
    // and 1.5 as 1.
    const Roll rolls[] = {
        {0.f, 0.f, false},   {0.f, 0.5f, false},   {1.f, 1.f, true},    {1.f, 0.f, true},  {0.5f, 0.5f, true},
        {0.5f, 0.49f, true}, {0.5f, 0.51f, false}, {-0.1f, 0.f, false}, {1.5f, 1.f, true},
    };
    for (const Roll& roll : rolls) {
        random->QueueValue01({roll.r});
        EXPECT_EQ(Helper::RollProbability(roll.probability), roll.success)
            << "probability " << roll.probability << ", draw " << roll.r;
        // One draw is used up even when the probability alone decides, so later draws in a
        // sequence do not shift.
        EXPECT_EQ(random->pending(), 0u);
    }
}

class ReplaceFile : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it.
    campz::test::TempDir dir;
    std::filesystem::path replacement = dir.path() / "doc.bin.tmp";
    std::filesystem::path destination = dir.path() / "doc.bin";
};

TEST_F(ReplaceFile, MovesOntoAMissingDestination) {
    ASSERT_TRUE(FileSystem::WriteAtomic(replacement, "new"));

    ASSERT_TRUE(Helper::ReplaceFile(replacement, destination).ok());
    EXPECT_EQ(FileSystem::ReadText(destination), "new");
    EXPECT_FALSE(FileSystem::Exists(replacement));
}

TEST_F(ReplaceFile, ReplacesAnExistingDestinationAndKeepsNoCopy) {
    // Longer than the new text, so leftover bytes of the old content would show up.
    ASSERT_TRUE(FileSystem::WriteAtomic(destination, "old content, longer than the new"));
    ASSERT_TRUE(FileSystem::WriteAtomic(replacement, "new"));

    ASSERT_TRUE(Helper::ReplaceFile(replacement, destination).ok());
    EXPECT_EQ(FileSystem::ReadText(destination), "new");
    EXPECT_FALSE(FileSystem::Exists(replacement));
    // One entry left means neither a backup nor the temporary file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(ReplaceFile, RefusesEmptyPathsAndAMissingReplacement) {
    ASSERT_TRUE(FileSystem::WriteAtomic(destination, "old"));
    // The replacement is never written in this test, so the fourth case finds no file. A folder as
    // the source counts as no file either. When both paths are empty, the replacement is the one
    // reported.
    const struct {
        std::filesystem::path from;
        std::filesystem::path to;
        FailureKind kind;
        std::string detail;
    } cases[] = {
        {"", destination, FailureKind::Argument, "replacementPath"},
        {replacement, "", FailureKind::Argument, "destinationPath"},
        {"", "", FailureKind::Argument, "replacementPath"},
        {replacement, destination, FailureKind::FileNotFound, replacement.string()},
        {dir.path(), destination, FailureKind::FileNotFound, dir.path().string()},
    };
    for (const auto& c : cases) {
        const auto outcome = Helper::ReplaceFile(c.from, c.to);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.failure().kind, c.kind);
        EXPECT_EQ(outcome.failure().detail, c.detail);
    }
    // None of the refused calls may have touched the destination.
    EXPECT_EQ(FileSystem::ReadText(destination), "old");
}

TEST_F(ReplaceFile, ReportsARefusedRename) {
    ASSERT_TRUE(FileSystem::WriteAtomic(replacement, "new"));
    // The parent folder does not exist, so the move itself fails.
    const auto outcome = Helper::ReplaceFile(replacement, dir.path() / "missing folder" / "doc.bin");

    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure().kind, FailureKind::IO);
    // The new content survives the failure under its old name, so the caller still has it.
    EXPECT_EQ(FileSystem::ReadText(replacement), "new");
}

}  // namespace
