/*
 * Drives the map panel as a player would, through its buttons, and checks icons, bottom panel,
 * detail, stage list and sound. Icons and handlers are brought up to date when the panel is shown,
 * so the tests set levels, stars and marker ids first and hide and show the panel after later
 * changes. Presses during a slide are ignored, so the number of frames run between presses decides
 * what a press does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/records/MapItemInfo.h"
#include "tests/world_map/map/MapFixture.h"
#include "world_map/map/MapRewardInfo.h"
#include "world_map/map/MapTop_ResourceInfo.h"

namespace campz::test {
namespace {

class MapPanelTest : public MapFixture {
protected:
    // Returns a picture for each slot in order, empty ones included, so an index into the result
    // is the slot's index.
    std::vector<std::string> Loot() {
        std::vector<std::string> pictures;
        for (const auto& slot : panel->rewardItemInfo->rewardItems) {
            pictures.push_back(slot->image->sprite());
        }
        return pictures;
    }
    static std::size_t Handlers(SelectStageIcon& icon) { return icon._button->onClick.listenerCount(); }
};

TEST_F(MapPanelTest, IconsFollowTheTableLockBelowTheLevelAndShowStarsMarkersAndRedDots) {
    ASSERT_EQ(panel->icons.size(), 17u);
    EXPECT_TRUE(Icon(0).isAgit);
    EXPECT_EQ(Icon(1).mapID, 101);
    EXPECT_EQ(Icon(16).mapID, 306);
    EXPECT_EQ(panel->stages.size(), 17u) << "the lobby and the tutorial reach the same icons";

    world().groupInfo.Level(4);
    MgrData& data = *MgrData::Instance();
    data.mapIdHelp = 102;
    data.mapIdBoss = 201;
    // Map 201 (level 4) is open at level 4, map 202 (level 5) locked; both have a claimable chest.
    for (int32_t id : {201, 202}) {
        MapItemInfo& info = *data.GetMapInfo(id);
        // Five stages with two stars each give ten stars per map. Both maps get the same stars, so
        // the level alone explains why just one icon shows its dot.
        for (std::size_t k = 0; k < 5; ++k) {
            info.listStageInfo_Easy[k].countStar = 2;
        }
    }
    MapItemInfo& stars = *data.GetMapInfo(101);
    // Stars are spread over the three difficulties to show that the icon adds them up: 1 + 3 + 2
    // gives the "6" expected below.
    stars.listStageInfo_Easy[9].countStar = 1;
    stars.listStageInfo_Normal[0].countStar = 3;
    stars.listStageInfo_Hard[2].countStar = 2;
    ShowMap();

    // Icon 5 stands for map 201 and icon 6 for map 202, the pair on either side of the level
    // limit.
    EXPECT_TRUE(Icon(5)._button->interactable());
    EXPECT_FALSE(Icon(5).textLevel->gameObject().activeSelf());
    EXPECT_FALSE(Icon(6)._button->interactable());
    EXPECT_TRUE(Icon(6).textLevel->gameObject().activeSelf());
    EXPECT_EQ(Icon(6).textLevel->parameter("level").value_or(""), "5");
    EXPECT_EQ(Icon(6).myImage->color(), panel->colorLock);
    EXPECT_TRUE(Icon(5).iconRedDot->activeSelf());
    EXPECT_FALSE(Icon(6).iconRedDot->activeSelf()) << "a locked icon never shows its red dot";
    EXPECT_TRUE(Icon(2).iconHelp->activeSelf());
    EXPECT_FALSE(Icon(3).iconHelp->activeSelf());
    EXPECT_TRUE(Icon(5).iconDanger->activeSelf());
    EXPECT_FALSE(Icon(2).iconDanger->activeSelf());
    EXPECT_EQ(Icon(4).textStageName->text(), "주유소 맵");
    EXPECT_EQ(Icon(1).textStageName->text(), "냇가");
    EXPECT_EQ(Icon(1).textCountStar->text(), "6");
    EXPECT_EQ(Icon(1).textTotalCountStar->text(), "/60");
    EXPECT_EQ(Icon(2).textTotalCountStar->text(), "/30");
    EXPECT_EQ(Icon(1).imgWeapon->sprite(), "MapWeapon_" + std::to_string(data.GetBestWeaponType(101)));

    // The stages button's dot ignores the level.
    panel->UpdateStageRedDot(202);
    EXPECT_TRUE(panel->objRedDot_StageReady->activeSelf());
    // Map 101 has only six stars, so the dot that map 202 switched on has to go out again.
    panel->UpdateStageRedDot(101);
    EXPECT_FALSE(panel->objRedDot_StageReady->activeSelf());

    // No map has the id -1, so no icon may keep a marker. Hiding the panel first makes ShowMap
    // enable it afresh, which is when the icons read the ids.
    data.mapIdHelp = -1;
    data.mapIdBoss = -1;
    panel->gameObject().SetActive(false);
    ShowMap();
    for (std::size_t k = 1; k < panel->icons.size(); ++k) {
        EXPECT_FALSE(Icon(k).iconHelp->activeSelf());
        EXPECT_FALSE(Icon(k).iconDanger->activeSelf());
    }
}

TEST_F(MapPanelTest, AChoiceMovesTheBottomPanelInAndASecondChoiceOutAndInWithTheSecondMap) {
    world().groupInfo.Level(10);
    MgrData& data = *MgrData::Instance();
    data.mapIdHelp = 104;
    ShowMap();
    // Reading the sounds also empties the record, so the next call reports just what was played
    // since.
    Sounds();
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest - MapPanel::kBottomMove) << "out of view when created";

    // Press runs no extra frames, unlike Choose, so the checks below see the panel while it is
    // still moving.
    Press(Icon(4)._button);
    EXPECT_TRUE(panel->isBottomAnim);
    EXPECT_EQ(world().mapID, 104);
    EXPECT_EQ(data.stageMode_MapNumber, 4);
    EXPECT_TRUE(Played(Sounds(), "title_sfx_flicking"));
    EXPECT_TRUE(panel->iconHelp->activeSelf()) << "the help marker follows the map just chosen";
    Press(Icon(7)._button);
    EXPECT_EQ(world().mapID, 104) << "a tap during the move changes nothing";
    Run(10);  // 0.15 s and the frame the move starts on
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest);
    EXPECT_FALSE(panel->isBottomAnim);
    EXPECT_EQ(panel->textStageName->text(), "주유소 맵");
    EXPECT_EQ(panel->textFuelCount->text(), "-0");
    EXPECT_EQ(Loot()[0], "Reward_4");
    EXPECT_EQ(Loot()[1], "Reward_5");
    // This map has fewer rewards than there are slots; the rest show the empty picture.
    EXPECT_EQ(Loot()[2], "Reward_Empty");
    EXPECT_EQ(panel->_SelectStage.get(), &Icon(4));

    Choose(4);
    EXPECT_TRUE(Sounds().empty()) << "a tap on the chosen icon changes nothing";

    // 3 + 3 + 3 + 1 is ten stars again, this time spread over four stages, and it lights the red
    // dot checked further down.
    data.GetMapInfo(306)->listStageInfo_Easy[0].countStar = 3;
    data.GetMapInfo(306)->listStageInfo_Easy[1].countStar = 3;
    data.GetMapInfo(306)->listStageInfo_Easy[2].countStar = 3;
    data.GetMapInfo(306)->listStageInfo_Easy[3].countStar = 1;
    world().groupInfo.Level(20);
    // The new level opens icon 16 only once the panel is enabled again.
    panel->gameObject().SetActive(false);
    ShowMap();
    Press(Icon(16)._button);
    // Five frames are about 0.08 s, less than the 0.15 s of one move, so the panel is still on its
    // way down. The texts must wait until it is out of view, or the old panel would show the new
    // map's name.
    Run(5);
    EXPECT_LT(BottomY(), kBottomRest) << "going down first";
    EXPECT_EQ(panel->textStageName->text(), "주유소 맵") << "the first map shows until the panel is down";
    Run(kFramesPerSecond);
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest);
    EXPECT_EQ(panel->selectedMapID, 306);
    EXPECT_EQ(panel->textLevel->text(), Icon(16).textLevel->text());
    EXPECT_EQ(Loot(), (std::vector<std::string>{"Reward_9", "Reward_10", "Reward_12", "Reward_13",
                                                "Reward_14", "Reward_15"}));
    EXPECT_TRUE(panel->objRedDot_StageReady->activeSelf());
    // The help id is still 104, so choosing map 306 turns the marker off.
    EXPECT_FALSE(panel->iconHelp->activeSelf());
    EXPECT_FALSE(Icon(4).isSelect);

    // An id without a map must clear the six slots instead of leaving the pictures of map 306.
    panel->rewardItemInfo->SetData(999);
    EXPECT_EQ(Loot(), std::vector<std::string>(6, "Reward_Empty"));
}

TEST_F(MapPanelTest, TheReadyButtonsWaitForAChoiceThenOpenTheDetailOrTheStageList) {
    ShowMap();
    Press(panel->buttonMapReady);
    Press(panel->buttonStageReady);
    EXPECT_FALSE(detail->gameObject().activeSelf()) << "nothing is chosen yet";
    EXPECT_FALSE(panel->_PanelStage->gameObject().activeSelf());

    Choose(1);
    Press(panel->buttonMapReady);
    EXPECT_EQ(world().battleType, BattleMode_Type::SearchMode);
    EXPECT_TRUE(detail->gameObject().activeSelf());
    EXPECT_EQ(detail->mapData, MgrData::GetMapData(101));
    EXPECT_FALSE(panel->objMap->activeSelf());
    // The map comes back only after the detail has closed, hence the second of frames before the
    // check.
    detail->ClosePanel();
    Run(kFramesPerSecond);
    EXPECT_TRUE(panel->objMap->activeSelf());

    // Set before the press, because opening the stage list copies the map's own level into
    // stageMode_Level.
    MgrData::Instance()->GetMapInfo(101)->currentStageLevel = 1;
    Press(panel->buttonStageReady);
    CtrStagePanel& stage = *panel->_PanelStage;
    EXPECT_TRUE(stage.gameObject().activeSelf());
    EXPECT_EQ(MgrData::Instance()->stageMode_Level, 1) << "the map's remembered difficulty";
    // Compares pointers: the list works on the same record, not on a copy of it.
    EXPECT_EQ(stage.mapInfo, MgrData::Instance()->GetMapInfo(101));
}

TEST_F(MapPanelTest, GoingHomeRestoresTheLobbyAndShowingTheMapAgainWiresOneHandlerPerOpenIcon) {
    world().CountFuel(1234);
    world().CountFood(30);
    world().TotalCountFood(60);
    world().CountWater(15);
    world().TotalCountWater(60);
    // Started before the map is shown, so that there is an ambience for the map to silence and for
    // the way home to bring back.
    SoundManager::Instance()->PlaySubBGM("lobby_amb_default");
    ShowMap();
    EXPECT_EQ(Music(), "bgm_play_explore_default");
    EXPECT_EQ(Ambience(), "");
    EXPECT_EQ(panel->textCurrentFuelCount->text(), "1,234");
    EXPECT_EQ(panel->resourceInfo->textCountFood->text(), "30");
    // The sliders show current over total: 30 / 60 is 0.5 for food and 15 / 60 is 0.25 for water.
    EXPECT_FLOAT_EQ(panel->resourceInfo->sliderFood->value(), 0.5f);
    EXPECT_FLOAT_EQ(panel->resourceInfo->sliderWater->value(), 0.25f);
    EXPECT_EQ(Handlers(Icon(1)), 1u);
    EXPECT_EQ(Handlers(Icon(2)), 0u) << "locked at level 1";
    Choose(1);
    Sounds();

    Press(panel->buttonHome);
    Run(kFramesPerSecond);
    EXPECT_TRUE(Played(Sounds(), "common_btn_close"));
    EXPECT_EQ(Music(), "bgm_lobby_default");
    EXPECT_EQ(Ambience(), "lobby_amb_default");
    EXPECT_FALSE(panel->_isBottomIn);
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest - MapPanel::kBottomMove);
    EXPECT_TRUE(lobby->viewOn);
    EXPECT_FALSE(panel->map->activeSelf());
    // Going home makes the camp icon the selected one, which leaves icon 1 free to be chosen
    // again.
    EXPECT_EQ(panel->_SelectStage.get(), &Icon(0));
    EXPECT_FALSE(Icon(1).isSelect);

    // Home while the panel still slides in: it ends out of view, and the next choice brings it to rest.
    ShowMap();
    Press(Icon(1)._button);
    // Three frames are 0.05 s of a 0.15 s move, so going home cuts into the slide.
    Run(3);
    panel->GoAgit();
    Run(kFramesPerSecond);
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest - MapPanel::kBottomMove);
    // A flag left set here would make the panel ignore the next tap, and the choice further down
    // would fail.
    EXPECT_FALSE(panel->isBottomAnim);

    panel->gameObject().SetActive(false);
    ShowMap();
    // Showing a map that is already on must not wire the icons again; with two handlers one tap
    // would count twice.
    ShowMap();
    EXPECT_EQ(Handlers(Icon(1)), 1u);
    EXPECT_EQ(Handlers(Icon(0)), 1u);
    Choose(1);
    EXPECT_FLOAT_EQ(BottomY(), kBottomRest);
    Press(Icon(0)._button);
    EXPECT_FALSE(panel->map->activeSelf()) << "the camp icon goes home too";
}

}  // namespace
}  // namespace campz::test
