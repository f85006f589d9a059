/*
 * Carries out changes to the shared world state: raising building and find levels, spending
 * bullets, counting kills, switching scenes and, in debug builds, wiping the saved data. An
 * upgrade runs in a fixed order: the level setter, then any capacity that depends on the level,
 * then the achievement report, which reads the stored level back. Building and store upgrades
 * finish with SaveData, while the find levels and the counters call no save themselves. Lifetime
 * totals are kept in groupInfo, and the achievements receive those totals rather than single
 * steps.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Wait.h"

#ifdef CAMPZ_DEBUG_OPTIONS
#include "framework/Managers.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/Engine.h"
#endif

namespace {

// The achievements the operations feed.
enum Mission : int32_t {
    kMissionKill = 1,
    kMissionVelkrast = 2,
    kMissionUseBullet = 6,
    kMissionFoodInven = 16,
    kMissionWaterInven = 17,
    kMissionWell = 18,
    kMissionFarm = 19,
    kMissionDefenceWall = 20,
    kMissionFence = 21,
    kMissionFindFood = 22,
    kMissionFindWater = 23,
    kMissionFindWood = 24,
    kMissionFindParts = 25,
};

// MgrData::GetUniqueID counts whole seconds, so ids made a second apart never meet.
constexpr float kUniqueIdGapSeconds = 1.f;
constexpr float kBeforeSaveSeconds = 0.1f;

// A raised level's achievement: the new level + reportedAbove (the wall counts its first level as 1).
void ReportLevel(Mission mission, int32_t level, int32_t reportedAbove) {
    MgrMission::Report(mission, level + reportedAbove);
}

}  // namespace

void World::ResetPlayerInfoUniqueID() {
    StartCoroutine(CoResetUniqueID());
}

platform::Routine World::CoResetUniqueID() {
    // The list may change while the routine waits: it renews whoever stands at each position by then.
    for (std::size_t position = 0; position < listPlayer.size(); ++position) {
        // The size is read again on each pass, so a survivor removed during a wait cannot push
        // position past the end. Three survivors take about 3.1 seconds in all, and the routine
        // saves once, after the last one.
        listPlayer[position]->uniqueID = MgrData::GetUniqueID();
        co_await platform::WaitForSeconds(kUniqueIdGapSeconds);
    }
    co_await platform::WaitForSeconds(kBeforeSaveSeconds);
    SaveData();
}

void World::UpgradeWell() {
    LevelWell(_levelWell + 1);
    ReportLevel(kMissionWell, _levelWell, 0);
    SaveData();
}

void World::UpgradeFarm() {
    LevelFarm(_levelFarm + 1);
    ReportLevel(kMissionFarm, _levelFarm, 0);
    SaveData();
}

void World::UpgradeDefenceWall() {
    LevelDefenceWall(_levelDefenceWall + 1);
    // Reads the field after the setter has run, so the report follows what was stored: a wall now
    // at level 3 is reported as 4.
    ReportLevel(kMissionDefenceWall, _levelDefenceWall, 1);
    SaveData();
}

void World::UpgradeFence() {
    LevelFence(_levelFence + 1);
    ReportLevel(kMissionFence, _levelFence, 0);
    SaveData();
}

void World::UpgradeWaterInven() {
    LevelWaterInven(_levelWaterInven + 1);
    // Has to follow the setter, because the capacity is worked out from the level and would
    // otherwise still be that of the old one.
    SetTotalWaterInven();
    MgrMission::Report(kMissionWaterInven, _levelWaterInven + 1);
    SaveData();
}

void World::UpgradeFoodInven() {
    LevelFoodInven(_levelFoodInven + 1);
    SetTotalFoodInven();
    MgrMission::Report(kMissionFoodInven, _levelFoodInven + 1);
    SaveData();
}

void World::UpgradeFindFood(int32_t _add) {
    LevelFindFood(levelFindFood + _add);
    ReportLevel(kMissionFindFood, levelFindFood, 0);
}

void World::UpgradeFindWater(int32_t _add) {
    LevelFindWater(levelFindWater + _add);
    ReportLevel(kMissionFindWater, levelFindWater, 0);
}

void World::UpgradeFindWood(int32_t _add) {
    LevelFindWood(levelFindWood + _add);
    ReportLevel(kMissionFindWood, levelFindWood, 0);
}

void World::UpgradeFindParts(int32_t _add) {
    LevelFindParts(levelFindParts + _add);
    ReportLevel(kMissionFindParts, levelFindParts, 0);
}

void World::RemoveSpeicalBullet() {
    // While the bullet buff is on, a use costs no bullet and adds nothing to the lifetime total or
    // the achievement. Without a MgrTime the bullet is spent as usual.
    if (const MgrTime* time = MgrTime::ExistingInstance(); time != nullptr && time->bBulletBuff) {
        return;
    }
    CountBullet(_countBullet - 1);
    ++groupInfo.totalCount_UseBullet;
    MgrMission::Report(kMissionUseBullet, groupInfo.totalCount_UseBullet);
}

void World::AddVelkrastCount() {
    ++groupInfo.totalCount_Velkrast;
    MgrMission::Report(kMissionVelkrast, groupInfo.totalCount_Velkrast);
}

void World::CurrentKillEnermy(int32_t _count) {
    // Reports the running count on top of the stored total without changing it. With a total of
    // 100 and a count of 5 it reports 105. Once SetKillEnermy has added the same 5 to the total,
    // reporting them here again would give 110.
    MgrMission::Report(kMissionKill, _count + groupInfo.totalCount_Kill);
}

void World::SetKillEnermy(int32_t _count) {
    countEnermyKill = _count;
    groupInfo.totalCount_Kill += _count;
}

void World::LoadScene(std::string _name, bool value) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->SceneLoad(std::move(_name), value);
    }
}

void World::ReloadScene() {
    LoadScene(platform::SceneManager::GetActiveScene().name(), false);
}

#ifdef CAMPZ_DEBUG_OPTIONS
void World::InitSaveData() {
    // Raised before the wipe: SaveData returns early while it is set, so the save on quitting
    // cannot write the world section back.
    bInitSaveData = true;
    platform::Engine::Current().preferences().DeleteAll();
    listPlayer.clear();
    if (MgrTutorial* tutorial = MgrTutorial::ExistingInstance()) {
        tutorial->indexTutorial = 0;
        tutorial->stateButton_Survivor = 0;
        tutorial->stateButton_Store = 0;
        tutorial->stateButton_Arcade = 0;
        tutorial->stateButton_BookList = 0;
        tutorial->stateButton_Dispatch = 0;
        tutorial->stateReborn = 0;
        tutorial->indexTutorial_Upgrade = 0;
        tutorial->stateUpgrade = 0;
        tutorial->stateLevelUp = 0;
        tutorial->bEnableButton_Survivor = false;
        tutorial->bEnableButton_Store = false;
        tutorial->bEnableButton_Arcade = false;
        tutorial->bEnableButton_BookList = false;
        tutorial->bEnableButton_Dispatch = false;
    }
    if (MgrData* data = MgrData::ExistingInstance()) {
        data->stateFirstLobby = 0;
    }
    OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util();
    const OrvaneLib::OsType os = util != nullptr ? util->OsType() : OrvaneLib::OsType::Unknown;
    // Without a util manager os stays Unknown, so util is dereferenced only when it exists.
    if (os == OrvaneLib::OsType::Android || os == OrvaneLib::OsType::iOS) {
        util->QuitApp();
    }
}
#endif

void World::HighScoreCheck(bool /*_result*/) {}
