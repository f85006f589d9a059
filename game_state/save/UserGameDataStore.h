#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game_state/save/UserGameData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"

// The one save record in memory, its copy on the device and its upload to the game API server. Every
// section save puts its section into Current and has the whole record written on the device at once;
// the data store keeps it under KEY_USER_GAME_DATA (the preference of that name without a data store).
// What the store hands the data store, and takes back from it, are copies: Current is never an object
// another part holds.
//
// Uploads send a record built afresh from the live state, never Current. A change only marks the record
// dirty; it goes up every PERIODIC_FLUSH_INTERVAL_MS of real time while dirty, as a beacon when the app
// is paused or quits (blocking then, for no frame follows), and when the server API asks for a regular flush.
// The record is clean again only once an upload built after the last change gets a reply whose envelope
// reports success: an error or an empty reply leaves it dirty, so the next check sends it again. One upload
// is in flight at a time. Nothing goes up before auto-save is ready or without a bearer token.
//
// A save on the device that exists but does not read is put aside (renamed, with an error in the log)
// before anything writes the key again, so a damaged save is never silently replaced by a new game.
//
// A component on its own object "[UserGameDataStore]", kept across scene loads; a second one destroys
// itself. Main thread only.
class UserGameDataStore : public platform::Behaviour {
public:
    static constexpr std::string_view kTypeName = "UserGameDataStore";
    static constexpr std::string_view kObjectName = "[UserGameDataStore]";
    static constexpr int32_t PERIODIC_FLUSH_INTERVAL_MS = 300000;
    static constexpr std::string_view KEY_USER_GAME_DATA = "__user_game_data__";
    static constexpr std::string_view KEY_MIGRATION_DONE = "__user_game_data_migrated__";
    // The data store's saved-at stamp of the preferences era, dropped with the preference copy.
    static constexpr std::string_view kLegacyLocalSavedAtKey = "__local_saved_at__";
    static constexpr std::string_view kUploadPath = "/api/user-data";
    // The limit of the blocking beacon sent when the app quits.
    static constexpr std::int32_t kQuitBeaconTimeoutMs = 3000;

    // The body of an upload: the record as compact JSON text with "client_saved_at" last, and its mode.
    struct SaveUserDataRequest {
        std::string data;
        std::string save_mode;
        int32_t force_update = 0;
    };

    // How a flush ended, for the caller that waits for it.
    enum class UploadOutcome {
        // The server's envelope reported success.
        Accepted,
        // Sent, but the reply was empty or an error; the record stays dirty.
        Failed,
        // Nothing was sent: not ready, no token, nothing to send, or an upload already in flight.
        NotSent,
    };

    // The live store; made on its own object when there is none. Null while the app is not playing.
    static UserGameDataStore* Instance();

    // The save record in memory; none until something loads or builds it.
    std::optional<GameData::UserGameData> Current;

    // Makes Current from the live state (an empty record while the live owners are not ready), unless
    // it exists or World exists and is not initialised yet.
    void EnsureCurrent();
    // Writes Current on the device now; nothing while World exists and is not initialised yet. A failed
    // write changes nothing here: the next save writes the whole record again.
    void SaveLocalNow();
    // The record changed; the key names the section and changes nothing.
    void MarkDirty(std::string_view cursorKey);
    // Current = data: no write, no dirty mark.
    void SetCurrent(std::optional<GameData::UserGameData> data);
    // Reads the save on the device into Current: true when there was a record. False, leaving Current
    // as it was, when there is none, it is null, or it does not read (then it is put aside).
    bool LoadLocal();
    // Once per start, before the first load: moves a save of the preferences era into the data store
    // and settles the migration flag. Older per-section texts are read into the live owners, the record
    // built from them becomes Current and is written at once, and only then are the texts deleted and the
    // flag set: true. A text that does not read leaves every owner and every text as it was: false.
    bool TryMigrateFromLegacy();

    // Uploads now with "periodic", dirty or not, when uploads are possible.
    platform::Task<UploadOutcome> _FlushToServerAsRegular();
    // Uploads with "beacon" when dirty and uploads are possible.
    platform::Task<UploadOutcome> _FlushToServerAsBeaconIfDirty();
    // Auto-save is ready and the account holds a bearer token.
    static bool _IsSaveReady();

    bool isDirty() const { return _isDirty; }
    bool uploadInFlight() const { return _uploadInFlight; }

    // A section save: the section replaces its slot in Current (made first when missing), the whole
    // record is written on the device at once, and, when auto-save is ready, the section goes to the
    // server API under its key. The caller checks its own start-up gate.
    template <class Section>
    static void SaveSection(std::string cursorKey, std::optional<Section> GameData::UserGameData::*slot,
                            Section section) {
        UserGameDataStore* store = Instance();
        if (store == nullptr) {
            return;
        }
        store->EnsureCurrent();
        if (store->Current) {
            (*store->Current).*slot = section;
        }
        store->SaveLocalNow();
        HandToServer(std::move(cursorKey), std::any(std::move(section)));
    }

    // The section of Current, when Current exists and holds it.
    template <class Section>
    static std::optional<Section> StoredSection(std::optional<Section> GameData::UserGameData::*slot) {
        const UserGameDataStore* store = Instance();
        if (store == nullptr || !store->Current) {
            return std::nullopt;
        }
        return (*store->Current).*slot;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    using Self = platform::Ref<UserGameDataStore>;

    // Reads every older text into its owner, all checked before any is applied: false, with nothing
    // changed, when one fails.
    static bool ApplyLegacySaves();
    // SaveToServerAuto of the server API with the section, when it exists and auto-save is ready.
    static void HandToServer(std::string cursorKey, std::any section);
    // Builds one upload from the live state and posts it; the outcome comes with the reply.
    static platform::Task<UploadOutcome> _SendToServerInternal(Self self, bool isBeacon);
    void _StartPeriodicFlush();
    void _StopPeriodicFlush();
    static platform::Task<void> _PeriodicFlushLoopAsync(Self self, platform::CancellationToken token);

    static inline Self _instance;
    bool _isDirty = false;
    // Counts the changes, so a reply knows whether its upload still holds the newest state.
    uint64_t _changeSeq = 0;
    bool _uploadInFlight = false;
    std::optional<platform::CancellationSource> _periodicCts;
};

CAMPZ_JSON_RECORD(UserGameDataStore::SaveUserDataRequest, data, save_mode, force_update)
