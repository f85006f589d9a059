/*
 * Loads the world's data at start, brings derived values up to date and writes the data back when
 * the app goes to the background or quits. InitializeData drives the start: the store is filled
 * first, then the sections are loaded, then the values that depend on them are set. The flags
 * bStart, bLoadData, _isInitialized and bInitSaveData decide whether a load or a save may run at
 * all. System events reach the world through two subscriptions, which last until OnDestroy.
 */
#include <algorithm>

#include "framework/Managers.h"
#include "framework/interfaces/ISystemManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/tasks/Wait.h"

namespace {

// The nights a level without a table row needs: the level stays.
// Starts the event log's flush without waiting for it.
void FlushEventLog() {
    if (ServerEventLogger* logger = ServerEventLogger::Instance()) {
        const platform::Task<void> flush = logger->FlushAllAsync();
    }
}

}  // namespace

void World::SaveData() {
    // A save before _isInitialized could replace the stored section with values that were never
    // loaded, and one after a debug wipe would bring the data back.
    if (!bStart || bInitSaveData || !_isInitialized) {
        return;
    }
    UserGameDataStore::SaveSection("worldData", &GameData::UserGameData::worldData,
                                   DataConverter::ConvertWorldData());
}

void World::LoadData() {
    if (!bStart || bLoadData) {
        return;
    }
    bLoadData = true;
    std::optional<GameData::WorldData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    if (saved) {
        DataLoader::ApplyWorldData(saved);
    } else {
        // With nothing stored, the current values become the first save. This works only because
        // InitializeData raises _isInitialized before it calls LoadData.
        SaveData();
    }
}

void World::InitializeData() {
    if (_isInitialized) {
        return;
    }
    // A successful migration replaces the local load, which runs only when TryMigrateFromLegacy
    // returns false.
    if (UserGameDataStore* store = UserGameDataStore::Instance();
        store != nullptr && !store->TryMigrateFromLegacy()) {
        store->LoadLocal();
    }
    // Before the loads, so that a new game can save its defaults.
    _isInitialized = true;
    LoadData();
    if (MgrData* data = MgrData::Instance()) {
        data->LoadData_Map();
    }
    if (MgrMission* missions = MgrMission::Instance()) {
        missions->LoadData_Mission();
    }
    if (MgrTutorial* tutorial = MgrTutorial::Instance()) {
        tutorial->LoadData_Tutorial();
    }
    // Needs the loaded indexPlayer, group level and store levels, so it comes after the loads.
    InitData();
    if (MgrTime* time = MgrTime::Instance()) {
        time->InitData();
    }
    if (MgrNetwork* network = MgrNetwork::Instance()) {
        network->NotifyDataInitialized();
    }
}

void World::InitData() {
    SetPlayerInfo(indexPlayer);
    SetSurvialDay();
    // A stored capacity is never trusted: it follows from the store's level.
    SetTotalWaterInven();
    SetTotalFoodInven();
    if (MgrData* data = MgrData::Instance(); data != nullptr && data->listMapInfo.empty()) {
        data->InitMapInfo();
    }
}

void World::SetSurvialDay() {
    if (groupInfo.Level() == 0) {
        groupInfo.count_Nextlevel = 0;
    }
    groupInfo.totalCount_Nextlevel = GetNeedNextLevel(groupInfo.Level());
    // Reaching the needed count exactly is not enough: with 5 needed, a count of 5 stays and 6
    // raises the level.
    if (groupInfo.count_Nextlevel > groupInfo.totalCount_Nextlevel) {
        RaiseGroupLevel();
    }
}

platform::Task<void> World::SubscribeSystemEventsAsync(platform::Ref<World> self) {
    if (OrvaneLib::Managers::System() == nullptr) {
        try {
            platform::WaitAwaiter ready = platform::WaitUntil(
                [] { return OrvaneLib::Managers::System() != nullptr; }, self->destroyCancellationToken());
            co_await ready;
        } catch (const platform::OperationCanceledException&) {
            co_return;
        }
    }
    // The world may have been destroyed during the wait, so the reference is resolved again here.
    // The callbacks below do the same, since they hold the reference and not a raw pointer.
    World* world = self.get();
    OrvaneLib::ISystemManager* system = OrvaneLib::Managers::System();
    if (world == nullptr || system == nullptr) {
        co_return;
    }
    world->backgroundSubscription_ = system->OnBackground().Subscribe([self] {
        if (World* live = self.get()) {
            live->OnSystemBackground();
        }
    });
    world->foregroundSubscription_ = system->OnForeground().Subscribe([self] {
        if (World* live = self.get()) {
            live->OnSystemForeground();
        }
    });
}

void World::OnSystemBackground() {
    platform::Engine::Current().application().neverSleep(false);
    // A mobile system can end a background app without a quit event, so this may be the last
    // chance to save.
    SaveData();
    FlushEventLog();
}

void World::OnSystemForeground() {
    platform::Engine::Current().application().neverSleep(true);
}

void World::OnApplicationQuit() {
    SaveData();
    if (MgrData* data = MgrData::Instance()) {
        data->SaveData_Map();
        data->SaveData_InAppPurchase();
        data->SaveData_Friend();
        data->SaveData_Book();
    }
    if (MgrMission* missions = MgrMission::Instance()) {
        missions->SaveData_Mission();
    }
    if (MgrTutorial* tutorial = MgrTutorial::Instance()) {
        tutorial->SaveData_Tutorial();
    }
    // Comes after the sections, so that anything they put into the preferences is included.
    platform::Engine::Current().preferences().Save();
    FlushEventLog();
}

void World::OnDestroy() {
    backgroundSubscription_.Reset();
    foregroundSubscription_.Reset();
    Singleton::OnDestroy();
}
