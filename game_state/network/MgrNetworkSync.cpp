/*
 * Moves the player's save between the device and the server, in a login sync, a manual save and a
 * manual load. Both loads go through LoadUserDataAsync, where the data store calls back a resolver
 * that picks the copy to keep and returns the record, or none. The login sync has to succeed
 * first: it sets _isAutoSaveReady, without which a manual save ends as a failure. Each path also
 * refreshes _dataSnapshot, the baseline against which _GetChangedCursors finds changed sections.
 * Coroutines hold the network object through a Self reference and look it up again after waiting,
 * because it can be destroyed meanwhile.
 */
#include <exception>
#include <memory>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/screens/IPanelSetting.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"

namespace {

using GameData::UserGameData;
using OrvaneLib::Failure;
using OrvaneLib::FailureKind;
using OrvaneLib::Outcome;
using Record = std::optional<UserGameData>;

// The Korean text of these four is itself the localisation term handed to Translate, so rewording
// one here changes the lookup key as well as the words.
constexpr const char* kSaveDoneTerm = "저장 완료";
constexpr const char* kSaveFailedTerm = "저장 실패 안내";
constexpr const char* kLoadDoneTerm = "불러오기 성공! 게임을 재실행합니다.";
constexpr const char* kLoadFailedTerm = "불러오기를 실패했습니다. 고객센터에 문의해 주세요.";
// Written through Prefs2, while kCheckDailyKey goes to the engine's own preferences; renaming
// either would leave the value already stored under the old name unread.
constexpr std::string_view kSaveDataFlag = "bSaveData";
constexpr std::string_view kCheckDailyKey = "CheckDaily";
constexpr std::string_view kStartScene = "StartScene";

void ShowMiddleToast(const char* term) {
    // Without a running GameManager the toast is dropped, so the save and load endings can call
    // this at any time.
    if (GameManager* manager = GameManager::ExistingInstance()) {
        manager->MiddleToast(platform::Localization::Current().Translate(term), false);
    }
}

// The device's save into Current; true when there was one holding a world section.
bool LoadDeviceWorld(UserGameDataStore& store) {
    return store.LoadLocal() && store.Current && store.Current->worldData;
}

using Resolver = OrvaneLib::IDataStoreManager::DataUpdateCallback<UserGameData>;

// The save's load from the server through the data store, with the resolver; a failure when there is no
// data store or the load fails.
platform::Task<Outcome<>> LoadUserDataAsync(Resolver resolver) {
    OrvaneLib::IDataStoreManager* dataStore = OrvaneLib::Managers::DataStore();
    // A missing data store and a thrown exception both come back as a Failure, so callers have one
    // kind of result to check. SyncAsync relies on this: an exception escaping here would skip the
    // line that clears _isLoadingServerData, and later syncs would wait on it.
    if (dataStore == nullptr) {
        co_return Failure{FailureKind::InvalidOperation, "there is no data store to load the save through",
                          ""};
    }
    try {
        platform::Task<Outcome<>> load = dataStore->LoadFromServerAsync<UserGameData>(
            std::string(MgrNetwork::kUserDataEndpoint), std::move(resolver), false,
            std::string(UserGameDataStore::KEY_USER_GAME_DATA));
        Outcome<> loaded = co_await load;
        co_return loaded;
    } catch (const std::exception& error) {
        co_return Failure{FailureKind::InvalidOperation, "the save's load from the server failed",
                          error.what()};
    }
}

// Sections are compared by their JSON text, so a section type needs an encoder but no equality
// operator. An absent section gives no text, which differs from the text of a section that is
// present but empty.
template <class Section>
std::optional<std::string> SectionText(const std::optional<Section>& value) {
    if (!value) {
        return std::nullopt;
    }
    return platform::JsonEncodeText(*value);
}

}  // namespace

// ---- login sync ------------------------------------------------------------------------------------------

platform::Task<Outcome<>> MgrNetwork::LoadServerDataAsync() {
    // Three cases: a sync that has already succeeded is answered at once, a running one is joined,
    // and otherwise a new one starts. The flag goes up before the coroutine is created, so a
    // second caller arriving during the load joins it instead of starting another.
    if (_isAutoSaveReady) {
        return platform::Task<Outcome<>>::FromResult(Outcome<>{});
    }
    if (_isLoadingServerData) {
        return WaitForRunningSync(Self(this));
    }
    _isLoadingServerData = true;
    return _LoadServerDataThenEnableAutoSave();
}

platform::Task<Outcome<>> MgrNetwork::WaitForRunningSync(Self self) {
    try {
        // The predicate tests alive() before reading the flag, since it may be polled after the
        // network object is gone.
        platform::WaitAwaiter ended =
            platform::WaitUntil([self] { return !self.alive() || !self->_isLoadingServerData; },
                                self->destroyCancellationToken());
        co_await ended;
    } catch (const platform::OperationCanceledException&) {
        // The network object went away with its sync.
    }
    // Success here means only that the running sync has ended. Whether it worked is told by
    // _isAutoSaveReady, which a failed sync leaves false.
    co_return Outcome<>{};
}

void MgrNetwork::OnLoginSuccess() {
    if (_isDataInitialized && !_isAutoSaveReady) {
        _EnableAutoSave();
    }
}

void MgrNetwork::_EnableAutoSave() {
    if (_isAutoSaveReady || _isLoadingServerData) {
        return;
    }
    _isLoadingServerData = true;
    // The outcome is not read here; after a failure _isAutoSaveReady stays false and a later call
    // can try again.
    const platform::Task<Outcome<>> sync = _LoadServerDataThenEnableAutoSave();
}

platform::Task<Outcome<>> MgrNetwork::_LoadServerDataThenEnableAutoSave() {
    return SyncAsync(Self(this));
}

// Expects the caller to have raised _isLoadingServerData, and lowers it once the load has ended,
// whether it worked or not.
platform::Task<Outcome<>> MgrNetwork::SyncAsync(Self self) {
    // Filled by the resolver, which runs inside the data store's load.
    struct Choice {
        Record record;
        bool fromServer = false;
    };
    // Shared between this coroutine and the resolver, which is moved into the data store; shared
    // ownership keeps the choice valid whichever of the two ends first.
    const auto choice = std::make_shared<Choice>();
    Resolver resolver = [choice](bool success, bool shouldUpdateFromServer, Record serverData) -> Record {
        if (shouldUpdateFromServer) {
            // A server copy without a world section is not taken. The choice then stays empty, the
            // data store gets no record, and the code after the load falls back to the device's
            // save.
            if (serverData && serverData->worldData) {
                choice->record = std::move(serverData);
                choice->fromServer = true;
            }
            return choice->record;
        }
        UserGameDataStore* store = UserGameDataStore::Instance();
        if (!success || store == nullptr || !LoadDeviceWorld(*store)) {
            return std::nullopt;
        }
        // The stored save, not the live state: nothing has loaded it yet, so the live state still holds
        // the start-up defaults.
        choice->record = store->Current;
        return choice->record;
    };
    platform::Task<Outcome<>> load = LoadUserDataAsync(std::move(resolver));
    const Outcome<> loaded = co_await load;
    // The object may have been destroyed during the await, so no member is touched before this
    // check.
    MgrNetwork* network = self.get();
    if (network == nullptr) {
        co_return Failure{FailureKind::InvalidOperation, "the network object went away during the sync", ""};
    }
    // Lowered before the failure check, so that a failed sync releases its waiters and the next
    // LoadServerDataAsync starts afresh.
    network->_isLoadingServerData = false;
    if (!loaded) {
        co_return loaded;
    }
    network->serverCopyTaken_ = choice->fromServer;
    UserGameDataStore* store = UserGameDataStore::Instance();
    if (store != nullptr) {
        // The snapshot is taken from the same record that becomes current, so later comparisons
        // report only what changed since this sync. With no record chosen, the device's save
        // serves as the baseline if there is one.
        if (choice->record) {
            store->SetCurrent(choice->record);
            network->TakeSnapshot(choice->record);
        } else if (store->LoadLocal() && store->Current) {
            network->TakeSnapshot(store->Current);
        }
    }
    network->_isAutoSaveReady = true;
    if (store != nullptr) {
        store->MarkDirty("login_sync");
    }
    if (MgrMission* missions = MgrMission::Instance()) {
        missions->InitDailyMission();
    }
    co_return Outcome<>{};
}

// ---- manual save -----------------------------------------------------------------------------------------

platform::Task<void> MgrNetwork::Vunto_SaveData() {
    // Without a bearer token this ends at once: nothing is written on the device either, and no
    // toast appears.
    if (!HasBearerToken()) {
        return platform::CompletedTask();
    }
    return ManualSaveAsync(Self(this));
}

platform::Task<void> MgrNetwork::ManualSaveAsync(Self self) {
    LobbyLoading(true);
    // The device's save is written before the checks below, so it has been attempted even when the
    // upload cannot go ahead.
    self->_SaveToLocal();
    UserGameDataStore* store = UserGameDataStore::Instance();
    if (OrvaneLib::Managers::Network() == nullptr || store == nullptr || !self->_isAutoSaveReady) {
        self->SaveDelegate_Failure();
        co_return;
    }
    UserGameDataStore::UploadOutcome outcome = UserGameDataStore::UploadOutcome::NotSent;
    try {
        // An upload already on its way was built before this save: the manual one follows it.
        const platform::Ref<UserGameDataStore> storeRef(store);
        // One deadline covers both waits below. If waiting for the earlier upload uses up 3
        // seconds, the manual upload has kManualSaveLimitSeconds less 3 left for its answer.
        const double deadline = platform::Time::time() + kManualSaveLimitSeconds;
        const auto timedOut = [deadline] { return platform::Time::time() >= deadline; };
        platform::WaitAwaiter free = platform::WaitUntil(
            [storeRef, timedOut] { return !storeRef.alive() || !storeRef->uploadInFlight() || timedOut(); },
            self->destroyCancellationToken());
        if (store->uploadInFlight()) {
            co_await free;
        }
        // The store may have gone or the time run out during the wait. In either case nothing is
        // sent, outcome stays NotSent, and the save is reported as failed.
        if (UserGameDataStore* live = storeRef.get(); live != nullptr && !timedOut()) {
            const platform::Task<UserGameDataStore::UploadOutcome> upload = live->_FlushToServerAsRegular();
            platform::WaitAwaiter answered =
                platform::WaitUntil([&upload, timedOut] { return upload.IsCompleted() || timedOut(); },
                                    self->destroyCancellationToken());
            if (!upload.IsCompleted()) {
                co_await answered;
            }
            if (upload.IsCompleted()) {
                outcome = upload.Result();
            }
        }
    } catch (const platform::OperationCanceledException&) {
        // The token belongs to the network object's destruction, so neither ending is run on it.
        co_return;
    }
    MgrNetwork* network = self.get();
    if (network == nullptr) {
        co_return;
    }
    if (outcome != UserGameDataStore::UploadOutcome::Accepted) {
        network->SaveDelegate_Failure();
        co_return;
    }
    // Logged events are flushed only after the server has accepted the save; the failure path
    // above returns before this.
    if (ServerEventLogger* logger = ServerEventLogger::ExistingInstance()) {
        logger->FlushAll();
    }
    network->SaveDelegate_Success();
}

void MgrNetwork::SaveDelegate_Success() {
    ShowMiddleToast(kSaveDoneTerm);
    Prefs2::SetBool(kSaveDataFlag, true);
    // The player has just saved, so the reminder on the settings' save entry is hidden.
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        if (platform::GameObject* reminder = badges->objHidden_Setting_Save()) {
            reminder->SetActive(false);
        }
    }
    LobbyLoading(false);
}

void MgrNetwork::SaveDelegate_Failure() {
    ShowMiddleToast(kSaveFailedTerm);
    LobbyLoading(false);
}

void MgrNetwork::SaveDelegate(const ReplyMap& reply) {
    const auto status = reply.find("status");
    // Only the exact text "success" counts; a reply with no status is handled as a failure.
    if (status != reply.end() && status->second == "success") {
        SaveDelegate_Success();
    } else {
        SaveDelegate_Failure();
    }
}

// ---- manual load -----------------------------------------------------------------------------------------

platform::Task<void> MgrNetwork::Vunto_LoadDataAsync(bool loadScene, bool toast) {
    if (!HasBearerToken()) {
        // The settings screen waits for an ending before it lets the player load again.
        LoadDelegate_Failure();
        return platform::CompletedTask();
    }
    // Each request takes a new number, which makes earlier ones stale. If one load holds 4 and the
    // player starts another, the counter becomes 5, and the reply to 4 no longer matches and
    // changes nothing in the game.
    const int32_t version = ++_loadDataRequestVersion;
    LobbyLoading(true);
    return ManualLoadAsync(Self(this), version, loadScene, toast);
}

platform::Task<void> MgrNetwork::ManualLoadAsync(Self self, int32_t version, bool loadScene, bool toast) {
    // The reference is captured by value and looked up when the data store calls back; if the
    // network object has gone, no record is returned.
    Resolver resolver = [self, version, loadScene, toast](bool /*success*/, bool shouldUpdateFromServer,
                                                          Record serverData) -> Record {
        MgrNetwork* network = self.get();
        if (network == nullptr) {
            return std::nullopt;
        }
        return network->ResolveManualLoad(version, shouldUpdateFromServer, std::move(serverData), loadScene,
                                          toast);
    };
    platform::Task<Outcome<>> load = LoadUserDataAsync(std::move(resolver));
    const Outcome<> loaded = co_await load;
    MgrNetwork* network = self.get();
    // A load that succeeded has already had its ending inside ResolveManualLoad, so only failures
    // are left to handle here.
    if (network == nullptr || loaded) {
        co_return;
    }
    platform::Log::Warning("[MgrNetwork] the manual load failed: " + loaded.failure().message);
    // A superseded request fails silently, so its toast and reset don't disturb the newer load
    // still running.
    if (version == network->_loadDataRequestVersion) {
        network->LoadDelegate_Failure();
    }
}

Record MgrNetwork::ResolveManualLoad(int32_t version, bool shouldUpdateFromServer, Record serverData,
                                     bool loadScene, bool toast) {
    if (version != _loadDataRequestVersion) {
        // A newer server copy goes back as it came. An older one would be uploaded stamped with the
        // device's save time, passing the server's stale document off as the newest: none goes back.
        return shouldUpdateFromServer ? serverData : std::nullopt;
    }
    if (shouldUpdateFromServer) {
        // Checked before anything is applied, so an incomplete server copy leaves the live state
        // and the device's save as they were.
        if (!serverData || !serverData->worldData) {
            LoadDelegate_Failure();
            return std::nullopt;
        }
        // The copy is applied, made the baseline and saved locally before the ending, because
        // LoadDelegate_Success may start the restart.
        DataLoader::ApplyUserGameData(serverData);
        TakeSnapshot(serverData);
        _SaveToLocal();
        LoadDelegate_Success(loadScene, toast);
        return serverData;
    }
    if (serverData) {
        // The device's save is at least as new: it is reloaded and goes up, and the game goes on.
        Record record = ReloadFromDevice();
        if (UserGameDataStore* store = UserGameDataStore::Instance()) {
            // Sent without waiting for the answer; the load does not depend on it.
            const platform::Task<UserGameDataStore::UploadOutcome> upload = store->_FlushToServerAsRegular();
        }
        // Neither load ending runs on this path, so the settings flag is reset here, while
        // LoadFromLocal has already closed the lobby loading display. No toast or restart follows,
        // whatever loadScene and toast say.
        if (IPanelSetting* settings = IPanelSetting::slot.get()) {
            settings->ResetLoadingFlag();
        }
        return record;
    }
    // Reached when the server has no save to offer. Either a legacy saved-at entry or a loadable
    // local save is enough, and LoadLocal is tried only when the legacy entry is empty.
    const bool savedOnDevice =
        !platform::Engine::Current()
             .preferences()
             .GetString(UserGameDataStore::kLegacyLocalSavedAtKey)
             .empty() ||
        (UserGameDataStore::Instance() != nullptr && UserGameDataStore::Instance()->LoadLocal());
    if (!savedOnDevice) {
        LoadDelegate_Failure();
        return std::nullopt;
    }
    Record record = ReloadFromDevice();
    LoadDelegate_Success(loadScene, toast);
    return record;
}

Record MgrNetwork::ReloadFromDevice() {
    // The reload comes first so that the record is built after the device's data is in place; the
    // same record then becomes the baseline and is returned to the data store.
    LoadFromLocal();
    Record record = DataConverter::CreateUserGameData();
    TakeSnapshot(record);
    return record;
}

void MgrNetwork::LoadFromLocal() {
    // The store reads the device's save before the managers load their parts. A manager that does
    // not exist is skipped, and the others still load.
    if (UserGameDataStore* store = UserGameDataStore::Instance()) {
        store->LoadLocal();
    }
    if (World* world = World::Instance()) {
        world->bLoadData = false;
        world->LoadData();
    }
    MgrData* data = MgrData::Instance();
    MgrMission* missions = MgrMission::Instance();
    if (data != nullptr) {
        data->LoadData_InAppPurchase();
        data->LoadData_Map();
    }
    if (missions != nullptr) {
        missions->InitMissionInfo();
        missions->LoadData_Mission();
    }
    if (MgrTutorial* tutorial = MgrTutorial::Instance()) {
        tutorial->LoadData_Tutorial();
    }
    if (data != nullptr) {
        data->LoadData_Friend();
        data->LoadData_Book();
        data->LoadData_Dispatch();
    }
    LobbyLoading(false);
}

void MgrNetwork::LoadDelegate_Success(bool loadScene, bool toast) {
    if (toast) {
        ShowMiddleToast(kLoadDoneTerm);
    }
    World* world = World::Instance();
    if (world != nullptr) {
        world->InitData();
    }
    // The next timer start runs the daily reset.
    platform::Engine::Current().preferences().SetInt(kCheckDailyKey, -1);
    if (MgrTime* time = MgrTime::Instance()) {
        time->InitData();
    }
    if (world != nullptr) {
        world->bStart = false;
    }
    // The restart runs as a coroutine, so this returns at once and the toast has
    // kRestartDelaySeconds on screen before the scene changes.
    if (loadScene) {
        StartCoroutine(LoadStartSceneCo());
    }
}

void MgrNetwork::LoadDelegate_Failure() {
    ShowMiddleToast(kLoadFailedTerm);
    LobbyLoading(false);
    if (IPanelSetting* settings = IPanelSetting::slot.get()) {
        settings->ResetLoadingFlag();
    }
}

platform::Routine MgrNetwork::LoadStartSceneCo() {
    co_await platform::WaitForSeconds(kRestartDelaySeconds);
    // World is looked up again after the delay, as it may have gone by then.
    if (World* world = World::Instance()) {
        world->LoadScene(std::string(kStartScene), true);
    }
}

// ---- snapshot --------------------------------------------------------------------------------------------

void MgrNetwork::TakeSnapshot(const std::optional<UserGameData>& data) {
    // No record leaves the earlier baseline standing. The keys below must match those in
    // _GetChangedCursors, or a section would be compared with nothing and reported as changed.
    if (!data) {
        return;
    }
    _SnapshotCursor("worldData", data->worldData);
    _SnapshotCursor("mapData", data->mapData);
    _SnapshotCursor("inAppPurchaseData", data->inAppPurchaseData);
    _SnapshotCursor("friendData", data->friendData);
    _SnapshotCursor("bookData", data->bookData);
    _SnapshotCursor("dispatchData", data->dispatchData);
    _SnapshotCursor("missionData", data->missionData);
    _SnapshotCursor("tutorialData", data->tutorialData);
}

template <class Section>
void MgrNetwork::_SnapshotCursor(std::string_view key, const std::optional<Section>& value) {
    _dataSnapshot[std::string(key)] = SectionText(value);
}

// Comparing also moves the baseline: a second call with the same data returns nothing. The caller
// must therefore use the result, since those sections are not reported again until they change.
MgrNetwork::ChangedCursors MgrNetwork::_GetChangedCursors(const UserGameData& current) {
    ChangedCursors changed;
    _CompareAndAdd(changed, "worldData", current.worldData);
    _CompareAndAdd(changed, "mapData", current.mapData);
    _CompareAndAdd(changed, "inAppPurchaseData", current.inAppPurchaseData);
    _CompareAndAdd(changed, "friendData", current.friendData);
    _CompareAndAdd(changed, "bookData", current.bookData);
    _CompareAndAdd(changed, "dispatchData", current.dispatchData);
    _CompareAndAdd(changed, "missionData", current.missionData);
    _CompareAndAdd(changed, "tutorialData", current.tutorialData);
    return changed;
}

template <class Section>
void MgrNetwork::_CompareAndAdd(ChangedCursors& changed, std::string_view key,
                                const std::optional<Section>& value) {
    std::optional<std::string> text = SectionText(value);
    const auto found = _dataSnapshot.find(key);
    // A key never recorded counts as changed, even for an absent section. With text A recorded and
    // B now, the section is added and B becomes the baseline; a section that has disappeared is
    // added with an empty value.
    if (found != _dataSnapshot.end() && found->second == text) {
        return;
    }
    changed[std::string(key)] = value;
    _dataSnapshot[std::string(key)] = std::move(text);
}
