#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/game/CtrGame.h"
#include "battle/scenes/BattleScenes.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/save/UserGameData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "platform/ui/Button.h"
#include "tables/character.h"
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

// A survivor of tier 5 with a fast rifle, who clears the first stage.
constexpr int32_t kSecondSurvivor = 41;
constexpr int kSecond = 60;
constexpr int32_t kArmor = 0;

// What the sortie changed, as one line: stocks, experience, day, the fielded survivor with its first slot,
// and map 101's Easy stages (stars and clear states).
std::string Snapshot(int32_t day, int32_t fuel, int32_t exp, int32_t food, int32_t water, int32_t wood,
                     int32_t parts, int32_t cap, int32_t bullet, int32_t survivor, int32_t slot,
                     const std::vector<std::pair<int32_t, int32_t>>& easy) {
    std::string line = "day=" + std::to_string(day) + " fuel=" + std::to_string(fuel) +
                       " exp=" + std::to_string(exp) + " food=" + std::to_string(food) +
                       " water=" + std::to_string(water) + " wood=" + std::to_string(wood) +
                       " parts=" + std::to_string(parts) + " cap=" + std::to_string(cap) +
                       " bullet=" + std::to_string(bullet) + " survivor=" + std::to_string(survivor) +
                       " slot=" + std::to_string(slot) + " easy=";
    for (const auto& [stars, clear] : easy) {
        line += std::to_string(stars) + "/" + std::to_string(clear) + " ";
    }
    return line;
}

std::string LiveSnapshot() {
    const World& w = *World::Instance();
    std::vector<std::pair<int32_t, int32_t>> easy;
    for (const MapStageInfo& stage : MgrData::Instance()->GetMapInfo(101)->listStageInfo_Easy) {
        easy.emplace_back(stage.countStar, stage.stateClear);
    }
    return Snapshot(w.CountDay(), w.CountFuel(), w.Exp(), w.CountFood(), w.CountWater(), w.CountWood(),
                    w.CountParts(), w.CountCap(), w.CountBullet(), w.currentPlayerInfo->uniqueID,
                    w.currentPlayerInfo->playerItemSlot01, easy);
}

std::string SavedSnapshot(const GameData::UserGameData& save) {
    if (!save.worldData || !save.worldData->listPlayer || !save.mapData || !save.mapData->listMapInfo) {
        return "incomplete save";
    }
    const GameData::WorldData& w = *save.worldData;
    const auto index = static_cast<std::size_t>(w.indexPlayer);
    if (index >= w.listPlayer->size()) {
        return "no fielded survivor";
    }
    const GameData::PlayerData& survivor = w.listPlayer->at(index);
    std::vector<std::pair<int32_t, int32_t>> easy;
    for (const GameData::MapItemData& map : *save.mapData->listMapInfo) {
        if (map.mapID == 101 && map.listStageInfo_Easy) {
            for (const GameData::MapStageData& stage : *map.listStageInfo_Easy) {
                easy.emplace_back(stage.countStar, stage.stateClear);
            }
        }
    }
    return Snapshot(w.countDay, w.countFuel, w.exp, w.countFood, w.countWater, w.countWood, w.countParts,
                    w.countCap, w.countBullet, survivor.uniqueID, survivor.playerItemSlot01, easy);
}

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
        auto hired = std::make_shared<PlayerInfo>();
        hired->playerID = kSecondSurvivor;
        hired->uniqueID = 777;
        hired->playerWeaponType = PlayerInfo::CharacterRow(kSecondSurvivor)->_weapon_type;
        hired->SetRandomValue();
        world.listPlayer.push_back(hired);
        world.ResetPlayerList();
        world.CountArmor(2);
        world.SaveData();
        run_.road().FinishTutorial();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        leader_ = world.currentPlayerInfo->playerID;
        fuel_ = world.CountFuel();

        OpenStages();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto* map = dynamic_cast<MapPanel*>(CtrMapPanel::Instance());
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

    // The bot fights the battle from its first frame; a victory opens the result screen, whose free box
    // and home button the player presses; the way home runs the night into "Lobby Main".
    void FightAndGoHome() {
        driver().bot().Play(driver().frame() + 1);
        ASSERT_TRUE(driver().RunUntilScene("Result Search", 400 * kSecond)) << run_.Log();
        EXPECT_TRUE(World::Instance()->bSearchVictory);
        PressNamedWhenReady("ItemBox_0/Box");
        PressNamedWhenReady("Button_Home");
        ASSERT_TRUE(driver().RunUntilScene(LobbyMainScene::kName, 20 * kSecond)) << run_.Log();
        ASSERT_TRUE(driver().RunUntil([] {
            const LobbyController* lobby = LobbyController::Instance();
            return lobby != nullptr && lobby->_bInit;
        }));
        // The night raised the group's level: the player reads the level-up and presses its button.
        run_.road().ReadTheGroupLevelUp();
    }

    // The world map opened from the lobby, the first map's icon and its stage list.
    void OpenStages() {
        run_.road().PressLobbyButton("UI_Bottom", "menuBottom/btnMap");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto* map = dynamic_cast<MapPanel*>(CtrMapPanel::Instance());
        ASSERT_NE(map, nullptr);
        PressWhenReady(map->icons.at(1)->_button, "the first map's icon");
        PressWhenReady(map->buttonStageReady, "its stages");
    }

    // The save on the device, read afresh.
    static std::string DeviceSnapshot() {
        UserGameDataStore& store = *UserGameDataStore::Instance();
        store.SetCurrent(std::nullopt);
        if (!store.LoadLocal() || !store.Current) {
            return "no save on the device";
        }
        return SavedSnapshot(*store.Current);
    }

    // The app paused, which uploads the dirty save; then the dev server's copy.
    std::string ServerSnapshotAfterPause() {
        driver().engine().application().RaisePause(true);
        driver().RunUntil([] { return !UserGameDataStore::Instance()->isDirty(); }, 10 * kSecond);
        driver().Run(kSecond);
        driver().engine().application().RaisePause(false);
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Get;
        request.url = run_.address() + "/api/user-data";
        request.headers.Add("Authorization", "Bearer " + OrvaneLib::Managers::Account()->BearerToken());
        const platform::Task<platform::HttpResponse> sending =
            driver().engine().System<platform::WebRequestService>().Send(std::move(request));
        driver().RunUntil([&sending] { return sending.IsCompleted(); });
        const std::optional<platform::Json> reply = platform::JsonParse(sending.Result().body);
        if (!reply || !reply->contains("result") || !(*reply)["result"].contains("data")) {
            return "no copy on the server";
        }
        const std::optional<GameData::UserGameData> copy =
            platform::JsonDecodeText<GameData::UserGameData>((*reply)["result"]["data"].get<std::string>());
        return copy ? SavedSnapshot(*copy) : "the server's copy does not read";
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

    // A press of the button at the path, its first name found among the active objects.
    void PressNamedWhenReady(const std::string& path) {
        ASSERT_TRUE(driver().RunUntil([&path] { return NewPlayerRoad::PressBelow(path); }, 20 * kSecond))
            << path << "\n"
            << run_.Log();
        driver().Note("press " + path);
        driver().Run(kSecond / 2);
    }

    DevServerRoad run_;
    int32_t leader_ = -1;
    int32_t fuel_ = 0;
};

void PlayAndCheck(StageSortieRun& sortie) {
    sortie.ToTheBattle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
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

    const int32_t day = world.CountDay();
    const int32_t exp = world.Exp();
    sortie.FightAndGoHome();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(sortie.driver().Lines("bot ").empty(), false) << "the bot played";
    const MapItemInfo& map = *MgrData::Instance()->GetMapInfo(101);
    const int32_t stars = map.listStageInfo_Easy.at(0).countStar;
    EXPECT_GT(stars, 0);
    EXPECT_EQ(world.CountDay(), day + 1) << "the way home ran the night";
    EXPECT_GT(world.Exp(), exp) << "the victory paid";
    EXPECT_EQ(world.currentPlayerInfo->playerID, kSecondSurvivor);

    sortie.OpenStages();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* panel = dynamic_cast<MapPanel*>(CtrMapPanel::Instance());
    EXPECT_EQ(panel->icons.at(1)->textCountStar->text(), std::to_string(stars)) << "the icon's stars";
    const CtrStagePanel& list = *panel->_PanelStage;
    int shown = 0;
    for (const platform::Ref<platform::GameObject>& star : list.stages.at(0)->objStars) {
        shown += star->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, stars) << "the stage list's stars";
    EXPECT_EQ(list.stages.at(1)->mode, StageItem_Mode::Ready) << "stage 2 open";
    EXPECT_EQ(list.stages.at(2)->mode, StageItem_Mode::Lock);

    const std::string live = LiveSnapshot();
    EXPECT_EQ(StageSortieRun::DeviceSnapshot(), live) << "the device's save";
    EXPECT_EQ(sortie.ServerSnapshotAfterPause(), live) << "the dev server's copy";
}

// The lobby's presses give the battle the chosen survivor, StageMode, the map, difficulty 0 and stage 0;
// the bot clears it, the victory pays and the night runs on the way home; the lobby shows the stars and
// stage 2 open; the device's save and, after a pause, the dev server's copy hold what the game holds.
// Twice from one seed, with the same steps.
TEST(StageSortieRun, FromTheLobbyThroughTheBotsVictoryAndTheNightHomeToTheSavedStars) {
    std::vector<std::vector<std::string>> logs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StageSortieRun sortie(11);
        PlayAndCheck(sortie);
        ASSERT_FALSE(HasFatalFailure());
        logs.push_back(DevServerRoad::Comparable(sortie.driver().log()));
    }
    DevServerRoad::ExpectSameRun(logs[0], logs[1]);
}

}  // namespace
}  // namespace campz::test
