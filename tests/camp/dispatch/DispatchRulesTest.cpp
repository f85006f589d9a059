/*
 * Checks the rules behind the dispatch board as pure functions: the balance factor, the time and
 * chance texts built from it, the order in which a squad is stored, and the missions owed after an
 * absence. The balance goes through the squad factor to scale both minutes and chance, so one
 * factor drives both texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camp/rules/DispatchRules.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/records/PlayerInfo.h"

namespace campz::test {
namespace {

// Sets just the two fields that the balance cases vary; the rest keep their defaults.
DispatchItemInfo Mission(int difficulty, int place) {
    DispatchItemInfo mission;
    mission.levelDifficulty = difficulty;
    mission.indexMap = place;
    return mission;
}

// Difficulty 7 gives 1.6 and place 19 adds 2.0, making 3.6; the loot balance has its own table and
// gives 4.0 for the same mission. Difficulty 8 is outside the table, so the previous 1.3 stands in
// and the place still adds its 2.0: 3.3.
TEST(DispatchRulesTest, TheBalanceTakesTheDifficultyAndThePlacesAddAndKeepsThePreviousOutsideTheTable) {
    EXPECT_FLOAT_EQ(DispatchRules::Balance(Mission(1, 0), 1.f), 1.0f);
    EXPECT_FLOAT_EQ(DispatchRules::Balance(Mission(3, 0), 1.f), 1.2f);
    EXPECT_FLOAT_EQ(DispatchRules::Balance(Mission(7, 19), 1.f), 3.6f);
    EXPECT_FLOAT_EQ(DispatchRules::Balance(Mission(0, 0), 1.3f), 1.3f);
    EXPECT_FLOAT_EQ(DispatchRules::Balance(Mission(8, 19), 1.3f), 3.3f);
}

TEST(DispatchRulesTest, TimeAndChanceTextsFollowTheFactor) {
    struct Case {
        float factor;
        int minutes;
        int rate;
        const char* time;
        const char* chance;
    };
    // Minutes are cut to whole ones: 75 x 1.1 = 82.5 shows as 01:22:00. Rates are hundredths of a
    // percent, so 25 x 3.6 = 90 reads 0.90%. Hours run on past 24 rather than turning into days.
    const std::vector<Case> cases = {
        {1.1f, 75, 100, "01:22:00", "1.10%"},
        {1.2f, 60, 100, "01:12:00", "1.20%"},
        {3.6f, 120, 25, "07:12:00", "0.90%"},
        {DispatchRules::SquadFactor(30, 1.2f), 100, 200, "01:42:00", "2.04%"},
        {60.f, 120, 0, "120:00:00", "0.00%"},
        {DispatchRules::SquadFactor(200, 1.f), 100, 50, "00:00:00", "0.00%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DispatchRules::TimeText(c.factor, c.minutes), c.time) << c.minutes;
        EXPECT_EQ(DispatchRules::ChanceText(c.factor, c.rate), c.chance) << c.rate;
    }
    EXPECT_EQ(DispatchRules::ScaledMinutes(DispatchRules::SquadFactor(30, 1.2f), 100), 102);
    EXPECT_EQ(DispatchRules::ScaledChance(DispatchRules::SquadFactor(30, 1.2f), 200), 204);
    // A large squad value can push the scaled time to zero or below, so callers can't count on a
    // positive result.
    EXPECT_LE(DispatchRules::ScaledMinutes(DispatchRules::SquadFactor(250, 1.f), 100), 0);
    EXPECT_EQ(DispatchRules::CountdownText(3 * 3600 - 1), "02:59:59");
    EXPECT_EQ(DispatchRules::CountdownText(-5), "00:00:00");
}

TEST(DispatchRulesTest, TheSquadIsStoredTierFiveFirstAndEachTierByGrade) {
    // Owns the records; squad holds raw pointers to them and is valid only while this list lives.
    std::vector<std::shared_ptr<PlayerInfo>> owned;
    const std::vector<std::vector<int>> rows = {{1, 0, 10}, {5, 2, 11}, {3, 1, 12}, {5, 0, 13}, {3, 0, 14}};
    std::vector<const PlayerInfo*> squad;
    for (const auto& row : rows) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerTier = row[0];
        info->playerGrade = row[1];
        info->uniqueID = row[2];
        owned.push_back(info);
        squad.push_back(info.get());
    }
    EXPECT_EQ(DispatchRules::SquadOrder(squad), (std::vector<int32_t>{13, 11, 14, 12, 10}));
}

TEST(DispatchRulesTest, TheCatchUpMakesOneMissionPerFullWaitUpToFiveAndKeepsTheRest) {
    struct Case {
        int missions;
        int64_t past;
        int create;
        bool empty;
        int64_t rest;
    };
    // One wait is 10800 seconds. From two missions, 25200 covers two waits and leaves 3600; from
    // none, 108000 covers ten, but only five fit. Once the count reaches five, empty is set and no
    // rest is carried over, which is why the rest is compared only otherwise.
    const std::vector<Case> cases = {
        {2, 3600, 0, false, 3600}, {2, 25200, 2, false, 3600},  {3, 21600, 2, true, 0},
        {0, 108000, 5, true, 0},   {4, 10799, 0, false, 10799}, {5, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        const DispatchRules::CatchUp result = DispatchRules::CatchUpOf(c.missions, c.past);
        EXPECT_EQ(result.create, c.create) << c.missions << " " << c.past;
        EXPECT_EQ(result.empty, c.empty) << c.missions << " " << c.past;
        if (!c.empty) {
            EXPECT_EQ(result.secondsBeforeNow, c.rest) << c.missions << " " << c.past;
        }
    }
}

}  // namespace
}  // namespace campz::test
