/*
 * Checks how World keeps its list of owned survivors and its list of search candidates: adding,
 * removing, sorting, choosing the fielded one and answering queries. Two rules run through the
 * tests. Each owned survivor's index equals its position in the list, and after a removal or a
 * sort indexPlayer and currentPlayerInfo still name the same survivor. Most tests fill the list
 * through the fixture, then call one operation and compare the unique ids, which tell survivors
 * apart wherever they move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/world/World.h"
#include "platform/Log.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

class SurvivorList : public campz::test::GameStateFixture {
protected:
    // Four survivors with unique ids 100 to 103 and damages 1 to 4 (times 100 at level 1).
    void OwnFour() {
        for (int32_t i = 0; i < 4; ++i) {
            // Overwrites the damage that came with the survivor, so the order by damage is known:
            // 103 is the strongest and 100 the weakest.
            Own(i, 100 + i)->weaponDamage = static_cast<float>(i + 1);
        }
    }
    std::vector<int32_t> UniqueIds() {
        std::vector<int32_t> ids;
        for (const auto& survivor : world().listPlayer) {
            ids.push_back(survivor->uniqueID);
        }
        return ids;
    }
    // Has to hold after any operation that moves survivors, as the index is stored in each
    // survivor and not derived from its place.
    void ExpectIndexesArePositions() {
        for (std::size_t i = 0; i < world().listPlayer.size(); ++i) {
            EXPECT_EQ(world().listPlayer[i]->index, static_cast<int32_t>(i));
        }
    }
    // Only the character id and the unique id vary. The other arguments are fixed, and the tests
    // read several of them back, such as tier 2, grade 1 and level 7.
    void AddGiven(int32_t id, int32_t uniqueID) {
        world().AddPlayer(id, 2, 1, 7, 3, 4, 5, 1.5f, 2.5f, 6.f, 0.9f, 2.2f, 2.4f, 0.1f, 0.2f, 120, 12, 2,
                          101, -1, 301, 0, 1, uniqueID);
    }
};

TEST_F(SurvivorList, RemovalsKeepIndexesAndFieldTheSurvivorsTheyShould) {
    // Positions go in, and both positions and unique ids come out, so a case can tell the same
    // survivor at a new place from another one at the old place.
    struct Case {
        int32_t fielded;
        int32_t removed;
        std::vector<int32_t> left;
        int32_t indexPlayer;
        int32_t fieldedUniqueId;
    };
    const std::vector<Case> cases = {
        {2, 2, {100, 101, 103}, 1, 101},       // the fielded one: the one before it
        {0, 0, {101, 102, 103}, 0, 101},       // survivor 0 while fielded: the new survivor 0
        {2, 0, {101, 102, 103}, 1, 102},       // one before: the same survivor at its new place
        {1, 3, {100, 101, 102}, 1, 101},       // one behind: nothing changes
        {1, 7, {100, 101, 102, 103}, 1, 101},  // an index nobody holds: nothing changes
        {1, -1, {100, 101, 102, 103}, 1, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // The list is refilled for each case, because a removal shifts the positions that the next
        // case counts on.
        world().listPlayer.clear();
        OwnFour();
        world().SetPlayerInfo(c.fielded);

        world().RemovePlayerInfo(c.removed);
        EXPECT_EQ(UniqueIds(), c.left);
        ExpectIndexesArePositions();
        // Position and pointer are checked separately, since a removal in front of the fielded
        // survivor changes the first but not the second.
        EXPECT_EQ(world().indexPlayer, c.indexPlayer);
        EXPECT_EQ(world().currentPlayerInfo->uniqueID, c.fieldedUniqueId);
    }
}

TEST_F(SurvivorList, SortingByDamageKeepsTheSameSurvivorFielded) {
    OwnFour();
    Own(9, 104)->weaponDamage = 2.f;  // equal to survivor 101: keeps its place after it
    world().SetPlayerInfo(1);

    world().SortPlayerByDmg();
    // The damages in this order are 4, 3, 2, 2 and 1. The fielded survivor 101 moves from position
    // 1 to 2, and indexPlayer has to follow.
    EXPECT_EQ(UniqueIds(), (std::vector<int32_t>{103, 102, 101, 104, 100}));
    ExpectIndexesArePositions();
    EXPECT_EQ(world().indexPlayer, 2);
    // Compares the pointers, so a copy with equal values would not pass.
    EXPECT_EQ(world().listPlayer[2], world().currentPlayerInfo);
}

TEST_F(SurvivorList, CheckIndexPlayerFieldsTheFirstHealthySurvivorAtHomeOnlyWhenNeeded) {
    OwnFour();
    // Survivor 0 is away and survivor 1 needs serum, which leaves survivor 2 as the first who is
    // both healthy and at home.
    world().listPlayer[0]->stateDispatch = 1;
    world().listPlayer[1]->stateSerum = 1;
    world().SetPlayerInfo(0);

    world().CheckIndexPlayer();  // away but healthy: stays fielded
    EXPECT_EQ(world().indexPlayer, 0);

    // Once the fielded survivor needs serum as well, the search runs from the front, passes over 0
    // and 1 and settles on 2.
    world().listPlayer[0]->stateSerum = 1;
    world().CheckIndexPlayer();
    EXPECT_EQ(world().indexPlayer, 2);

    for (const auto& survivor : world().listPlayer) {
        survivor->stateSerum = 1;
    }
    world().CheckIndexPlayer();  // nobody fit: the selection stays
    EXPECT_EQ(world().indexPlayer, 2);
    EXPECT_EQ(world().currentPlayerInfo->uniqueID, 102);
}

TEST_F(SurvivorList, SetPlayerInfoClampsAndLeavesAnEmptyListAlone) {
    // Kept to show that a call on an empty list leaves the current survivor as it was.
    const std::shared_ptr<PlayerInfo> before = world().currentPlayerInfo;
    world().SetPlayerInfo(3);
    EXPECT_EQ(world().currentPlayerInfo, before);

    OwnFour();
    // With four survivors, 9 is clamped to the last position, 3, and -4 to the first, 0.
    world().SetPlayerInfo(9);
    EXPECT_EQ(world().indexPlayer, 3);
    world().SetPlayerInfo(-4);
    EXPECT_EQ(world().indexPlayer, 0);
    EXPECT_EQ(world().currentPlayerInfo, world().listPlayer[0]);
}

TEST_F(SurvivorList, SlotsStopAtOneHundred) {
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> cases = {
        // slots, asked, added, slots after
        {95, 10, 5, 100}, {100, 1, 0, 100}, {5, 0, 0, 5}, {5, -3, 0, 5}, {5, 20, 20, 25}, {120, 5, 0, 120},
    };
    // The return value is what was really added: 95 slots and 10 asked give 5. A count already
    // above the limit, such as 120, is left alone and not cut down to 100.
    for (const auto& [slots, asked, added, after] : cases) {
        world().totalCountPlayerSlot = slots;
        EXPECT_EQ(world().AddPlayerSlots(asked), added) << slots << " + " << asked;
        EXPECT_EQ(world().totalCountPlayerSlot, after);
    }
}

TEST_F(SurvivorList, AddPlayerTakesTheGivenValuesKeepsAGivenIdAndDrawsOneForANegative) {
    AddGiven(2, 12345);
    AddGiven(0, -7);
    // A character id of -1 adds nothing, hence the size of two below.
    AddGiven(-1, 5);

    ASSERT_EQ(world().listPlayer.size(), 2u);
    const PlayerInfo& kept = *world().listPlayer[0];
    EXPECT_EQ(kept.uniqueID, 12345);
    EXPECT_EQ(kept.playerTier, 2);
    EXPECT_EQ(kept.playerGrade, 1);
    EXPECT_EQ(kept.playerLevel, 7);
    EXPECT_EQ(kept.playerWeaponLevel, 3);
    EXPECT_EQ(kept.wasteWater, 5);
    // Comparing floats for equality works here because the same literal was passed in and is only
    // stored.
    EXPECT_EQ(kept.moaPress, 0.2f);
    EXPECT_EQ(kept.burstNum, 2);
    EXPECT_EQ(kept.playerItemSlot03, 301);
    EXPECT_EQ(kept.stateDispatch, 1);
    EXPECT_EQ(kept.playerWeaponType, 1);  // from the character row
    EXPECT_FALSE(kept.listSkills.empty());
    EXPECT_EQ(kept.listSkills.front().value_01, 3.f);  // grade 1: the promoted values
    // The negative id was replaced by a drawn one, and drawn ids are not negative.
    EXPECT_GE(world().listPlayer[1]->uniqueID, 0);
    EXPECT_EQ(world().listPlayer[1]->index, 1);
}

TEST_F(SurvivorList, UnknownSurvivorIdsAreLoggedAndAddNothing) {
    platform::LogCapture log;
    world().AddNewPlayer(88, 1, 0);
    AddGiven(500, 1);
    world().AddNewSearchPlayer(-2, 1, 0, 0);
    world().AddSearchPlayer(88, 1, 0, 0, 1, 1, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 1, 1, 0, 1, 1, -1, -1,
                            -1, 0, 0);
    // An id of -1 is ignored without a log entry, so these five calls leave four errors.
    world().AddNewPlayer(-1, 1, 0);

    EXPECT_TRUE(world().listPlayer.empty());
    EXPECT_TRUE(world().listSearchPlayer.empty());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 4u);
    EXPECT_EQ(world().GetPlayerWasteFood(88), 0);
}

TEST_F(SurvivorList, CandidatesAreRolledOrGivenWithoutIdsOrIndexes) {
    world().AddNewSearchPlayer(2, 1, 0, 1);
    // This call hands over every value, including level 4 and a water cost of 7, so nothing is
    // rolled.
    world().AddSearchPlayer(0, 3, 2, 0, 6, 7, 1.f, 1.f, 7.f, 1.f, 2.f, 2.f, 0.f, 0.f, 100, 10, 0, 4, 2, -1,
                            -1, -1, 0, 0);
    ASSERT_EQ(world().listSearchPlayer.size(), 2u);
    const PlayerInfo& rolled = *world().listSearchPlayer[0];
    // A candidate has no unique id yet, and -1 marks that.
    EXPECT_EQ(rolled.uniqueID, -1);
    EXPECT_EQ(rolled.stateBulletMode, 1);
    EXPECT_GE(rolled.wasteFood, 10);
    EXPECT_FALSE(rolled.listSkills.empty());
    const PlayerInfo& given = *world().listSearchPlayer[1];
    EXPECT_EQ(given.playerWeaponType, 2);
    EXPECT_EQ(given.playerLevel, 4);
    EXPECT_EQ(given.wasteWater, 7);
    // The skills are filled in only for the rolled candidate. One added from given values has
    // none.
    EXPECT_TRUE(given.listSkills.empty());
    EXPECT_TRUE(world().listPlayer.empty());
}

TEST_F(SurvivorList, QueriesOverTheOwnedSurvivors) {
    // With nobody owned, the id falls back to 0.
    EXPECT_EQ(world().GetCurrentPlayerID(), 0);
    Own(3, 11)->stateSerum = 1;
    Own(3, 12)->stateDispatch = 1;
    Own(5, 13);
    world().indexPlayer = 2;

    EXPECT_EQ(world().GetCurrentPlayerID(), 5);
    // Survivor 3 is owned twice but counts once, so 3 and 5 make two.
    EXPECT_EQ(world().GetPlayerCount_BookList(), 2);
    EXPECT_TRUE(world().IsPlayerID(3));
    EXPECT_FALSE(world().IsPlayerID(4));
    EXPECT_EQ(world().GetPlayerInfoByUniqueID(12), world().listPlayer[1]);
    EXPECT_EQ(world().GetPlayerInfoByUniqueID(99), nullptr);
    // One survivor needs serum and one is away, so only the third is available.
    EXPECT_EQ(world().GetEnablePlayerCount(), 1);
    EXPECT_EQ(world().GetSerumPlayerCount(), 1);
    world().indexPlayer = 7;  // a saved index that names nobody
    EXPECT_EQ(world().GetCurrentPlayerID(), 0);

    // Queues the next random draw, so the rolled water cost is known: a draw of 74 gives 15.
    random->QueueRangeInt({74});
    EXPECT_EQ(world().GetPlayerWasteWater(0), 15);
}

TEST_F(SurvivorList, ANewRecruitIsRolledIndexedGivenAnIdAndItsSkills) {
    world().AddNewPlayer(2, 1, 0);
    world().AddNewPlayer(0, 1, 0);
    ASSERT_EQ(world().listPlayer.size(), 2u);
    ExpectIndexesArePositions();
    const PlayerInfo& second = *world().listPlayer[1];
    // Each recruit draws its own unique id, and the two must not coincide.
    EXPECT_NE(second.uniqueID, world().listPlayer[0]->uniqueID);
    EXPECT_EQ(second.playerWeaponType, 2);
    // A new recruit starts with an empty first item slot, stored as -1.
    EXPECT_EQ(second.playerItemSlot01, -1);
    EXPECT_EQ(second.listSkills.front().skillID, 1105);
    EXPECT_EQ(second.listSkills.front().value_02, 0.2f);  // grade 0: the plain values
}

}  // namespace
