#include "game_state/save/UserGameDataStore.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework/base/ComponentSingleton.h"
#include "framework/data_store/ClientSavedAt.h"
#include "framework/interfaces/IAccountManager.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "framework/interfaces/INetworkManager.h"
#include "framework/network/AwaitReply.h"
#include "framework/network/NetworkModel.h"
#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"

namespace {

using GameData::UserGameData;
using OrvaneLib::Managers;
// The document the data store keeps: JSON null reads as none.
using StoredRecord = std::optional<UserGameData>;

constexpr std::string_view kTag = "[UserGameDataStore] ";
// Keys of the older per-section saves; any of the first two means there is something to convert.
constexpr std::string_view kLegacyWorldKey = "jsonString";
constexpr std::string_view kLegacyMapKey = "jsonString_Map";
// Every text of the older per-section saves, deleted once their record is written.
constexpr std::array<std::string_view, 8> kLegacyKeys = {
    kLegacyWorldKey,       "jsonString_InAppPurchase", kLegacyMapKey,     "jsonString_Mission",
    "jsonString_Tutorial", "jsonString_Friend",        "jsonString_Book", "jsonString_Dispatch"};

platform::Preferences& Prefs() {
    return platform::Engine::Current().preferences();
}

// World exists and has not loaded yet: nothing may be written over the stored save before it has.
bool WorldNotReady() {
    const World* world = World::ExistingInstance();
    return world != nullptr && !world->IsInitialized();
}

// World's save gate is closed for a wipe: nothing reaches the device or the server again in this run, not
// even the quit's section saves and beacon, so the wiped device starts as a new one.
bool WipeUnderWay() {
    const World* world = World::ExistingInstance();
    return world != nullptr && world->bInitSaveData;
}

// How a text of the preferences era reads.
struct RecordText {
    StoredRecord record;
    bool readable = true;
};

RecordText ReadRecordText(std::string_view text) {
    const std::optional<platform::Json> json = platform::JsonParse(text);
    if (!json) {
        return {std::nullopt, false};
    }
    if (json->is_null()) {
        return {};
    }
    StoredRecord record = platform::JsonDecode<UserGameData>(*json);
    return {record, record.has_value()};
}

// Moves a preference copy that does not read to "<key>.corrupt-<n>", so the new game's save cannot
// replace it.
void SetPreferenceAside(platform::Preferences& preferences, std::string_view key) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = std::string(key) + ".corrupt-" + std::to_string(n);
        if (!preferences.HasKey(aside)) {
            break;
        }
    }
    preferences.SetString(aside, preferences.GetString(key));
    preferences.DeleteKey(key);
    preferences.Save();
    platform::Log::Error(std::string(kTag) +
                         "the saved game in the preferences does not read; it is kept as " + aside);
}

// The record as compact JSON text with the upload's stamp, the UTC time now, as its last member.
std::string UploadText(const UserGameData& record) {
    std::string text = platform::JsonEncodeText(record);
    OrvaneLib::ClientSavedAt::AddToCompactObject(text, platform::Time::UtcNow());
    return text;
}

}  // namespace

UserGameDataStore* UserGameDataStore::Instance() {
    if (!OrvaneLib::detail::SingletonsAvailable()) {
        return nullptr;
    }
    if (UserGameDataStore* live = _instance.get()) {
        return live;
    }
    platform::GameObject& object = platform::GameObject::Create(std::string(kObjectName));
    platform::Object::DontDestroyOnLoad(object);
    return &object.AddComponent<UserGameDataStore>();
}

void UserGameDataStore::Awake() {
    if (UserGameDataStore* live = _instance.get(); live != nullptr && live != this) {
        platform::Object::Destroy(gameObject());
        return;
    }
    _instance = Self(this);
    platform::Object::DontDestroyOnLoad(gameObject());
}

void UserGameDataStore::OnEnable() {
    _StartPeriodicFlush();
}

void UserGameDataStore::OnDisable() {
    _StopPeriodicFlush();
}

void UserGameDataStore::OnDestroy() {
    _StopPeriodicFlush();
    if (_instance.get() == this) {
        _instance = Self();
    }
}

void UserGameDataStore::OnApplicationPause(bool paused) {
    if (paused) {
        const platform::Task<UploadOutcome> beacon = _FlushToServerAsBeaconIfDirty();
    }
}

void UserGameDataStore::OnApplicationQuit() {
    // No frame follows the quit, so a queued upload would never leave: the beacon goes out blocking.
    OrvaneLib::INetworkManager* network = Managers::Network();
    if (!_isDirty || WipeUnderWay() || !_IsSaveReady() || network == nullptr) {
        return;
    }
    const std::optional<UserGameData> record = DataConverter::CreateUserGameData();
    if (!record) {
        return;
    }
    const SaveUserDataRequest body{UploadText(*record), "beacon", 1};
    if (network->PostSyncBlocking(network->BaseUrl() + std::string(kUploadPath), body,
                                  kQuitBeaconTimeoutMs)) {
        _isDirty = false;
    }
}

void UserGameDataStore::EnsureCurrent() {
    if (Current || WorldNotReady()) {
        return;
    }
    Current = DataConverter::CreateUserGameData().value_or(UserGameData{});
}

void UserGameDataStore::SaveLocalNow() {
    if (WorldNotReady() || WipeUnderWay()) {
        return;
    }
    if (!Current) {
        EnsureCurrent();
    }
    try {
        if (OrvaneLib::IDataStoreManager* dataStore = Managers::DataStore()) {
            dataStore->Save(KEY_USER_GAME_DATA, Current, true, false);
            return;
        }
        platform::Preferences& preferences = Prefs();
        preferences.SetString(KEY_USER_GAME_DATA, platform::JsonEncodeText(Current));
        preferences.Save();
    } catch (const std::exception&) {
        // The next section save writes the whole record again.
    }
}

void UserGameDataStore::MarkDirty(std::string_view /*cursorKey*/) {
    _isDirty = true;
    ++_changeSeq;
}

void UserGameDataStore::SetCurrent(std::optional<UserGameData> data) {
    Current = std::move(data);
}

bool UserGameDataStore::LoadLocal() {
    try {
        if (OrvaneLib::IDataStoreManager* dataStore = Managers::DataStore()) {
            // A stored file that does not read is put aside by the data store itself.
            const OrvaneLib::Outcome<StoredRecord> stored =
                dataStore->LoadFromLocal<StoredRecord>(KEY_USER_GAME_DATA, std::nullopt);
            if (stored && stored.value()) {
                Current = stored.value();
                return true;
            }
        }
        platform::Preferences& preferences = Prefs();
        const std::string text = preferences.GetString(KEY_USER_GAME_DATA);
        if (text.empty()) {
            return false;
        }
        RecordText read = ReadRecordText(text);
        if (!read.readable) {
            SetPreferenceAside(preferences, KEY_USER_GAME_DATA);
            return false;
        }
        if (!read.record) {
            return false;
        }
        Current = std::move(read.record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool UserGameDataStore::ApplyLegacySaves() {
    World* world = World::Instance();
    MgrData* data = MgrData::Instance();
    MgrMission* missions = MgrMission::Instance();
    MgrTutorial* tutorial = MgrTutorial::Instance();
    if (world == nullptr || data == nullptr || missions == nullptr || tutorial == nullptr) {
        return false;
    }
    // A reader whose owner's gate is still closed reads nothing, and the texts would then be deleted
    // unread: the migration waits for a start-up in which every owner is open.
    if (!world->bStart || !data->bStart || !missions->bStart || !tutorial->bStart) {
        return false;
    }
    // Every text is read and checked before any owner changes, so one that fails leaves them all as
    // they were. The achievements start at level 0 before the mission text is applied over them.
    const std::vector<std::optional<LegacyApply>> steps = {
        world->PrepareData_Legacy(),
        data->PrepareData_InAppPurchase_Legacy(),
        data->PrepareData_Map_Legacy(),
        data->PrepareData_Friend_Legacy(),
        data->PrepareData_Book_Legacy(),
        data->PrepareData_Dispatch_Legacy(),
        LegacyApply([missions] { missions->InitMissionInfo(); }),
        missions->PrepareData_Mission_Legacy(),
        tutorial->PrepareData_Tutorial_Legacy(),
    };
    if (!std::all_of(steps.begin(), steps.end(), [](const auto& step) { return step.has_value(); })) {
        return false;
    }
    for (const std::optional<LegacyApply>& step : steps) {
        RunLegacy(step);
    }
    return true;
}

bool UserGameDataStore::TryMigrateFromLegacy() {
    platform::Preferences& preferences = Prefs();
    if (OrvaneLib::IDataStoreManager* dataStore = Managers::DataStore()) {
        const OrvaneLib::Outcome<StoredRecord> stored =
            dataStore->LoadFromLocal<StoredRecord>(KEY_USER_GAME_DATA, std::nullopt);
        if (stored && stored.value()) {
            return false;
        }
        if (preferences.HasKey(KEY_USER_GAME_DATA)) {
            const std::string text = preferences.GetString(KEY_USER_GAME_DATA);
            if (!text.empty()) {
                RecordText read = ReadRecordText(text);
                if (!read.readable) {
                    // Kept where it is: nothing has been moved, and the load goes on without it.
                    return false;
                }
                if (read.record) {
                    Current = std::move(read.record);
                    dataStore->Save(KEY_USER_GAME_DATA, Current, true, false);
                }
            }
            preferences.DeleteKey(KEY_USER_GAME_DATA);
            preferences.DeleteKey(kLegacyLocalSavedAtKey);
            preferences.Save();
            return false;
        }
    } else if (preferences.HasKey(KEY_USER_GAME_DATA)) {
        return false;
    }
    if (preferences.GetInt(KEY_MIGRATION_DONE, 0) == 1) {
        return false;
    }
    if (!preferences.HasKey(kLegacyWorldKey) && !preferences.HasKey(kLegacyMapKey)) {
        preferences.SetInt(KEY_MIGRATION_DONE, 1);
        preferences.Save();
        return false;
    }
    if (!ApplyLegacySaves()) {
        platform::Log::Warning(std::string(kTag) + "an older per-section save does not read; it is kept");
        return false;
    }
    std::optional<UserGameData> record = DataConverter::CreateUserGameData();
    if (!record) {
        return false;
    }
    Current = std::move(record);
    if (OrvaneLib::IDataStoreManager* dataStore = Managers::DataStore()) {
        dataStore->Save(KEY_USER_GAME_DATA, Current, true, false);
    } else {
        preferences.SetString(KEY_USER_GAME_DATA, platform::JsonEncodeText(Current));
        if (!preferences.Save()) {
            return false;
        }
    }
    // Only once the record is written: a migration cut short finds the older texts again next time.
    for (const std::string_view key : kLegacyKeys) {
        preferences.DeleteKey(key);
    }
    preferences.SetInt(KEY_MIGRATION_DONE, 1);
    preferences.Save();
    return true;
}

bool UserGameDataStore::_IsSaveReady() {
    const MgrNetwork* network = MgrNetwork::ExistingInstance();
    const OrvaneLib::IAccountManager* account = Managers::Account();
    return network != nullptr && network->IsAutoSaveReady() && account != nullptr &&
           account->HasBearerToken();
}

platform::Task<UserGameDataStore::UploadOutcome> UserGameDataStore::_FlushToServerAsRegular() {
    if (_uploadInFlight || !_IsSaveReady()) {
        return platform::Task<UploadOutcome>::FromResult(UploadOutcome::NotSent);
    }
    return _SendToServerInternal(Self(this), false);
}

platform::Task<UserGameDataStore::UploadOutcome> UserGameDataStore::_FlushToServerAsBeaconIfDirty() {
    if (!_isDirty || _uploadInFlight || !_IsSaveReady()) {
        return platform::Task<UploadOutcome>::FromResult(UploadOutcome::NotSent);
    }
    return _SendToServerInternal(Self(this), true);
}

platform::Task<UserGameDataStore::UploadOutcome> UserGameDataStore::_SendToServerInternal(Self self,
                                                                                          bool isBeacon) {
    OrvaneLib::INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        co_return UploadOutcome::NotSent;
    }
    const std::optional<UserGameData> record = DataConverter::CreateUserGameData();
    if (!record) {
        co_return UploadOutcome::NotSent;
    }
    const SaveUserDataRequest body{UploadText(*record), isBeacon ? "beacon" : "periodic", isBeacon ? 1 : 0};
    const std::string url = network->BaseUrl() + std::string(kUploadPath);
    const uint64_t builtAt = self->_changeSeq;
    self->_uploadInFlight = true;
    std::optional<OrvaneLib::NetworkModel::BaseResponseDto> reply;
    try {
        platform::Task<std::optional<OrvaneLib::NetworkModel::BaseResponseDto>> sent =
            OrvaneLib::AwaitReplyAsync<OrvaneLib::NetworkModel::BaseResponseDto>(
                [network, url,
                 body](OrvaneLib::ReplyCallback<OrvaneLib::NetworkModel::BaseResponseDto> callback) {
                    network->Post<OrvaneLib::NetworkModel::BaseResponseDto>(url, body, std::move(callback));
                },
                self->destroyCancellationToken());
        reply = co_await sent;
    } catch (const std::exception&) {
        // Not queued, or the store went first: the record stays dirty.
    }
    UserGameDataStore* store = self.get();
    if (store == nullptr) {
        co_return UploadOutcome::Failed;
    }
    store->_uploadInFlight = false;
    if (!reply || reply->Status != OrvaneLib::NetworkModel::kSuccessStatus) {
        co_return UploadOutcome::Failed;
    }
    if (store->_changeSeq == builtAt) {
        store->_isDirty = false;
    }
    co_return UploadOutcome::Accepted;
}

void UserGameDataStore::_StartPeriodicFlush() {
    _StopPeriodicFlush();
    _periodicCts.emplace(platform::CancellationSource::CreateLinked({destroyCancellationToken()}));
    const platform::Task<void> loop = _PeriodicFlushLoopAsync(Self(this), _periodicCts->Token());
}

void UserGameDataStore::_StopPeriodicFlush() {
    if (_periodicCts) {
        _periodicCts->Cancel();
        _periodicCts.reset();
    }
}

platform::Task<void> UserGameDataStore::_PeriodicFlushLoopAsync(Self self,
                                                                platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            platform::WaitAwaiter wait =
                platform::Delay(PERIODIC_FLUSH_INTERVAL_MS, platform::ClockKind::Realtime, token);
            co_await wait;
            UserGameDataStore* store = self.get();
            if (token.IsCancellationRequested() || store == nullptr) {
                co_return;
            }
            if (store->_isDirty && _IsSaveReady()) {
                // Not waited for: the next check keeps its own beat.
                const platform::Task<UploadOutcome> flush = store->_FlushToServerAsRegular();
            }
        }
    } catch (const std::exception&) {
        // Cancelled, or anything else: the loop ends quietly.
    }
}

void UserGameDataStore::HandToServer(std::string cursorKey, std::any section) {
    MgrNetwork* network = MgrNetwork::ExistingInstance();
    if (network != nullptr && network->IsAutoSaveReady() && !WipeUnderWay()) {
        network->SaveToServerAuto(std::move(cursorKey), std::move(section));
    }
}
