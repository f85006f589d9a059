/*
 * Plays one game day from start to quit without waiting for a player. RunAsync settles where the
 * world comes from, loads it, lets a day and its night pass, then saves, uploads and flushes the
 * event log. The state sits in singletons such as World, MgrNetwork and UserGameDataStore, so the
 * order of the steps carries the meaning: the sync has to be through before the world is
 * initialized, and the save has to be made before the upload.
 */
#include "app/GameBoot.h"

#include <string>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

using UploadOutcome = UserGameDataStore::UploadOutcome;

bool HasBearerToken() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    // A missing account manager counts as having no token, which sends the run down the offline
    // path.
    return account != nullptr && account->HasBearerToken();
}

std::string StateText(const World& world) {
    return "day " + std::to_string(world.CountDay()) + ", water " + std::to_string(world.CountWater()) +
           ", food " + std::to_string(world.CountFood()) + ", survivors " +
           std::to_string(world.listPlayer.size());
}

std::string NightText(const World& world) {
    // Defeat is asked first, so a night with both flags set is told as "the camp fell".
    if (world.bDefeat) {
        return "the camp fell";
    }
    if (world.bLevelUp) {
        return "the group rose to level " + std::to_string(world.groupInfo.Level());
    }
    return "the camp stands";
}

std::string UploadText(UploadOutcome outcome) {
    switch (outcome) {
        case UploadOutcome::Accepted:
            return "upload: accepted by the server";
        case UploadOutcome::Failed:
            return "upload: failed; the save stays marked for the next upload";
        case UploadOutcome::NotSent:
            // Leaves the switch for the shared return below, which also gives the function a
            // result for a value outside the enumerators.
            break;
    }
    return "upload: nothing sent";
}

// Whether the device holds a save with a world in it (read before anything loads).
bool DeviceHasWorld() {
    UserGameDataStore* store = UserGameDataStore::Instance();
    // The order of the tests matters: Current is looked at once LoadLocal has succeeded, and
    // worldData once Current is there.
    return store != nullptr && store->LoadLocal() && store->Current && store->Current->worldData;
}

// The login sync; false when it failed.
platform::Task<bool> SyncAsync(FrameworkBoot::Report report) {
    platform::Task<OrvaneLib::Outcome<>> sync = MgrNetwork::Instance()->LoadServerDataAsync();
    const OrvaneLib::Outcome<> synced = co_await sync;
    if (!synced) {
        platform::Log::Warning("[campz] The login sync failed: " + synced.failure().message);
        report("login sync failed (" + synced.failure().message +
               "): auto-save stays off, the run goes on with the device's save");
        co_return false;
    }
    report("login sync: auto-save on");
    co_return true;
}

}  // namespace

platform::Task<void> GameBoot::RunAsync(FrameworkBoot::Report report) {
    World::Instance()->bStart = true;
    // Taken before the sync and InitializeData; asked later, it could not tell a save from an
    // earlier run from a world made in this one.
    const bool deviceHadWorld = DeviceHasWorld();
    const bool online = HasBearerToken();
    if (online) {
        platform::Task<bool> sync = SyncAsync(report);
        // The result is dropped: SyncAsync has reported a failure itself, and the source below is
        // judged by serverCopyTaken.
        co_await sync;
    }
    // Nothing of a scene object is kept across a wait: each is looked up again.
    const MgrNetwork* network = MgrNetwork::ExistingInstance();
    // The server's copy wins over the device's: with both at hand the line says "the server", and
    // "new" is left for when neither exists.
    const char* source = network != nullptr && network->serverCopyTaken()
                             ? "the server"
                             : (deviceHadWorld ? "the device" : "new");
    World& world = *World::Instance();
    world.InitializeData();
    report(std::string("world from ") + source + ": " + StateText(world));

    // The three calls follow one another without a wait, so the world reference stays good and the
    // report below shows the day and its night as one step.
    world.IncreaseSurvialDay();
    world.CheckResourceBeforeNextDay();
    MgrTime::Instance()->CheckNextDay();
    report("one day on: " + StateText(world) + "; " + NightText(world));

    world.SaveData();
    if (UserGameDataStore::_IsSaveReady()) {
        platform::Task<UploadOutcome> upload = UserGameDataStore::Instance()->_FlushToServerAsRegular();
        const UploadOutcome outcome = co_await upload;
        report(UploadText(outcome));
    } else {
        // The token was read before the sync, so a player with a token whose sync failed gets the
        // auto-save reason, not the offline one.
        report(online ? "upload skipped: auto-save is off" : "upload skipped: offline");
    }
    if (ServerEventLogger* logger = ServerEventLogger::ExistingInstance()) {
        platform::Task<void> flush = logger->FlushAllAsync();
        co_await flush;
    }
    // Looked up again after the flush; a missing logger is reported as 0 events.
    const ServerEventLogger* logger = ServerEventLogger::ExistingInstance();
    report("event log: " + std::to_string(logger != nullptr ? logger->QueuedCount() : 0) +
           " events left after the flush");

    // The engine's loop raises the quit at the end of this frame; World's and the save store's quit
    // handlers run then.
    platform::Engine::Current().application().Quit();
    report("quit");
}
