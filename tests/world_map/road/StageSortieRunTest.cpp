#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/game/CtrGame.h"
#include "battle/scenes/BattleScenes.h"
#include "game_state/data/MgrData.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/ui/Button.h"
#include "tables/map.h"
#include "tests/world_map/road/DevServerRoad.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "world_map/map/MapPanel.h"
#include "world_map/map/SelectStageIcon.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelItemChange_Item.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/PanelPlayerChange.h"
#include "world_map/sortie/PanelPlayerChange_Item.h"
#include "world_map/stage/CtrStagePanel.h"
#include "world_map/stage/ListItem_Stage.h"

namespace campz::test {
namespace {

constexpr int32_t kSecondSurvivor = 5;
constexpr int32_t kArmor = 0;

// One run of a stage sortie from the lobby the new player's road reached, against the dev server: the
// world map, the first map, its stages, Easy stage 1, a survivor other than the leader with one battle
// item, and the start, as a player's presses.
class StageSortieRun {
public:
    explicit StageSortieRun(std::uint32_t seed) : run_(seed) {}

    ScreenDriver& driver() { return run_.driver(); }

    void ToTheBattle() {
        run_.road().WalkToTheFirstHand();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        World& world = *World::Instance();
        // A second survivor hired and battle items in stock, as earlier days would have left them.
        world.AddPlayer(kSecondSurvivor, 1, 0, 1, 1, 4, 5, 0.5f, 1.f, 6.f, 0.9f, 2.2f, 2.4f, 0.1f, 0.2f, 10,
                        12, 1, -1, -1, -1, 0, 0, 777);
        world.CountArmor(2);
        world.SaveData();
        run_.road().FinishTutorial();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        leader_ = world.currentPlayerInfo->playerID;
        fuel_ = world.CountFuel();

        run_.road().PressLobbyButton("UI_Bottom", "menuBottom/btnMap");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto* map = dynamic_cast<MapPanel*>(CtrMapPanel::Instance());
        ASSERT_NE(map, nullptr);
        PressWhenReady(map->icons.at(1)->_button, "the first map's icon");
        PressWhenReady(map->buttonStageReady, "its stages");
        CtrStagePanel& stages = *map->_PanelStage;
        PressWhenReady(stages.stages.at(0)->button, "Easy stage 1");
        PanelMapDetail& detail = *map->_PanelMapDetail;
        ASSERT_TRUE(detail.gameObject().activeSelf());

        PressWhenReady(detail.buttonPlayerChange, "the survivor choice");
        PanelPlayerChange& survivors = *detail._PanelPlayerChange;
        for (const platform::Ref<PanelPlayerChange_Item>& entry : survivors.listPlayerItem) {
            if (entry && world.listPlayer.at(static_cast<std::size_t>(entry->indexPlayer))->playerID ==
                             kSecondSurvivor) {
                PressWhenReady(entry->button, "the second survivor");
            }
        }
        PressWhenReady(survivors.buttonClose, "the survivor choice's close");
        ASSERT_EQ(world.currentPlayerInfo->playerID, kSecondSurvivor);

        PressWhenReady(detail.buttonItemChange, "the item choice");
        PanelItemChange& items = *detail._PanelItemChange;
        PressWhenReady(items.items.at(kArmor)->button, "the armour");
        PressWhenReady(items.buttonDone, "the item choice's close");
        ASSERT_EQ(world.currentPlayerInfo->playerItemSlot01, kArmor);

        PressWhenReady(detail.objButton_Stage, "the stage start");
        ASSERT_TRUE(driver().RunUntilScene(BattleScenes::kSearchScene)) << run_.Log();
        ASSERT_TRUE(driver().RunUntil([] { return CtrGame::Instance() != nullptr; }));
    }

    int32_t leader() const { return leader_; }
    int32_t fuel() const { return fuel_; }
    DevServerRoad& run() { return run_; }

private:
    void PressWhenReady(const platform::Ref<platform::Button>& button, const std::string& what) {
        ASSERT_TRUE(button) << what;
        ASSERT_TRUE(driver().RunUntil([&button] { return button && button->Press(); }, 600)) << what;
        driver().Note("press " + what);
        driver().Run(30);
    }

    DevServerRoad run_;
    int32_t leader_ = -1;
    int32_t fuel_ = 0;
};

TEST(StageSortieRun, TheLobbysPressesGiveTheBattleTheChosenSurvivorStageAndDifficulty) {
    StageSortieRun sortie(11);
    sortie.ToTheBattle();
    ASSERT_FALSE(HasFatalFailure());
    const World& world = *World::Instance();
    const MgrData& data = *MgrData::Instance();
    EXPECT_NE(sortie.leader(), kSecondSurvivor);
    EXPECT_EQ(world.currentPlayerInfo->playerID, kSecondSurvivor);
    EXPECT_EQ(world.battleType, BattleMode_Type::StageMode);
    EXPECT_EQ(world.mapID, 101);
    EXPECT_EQ(data.stageMode_Level, 0);
    EXPECT_EQ(data.stageMode_StageNumber, 0);
    EXPECT_EQ(data.stageMode_MapNumber, 1);
    EXPECT_EQ(world.CountFuel(), sortie.fuel() - MgrData::GetMapData(101)->_gas_waste);
}

}  // namespace
}  // namespace campz::test
