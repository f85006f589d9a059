/*
 * Drives the mission result panel as a player would: a finished mission is opened from its board
 * entry, then claimed, doubled, healed or closed. The first opening rolls experience, loot and
 * infections into the mission record, and later steps work from that record, so the tests compare
 * the panel, the record and the stored save sections. Scripted draws are queued in the order the
 * roll takes them: the piece count, a pick and an amount per piece kept, then the infection draws.
 * A mission has to be on the list before the board is opened or refreshed with SetData, because
 * its result is reached through its entry.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/UserGameDataStore.h"
#include "platform/ui/Button.h"
#include "tests/camp/dispatch/DispatchFixture.h"
#include "title_lobby/lobby/LobbyController.h"

namespace campz::test {
namespace {

using Pieces = std::vector<std::pair<int32_t, int32_t>>;

class DispatchResultTest : public DispatchFixture {
protected:
    // A finished mission is shown by the same view object as a running one, hence kRunningView.
    // EntryOf throws if the board has no entry for the mission, so the board must have been filled
    // after the mission was added.
    camp::PanelDispatch_Item_Search& View(const std::shared_ptr<DispatchItemInfo>& mission) {
        return *EntryOf(mission)
                    .objMode[camp::PanelDispatch_Item::kRunningView]
                    ->GetComponent<camp::PanelDispatch_Item_Search>();
    }
    // The `true` includes inactive objects in the search; a closed result is inactive and would
    // not be found without it.
    camp::CtrDispatchResult& Result() {
        return *board().gameObject().GetComponentInChildren<camp::CtrDispatchResult>(true);
    }
    // Puts the mission on the data list only; no entry shows it until Open or SetData runs. Half
    // of origin is the base experience, so 100 pays 50.
    std::shared_ptr<DispatchItemInfo> Finished(int place, int difficulty, int origin,
                                               std::vector<int32_t> squad = {}) {
        auto mission = Mission(State::finish, std::move(squad));
        mission->indexMap = place;
        mission->levelDifficulty = difficulty;
        mission->originTimeDispatch = origin;
        return mission;
    }
    // Opens the mission's result from its finished look.
    camp::CtrDispatchResult& OpenResult(const std::shared_ptr<DispatchItemInfo>& mission) {
        View(mission).ClickDispatchResult();
        return Result();
    }
    // Reads the amounts from the mission record rather than from the cards, so a roll that reached
    // the screen but was not kept would show up as a mismatch.
    static Pieces Kept(const DispatchItemInfo& mission) {
        Pieces pieces;
        for (const DispatchRewardItem& piece : mission.listRewardItem) {
            pieces.emplace_back(piece.item_id, piece.count);
        }
        return pieces;
    }
    // Inactive cards are skipped, as they can be left over from a result with more pieces. The
    // order is that of the cards, which has to match the order of the kept pieces.
    static std::vector<std::string> CardCounts(const camp::CtrDispatchResult& result) {
        std::vector<std::string> counts;
        for (const auto& card : result.rewardItems) {
            if (card->gameObject().activeSelf()) {
                counts.push_back(card->textCount->text());
            }
        }
        return counts;
    }
};

TEST_F(DispatchResultTest, TheRollFromScriptedDraws) {
    struct Case {
        const char* name;
        int place;
        int difficulty;
        int origin;
        int addRateExp;
        int serum;
        int levelCar;
        std::vector<int32_t> draws;
        int exp;
        const char* expText;
        Pieces pieces;
    };
    // In the first case 500 asks for two pieces, 801 picks item 103 with 30 drawn, and 1 picks
    // item 101 with 1 drawn. Difficulty 3 multiplies by 1.2, giving 36 and 1.2, cut to 1. In the
    // second, 199 asks for five pieces; 30 becomes 36 with the vehicle and 28.8 at 0.8, kept as
    // 28. A skipped serum pick takes no amount draw and does not use up a piece, so 9301 is
    // followed directly by the next pick.
    const std::vector<Case> cases = {
        {"difficulty 3", 0, 3, 100, 0, 0, 0, {500, 801, 30, 1, 1}, 50, "50", {{103, 36}, {101, 1}}},
        {"five pieces, vehicle, difficulty 1",
         0,
         1,
         100,
         20,
         0,
         1,
         {199, 801, 30, 501, 10, 6801, 10, 8001, 1, 9601, 2},
         60,
         "60",
         {{103, 28}, {102, 9}, {104, 9}, {105, 1}, {201, 1}}},
        {"serum skipped above 5",
         0,
         3,
         100,
         0,
         6,
         0,
         {500, 9301, 801, 10, 9350, 1, 2},
         50,
         "50",
         {{103, 12}, {101, 2}}},
        {"serum at 5", 0, 3, 100, 0, 5, 0, {500, 9301, 1, 1, 2}, 50, "50", {{107, 1}, {101, 2}}},
        {"the place's add",
         16,
         7,
         2500,
         0,
         0,
         0,
         {500, 3001, 50, 1, 6},
         1250,
         "1,250",
         {{103, 200}, {101, 24}}},
        {"an unknown place", 99, 3, 100, 0, 0, 0, {500}, 50, "50", {}},
    };
    Open();
    for (const Case& c : cases) {
        data().listDispatchItem.clear();
        world().groupInfo.addRate_Exp = c.addRateExp;
        world().CountSerum(c.serum);
        world().LevelCar(c.levelCar);
        const auto mission = Finished(c.place, c.difficulty, c.origin);
        // Rebuilds the entries from the new list; without it the board would still show the
        // previous case's mission and EntryOf would throw.
        board().SetData();
        for (const int32_t draw : c.draws) {
            random->QueueRangeInt({draw});
        }
        camp::CtrDispatchResult& result = OpenResult(mission);
        // Nothing left over shows that the roll took every scripted draw. For the unknown place
        // this means the piece count is still drawn although no loot follows.
        EXPECT_EQ(random->pending(), 0u) << c.name;
        EXPECT_EQ(result.exp, c.exp) << c.name;
        EXPECT_EQ(result.textExp->text(), c.expText) << c.name;
        EXPECT_EQ(Kept(*mission), c.pieces) << c.name;
        EXPECT_EQ(mission->rewardExp, c.exp) << c.name;
        std::vector<std::string> counts;
        for (const auto& [id, count] : c.pieces) {
            counts.push_back(std::to_string(count));
        }
        EXPECT_EQ(CardCounts(result), counts) << c.name;
        result.ClickClose();
    }
}

// Follows one infection from the roll to the cure. KeepSaves comes first because it clears the
// mission list and makes the stored sections readable.
TEST_F(DispatchResultTest, InfectionsAreRolledOnceSavedAtOnceAndTheCureClearsThem) {
    KeepSaves();
    std::vector<int32_t> squad;
    for (int k = 0; k < 7; ++k) {
        Own(k, 200 + k)->stateDispatch = 1;
        squad.push_back(200 + k);
    }
    // No owned survivor has this id, so it must not turn up among the infected.
    squad.push_back(999);
    const auto mission = Finished(0, 3, 100, squad);
    mission->rateInfection = 5000;
    Open();
    // After five loot draws come seven infection draws, one per owned member in squad order. A
    // draw below the rate of 5000 infects: 4999 does, 5000 does not, so only 201 escapes.
    random->QueueRangeInt({500, 801, 30, 1, 1, 4999, 5000, 0, 1, 2, 3, 4});
    camp::CtrDispatchResult& result = OpenResult(mission);
    EXPECT_EQ(random->pending(), 0u);
    const std::vector<int32_t> infected = {200, 202, 203, 204, 205, 206};
    EXPECT_EQ(mission->listInfected, infected);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);
    EXPECT_EQ(world().listPlayer[6]->stateSerum, 1);
    EXPECT_TRUE(result.objDefault->activeSelf());
    EXPECT_FALSE(result.objEmpty->activeSelf());
    // Six are infected but the panel has five cards, so the list in the record is longer than what
    // is shown.
    ASSERT_EQ(result.playerItems.size(), 5u);
    for (const auto& card : result.playerItems) {
        EXPECT_TRUE(card->gameObject().activeSelf());
    }
    // The second card belongs to the second infected survivor, 202, who is at index 2 of the owned
    // list; the healthy 201 is passed over.
    EXPECT_EQ(result.playerItems[1]->indexPlayer, 2);
    // Read before any claim or close, so the roll itself must have saved both the survivors and
    // the mission. Otherwise a restart could bring a fresh roll.
    auto savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(savedWorld && savedWorld->listPlayer);
    EXPECT_EQ((*savedWorld->listPlayer)[6].stateSerum, 1);
    auto savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    ASSERT_TRUE(savedDispatch && savedDispatch->listDispatchItem);
    EXPECT_EQ((*savedDispatch->listDispatchItem)[0].listInfected, infected);
    EXPECT_EQ((*savedDispatch->listDispatchItem)[0].rewardExp, 50);

    // Reopened: the kept roll, no draw.
    result.ClickClose();
    EXPECT_FALSE(result.gameObject().activeSelf());
    EXPECT_EQ(mission->state, State::finish);
    // A bait draw: a second roll would consume it, and the pending count of 1 proves that none
    // happened.
    random->QueueRangeInt({0});
    OpenResult(mission);
    EXPECT_EQ(random->pending(), 1u);
    EXPECT_EQ(result.exp, 50);
    EXPECT_EQ(Kept(*mission), (Pieces{{103, 36}, {101, 1}}));
    EXPECT_EQ(mission->listInfected, infected);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);

    const int adsBefore = world().groupInfo.totalCount_Ad;
    result.ClickHeal_Ad();
    // The button is locked while the advert is out, and stays locked after a success since nobody
    // is left to heal.
    EXPECT_FALSE(result.btnHealPlayer->interactable());
    Answer(true);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore + 1);
    EXPECT_FALSE(result.btnHealPlayer->interactable());
    for (const auto& survivor : world().listPlayer) {
        EXPECT_EQ(survivor->stateSerum, 0) << survivor->uniqueID;
    }
    // The cure has to clear the mission's list as well as the survivors' own state, and both saved
    // sections must follow.
    EXPECT_TRUE(mission->listInfected.empty());
    EXPECT_TRUE(result.objEmpty->activeSelf());
    EXPECT_FALSE(result.objDefault->activeSelf());
    savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    EXPECT_EQ((*savedWorld->listPlayer)[6].stateSerum, 0);
    savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    EXPECT_EQ((*savedDispatch->listDispatchItem)[0].listInfected, std::vector<int32_t>{});
}

TEST_F(DispatchResultTest, TheDoubleAppliesOnceAcrossReopeningsAndAFailedOrOfflineAdvertChangesNothing) {
    KeepSaves();
    const auto mission = Finished(0, 3, 100);
    Open();
    random->QueueRangeInt({500, 801, 30, 1, 1});
    camp::CtrDispatchResult& result = OpenResult(mission);
    ASSERT_EQ(result.exp, 50);

    // Offline, the click only raises a warning: no advert is requested and the button stays usable
    // for another try.
    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    result.ClickReward_Ad();
    EXPECT_TRUE(result.btnRewardAd->interactable());
    EXPECT_EQ(CountChildren(result.gameObject(), LobbyController::kNetworkWarning), 1);
    EXPECT_EQ(ads->shows, 0);
    // Long enough for the warning to remove itself, so that it is gone before the next click.
    driver().Run(130);
    EXPECT_EQ(CountChildren(result.gameObject(), LobbyController::kNetworkWarning), 0);
    driver().engine().application().internetReachability(
        platform::NetworkReachability::ReachableViaLocalAreaNetwork);

    const int adsBefore = world().groupInfo.totalCount_Ad;
    result.ClickReward_Ad();
    EXPECT_FALSE(result.btnRewardAd->interactable());
    // An advert that ends without a reward unlocks the button and leaves both the amounts and the
    // advert count as they were.
    Answer(false);
    EXPECT_TRUE(result.btnRewardAd->interactable());
    EXPECT_EQ(result.exp, 50);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore);

    result.ClickReward_Ad();
    Answer(true);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore + 1);
    EXPECT_FALSE(result.btnRewardAd->interactable());
    EXPECT_EQ(result.exp, 100);
    EXPECT_EQ(result.textExp->text(), "100");
    // The kept amounts are doubled, 36 to 72 and 1 to 2, and the record is what reopening and
    // claiming read.
    EXPECT_EQ(Kept(*mission), (Pieces{{103, 72}, {101, 2}}));
    EXPECT_EQ(CardCounts(result), (std::vector<std::string>{"72", "2"}));
    EXPECT_TRUE(mission->bDoubleReward);
    const auto savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    ASSERT_TRUE(savedDispatch && savedDispatch->listDispatchItem);
    EXPECT_EQ((*savedDispatch->listDispatchItem)[0].rewardExp, 100);
    EXPECT_EQ((*savedDispatch->listDispatchItem)[0].bDoubleReward, true);

    result.ClickClose();
    OpenResult(mission);
    EXPECT_FALSE(result.btnRewardAd->interactable());
    EXPECT_TRUE(result.btnHealPlayer->interactable());
    // Called directly, past the locked button: the flag in the record alone must stop a second
    // doubling to 200.
    result.SetDoubleReward();
    EXPECT_EQ(result.exp, 100);
    EXPECT_EQ(Kept(*mission), (Pieces{{103, 72}, {101, 2}}));
}

// The advert's outcome arrives later than the click, so its handler can outlive the panel. It must
// then neither count the advert nor touch the mission.
TEST_F(DispatchResultTest, AnAdvertEndingAfterThePanelWasDestroyedLeavesItAlone) {
    const auto mission = Finished(0, 3, 100);
    Open();
    random->QueueRangeInt({500, 801, 30, 1, 1});
    camp::CtrDispatchResult& result = OpenResult(mission);
    const int adsBefore = world().groupInfo.totalCount_Ad;
    result.ClickReward_Ad();
    platform::Object::Destroy(panel().gameObject());
    // Lets the destruction take effect before the advert is answered. From here on `result` must
    // not be used; the mission is still held by the test's own pointer.
    driver().Run(1);
    Answer(true);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore);
    EXPECT_EQ(mission->rewardExp, 50);
    EXPECT_FALSE(mission->bDoubleReward);
}

// The finished mission sits second of five, so its removal both shifts the later ones and opens a
// place on a full board.
TEST_F(DispatchResultTest, TheClaimPaysOnceFreesTheSquadAndTakesTheMissionOffTheBoard) {
    KeepSaves();
    auto first = Own(1, 300);
    auto second = Own(2, 301);
    first->stateDispatch = 1;
    second->stateDispatch = 1;
    Mission(State::ready);
    const auto mission = Finished(0, 3, 100, {300, 301, 999});
    Mission(State::ready);
    Mission(State::ready);
    Mission(State::active, {});
    Open();
    random->QueueRangeInt({500, 801, 30, 1, 1, 9999, 9999});
    camp::CtrDispatchResult& result = OpenResult(mission);
    world().Exp(5);
    // Filling the water up to its total first makes the reward of 36 go past it.
    world().CountWater(world().TotalCountWater());
    const int32_t water = world().CountWater();
    const int32_t caps = world().CountCap();
    result.ClickReward();
    EXPECT_EQ(world().Exp(), 55);
    EXPECT_EQ(world().CountWater(), water + 36);  // no storage cap
    EXPECT_EQ(world().CountCap(), caps + 1);
    EXPECT_EQ(first->stateDispatch, 0);
    EXPECT_EQ(second->stateDispatch, 0);
    const std::vector<ServerEventLogger::EventEntry> completed = Events("dispatch_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].category, "dispatch");
    // The survivor count is the squad's stored size, so the unowned 999 is included: 3, not 2.
    EXPECT_EQ(completed[0].detail, R"({"exp":50,"rewards":2,"survivors":3})");
    ASSERT_EQ(data().listDispatchItem.size(), 4u);
    // The remaining missions must be renumbered 0 to 3, as indexItem mirrors the position in the
    // list.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NE(data().listDispatchItem[k], mission);
        EXPECT_EQ(data().listDispatchItem[k]->indexItem, static_cast<int32_t>(k));
    }
    EXPECT_EQ(mission->state, State::disable);
    EXPECT_FALSE(result.gameObject().activeSelf());
    const auto savedDispatch = UserGameDataStore::StoredSection(&GameData::UserGameData::dispatchData);
    ASSERT_TRUE(savedDispatch && savedDispatch->listDispatchItem);
    EXPECT_EQ(savedDispatch->listDispatchItem->size(), 4u);
    const auto savedWorld = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(savedWorld);
    EXPECT_EQ(savedWorld->exp, 55);
    // With four missions left the board has room again, and an active entry must show the wait for
    // a new one.
    bool waiting = false;
    for (const auto& item : board().items) {
        waiting = waiting || (item->gameObject().activeSelf() && item->info->state == State::wait);
    }
    EXPECT_TRUE(waiting);

    // The panel still refers to the claimed mission, so a repeated click must neither pay again
    // nor remove another mission.
    result.ClickReward();
    EXPECT_EQ(world().Exp(), 55);
    EXPECT_EQ(data().listDispatchItem.size(), 4u);
}

}  // namespace
}  // namespace campz::test
