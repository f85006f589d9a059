/*
 * Checks that the older saved texts still load: one flat text per section, with keys that spell
 * out list name, index and field. Each test stores such a text in the preferences, calls the
 * section's loader and looks at the lists it filled. The texts give only some of the keys, which
 * shows what the loaders fill in for the rest. They also end in a comma before the closing brace,
 * so a strict JSON parser could not read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "platform/Engine.h"
#include "tables/map.h"
#include "tables/playerbook_table.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

// The older per-section texts of the game data and the missions, on a started game.
class DataLegacy : public campz::test::GameStateFixture {
protected:
    // Sets the flag on both singletons before a loader runs, since the mission test loads through
    // MgrMission and the others through MgrData.
    DataLegacy() {
        data().bStart = true;
        MgrMission::Instance()->bStart = true;
    }
    MgrData& data() { return *MgrData::Instance(); }
    void Store(const char* key, const std::string& text) { engine().preferences().SetString(key, text); }
};

TEST_F(DataLegacy, MapsAreRebuiltForACountOf0AndReadWithoutTheirOptionalParts) {
    // A count of 0 is not taken as an empty list: the maps are built anew, one per row of the map
    // table, while mapIdHelp still comes from the text.
    Store("jsonString_Map", R"({"mapIdHelp": 102, "listMapInfo.Count": 0, })");
    ASSERT_TRUE(data().LoadData_Map_Legacy());
    EXPECT_EQ(data().listMapInfo.size(), map::Instance().Rows.size());
    EXPECT_EQ(data().mapIdHelp, 102);

    Store("jsonString_Map",
          R"({"listMapInfo.Count": 1, "listMapInfo_0_mapID": 103, "listMapInfo_0_weaponType": 3, )"
          R"("listMapInfo_0_listStageInfo_Normal_0_countStar": 2, )"
          R"("listMapInfo_0_listStageInfo_Hard_9_stateClear": 1, })");
    ASSERT_TRUE(data().LoadData_Map_Legacy());
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(data().listMapInfo.size(), 1u);
    const MapItemInfo& info = *data().listMapInfo[0];
    EXPECT_EQ(info.mapID, 103);
    EXPECT_EQ(info.weaponType, 3);
    // The text has no key for this field or the next, and both read as 0. Stages are addressed by
    // their index in the key, so 0 and 9 can be given without those between.
    EXPECT_EQ(info.currentStageLevel, 0);
    EXPECT_EQ(info.stageHardReward03, 0);
    EXPECT_EQ(info.listStageInfo_Normal[0].countStar, 2);
    EXPECT_EQ(info.listStageInfo_Hard[9].stateClear, 1);

    // A negative count gives an empty list, unlike 0, and the load still reports success.
    Store("jsonString_Map", R"({"listMapInfo.Count": -3, })");
    ASSERT_TRUE(data().LoadData_Map_Legacy());
    EXPECT_TRUE(data().listMapInfo.empty());
}

TEST_F(DataLegacy, FriendItemsAreAlwaysSixAndBookPagesArePaddedWith0) {
    // This text has its quotes written as &quot; and must load like one with plain quotes. It
    // names items 0 and 1 only; the others up to six are filled in with their index as id and
    // state 0.
    Store("jsonString_Friend",
          "{&quot;listMissionInfo_Friend_0_stateMission&quot;: 1, "
          "&quot;listMissionInfo_Friend_1_stateMission&quot;: 1, }");
    ASSERT_TRUE(data().LoadData_Friend_Legacy());
    ASSERT_EQ(data().listMissionInfo_Friend.size(), 6u);
    EXPECT_EQ(data().listMissionInfo_Friend[1].stateMission, 1);
    EXPECT_EQ(data().listMissionInfo_Friend[5].id, 5);
    EXPECT_EQ(data().listMissionInfo_Friend[5].stateMission, 0);

    const std::size_t pages = playerbook_table::Instance().Rows.size();
    // Set beforehand to show that the text "empty" leaves this value alone while the pages are
    // reset to 0. The second text does carry the key and replaces it with 1.
    data().stateBookReward_PlayerCount = 2;
    Store("jsonString_Book", "empty");
    ASSERT_TRUE(data().LoadData_Book_Legacy());
    EXPECT_EQ(data().listBookSubRewardInfo, std::vector<int32_t>(pages, 0));
    EXPECT_EQ(data().stateBookReward_PlayerCount, 2);
    Store("jsonString_Book", R"({"stateBookReward_PlayerCount": 1, "listBookSubRewardInfo_1": 2, })");
    ASSERT_TRUE(data().LoadData_Book_Legacy());
    // One page is given, yet the list has the table's full length, so code that indexes it by page
    // stays within range.
    ASSERT_EQ(data().listBookSubRewardInfo.size(), pages);
    EXPECT_EQ(data().listBookSubRewardInfo[0], 0);
    EXPECT_EQ(data().listBookSubRewardInfo[1], 2);
    EXPECT_EQ(data().stateBookReward_PlayerCount, 1);
}

TEST_F(DataLegacy, AnOfferKeepsAnIdThatNoSurvivorHoldsAndMarksOnlyTheOnesItLists) {
    // Starts marked away although the offer lists only 12 and 999, so loading has to clear this
    // mark and set the one on 12.
    Own(3, 11)->stateDispatch = 1;
    Own(10, 12);
    Store("jsonString_Dispatch",
          R"({"levelDispatch": 3, "countDispatchItem": 1, "listDispatchItem_0_state": 3, )"
          R"("listDispatchItem_0_countPlayer": 2, "listDispatchItem_0_listPlayer_0": 12, )"
          R"("listDispatchItem_0_listPlayer_1": 999, })");
    ASSERT_TRUE(data().LoadData_Dispatch_Legacy());
    ASSERT_EQ(data().listDispatchItem.size(), 1u);
    // Id 999 belongs to no owned survivor and stays in the offer; the marking simply finds nobody
    // for it.
    EXPECT_EQ(data().listDispatchItem[0]->listPlayer, (std::vector<int32_t>{12, 999}));
    EXPECT_EQ(data().listDispatchItem[0]->state, DispatchItemState::active);
    EXPECT_EQ(data().levelDispatch, 3);
    EXPECT_EQ(world().listPlayer[0]->stateDispatch, 0);
    EXPECT_EQ(world().listPlayer[1]->stateDispatch, 1);
}

TEST_F(DataLegacy, MissionsGetAll26GroupsAndBothDailyEntries) {
    MgrMission& missions = *MgrMission::Instance();
    // Only the last mission group is given, so the 25 before it have to be filled in, with level 0
    // as group 0 shows.
    Store("jsonString_Mission",
          R"({"listMissionInfo_25_level": 5, "listDailyMissionInfo_0_id": 2, )"
          R"("listDailyMissionInfo_0_stateMission": 1, "listDailyMissionInfo_1_id": 6, })");
    ASSERT_TRUE(missions.LoadData_Mission_Legacy());
    ASSERT_EQ(missions.listMissionInfo.size(), 26u);
    EXPECT_EQ(missions.listMissionInfo[25].level, 5);
    EXPECT_EQ(missions.listMissionInfo[0].level, 0);
    ASSERT_EQ(missions.listDailyMissionInfo.size(), 2u);
    EXPECT_EQ(missions.listDailyMissionInfo[1].id, 6);
    // The daily missions are built from the loaded entries: stateMission 1 in entry 0 turns into
    // bComplete on mission 0.
    ASSERT_EQ(missions.listDailyMission.size(), 2u);
    EXPECT_TRUE(missions.listDailyMission[0]->bComplete);
}

}  // namespace
