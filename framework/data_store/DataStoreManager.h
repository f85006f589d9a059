#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ManagerRef.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/Outcome.h"
#include "framework/base/SingletonMB.h"
#include "framework/data_store/DataResponseDto.h"
#include "framework/data_store/DataStoreDiagnostics.h"
#include "framework/data_store/DataStoreNative.h"
#include "framework/data_store/IDataStoreImpl.h"
#include "framework/data_store/ISerializer.h"
#include "framework/data_store/PendingOp.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "platform/time/FrameTime.h"

namespace OrvaneLib {

// The data store: per key, the live value in a memory cache, the last serialised bytes (the snapshot)
// and a file written by the backend on a worker. A save serialises and updates memory on the caller's
// thread and starts the file work without waiting: directly, or through a fixed 200 ms window whose
// first save is written at once and whose newest pending bytes are written when it ends. Keys paired
// with an endpoint in the settings carry their save time ("client_saved_at") and have a copy on the game
// API server: it is posted after writes that ask for it and every 5 minutes of unscaled time, posted
// blocking after a blocking write of every snapshot when the app goes to the background, and brought
// together with the device's copy by the load from the server. Everything here runs on the main thread;
// the file work runs on workers.
class DataStoreManager : public SingletonMB<DataStoreManager>, public IDataStoreManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.DataStoreManager";

    // The "data_version" of every post of a document.
    static constexpr std::int32_t FIXED_DATA_VERSION = 0;
    // An older record of the local save time, read by the load from the server.
    static constexpr std::string_view LOCAL_SAVED_AT_KEY = "__local_saved_at__";
    static constexpr std::string_view LOCAL_DATA_SUB_FOLDER = "save";
    static constexpr std::string_view CLIENT_SAVED_AT_FIELD = "client_saved_at";
    static constexpr std::int64_t DEBOUNCE_MS = 200;
    static constexpr std::chrono::minutes PERIODIC_FLUSH_INTERVAL{5};
    // How long after the start the stored documents of summarised keys are described.
    static constexpr std::int64_t kDiagDumpDelayMs = 500;
    // The limit of each blocking post when the app goes to the background.
    static constexpr std::int32_t BACKGROUND_POST_TIMEOUT_MS = 3000;
    // How often, and how far apart in unscaled time, the start looks for the system manager to hear of
    // the app going to the background.
    static constexpr std::int32_t kBackgroundSubscribeAttempts = 100;
    static constexpr std::int64_t kBackgroundSubscribeRetryMs = 100;
    // The built-in template of the notice that a post's reply brings up when the server's copy was
    // changed elsewhere. The store knows it only by this path; the UI manager's start registers it.
    static constexpr std::string_view kServerDataChangeNoticePath =
        "Prefab/Popup/PopupServerDataChangeNotice";

    using DataResponseDto = OrvaneLib::DataResponseDto;

    // Sets the store up: the server's address, the backend on a new child object "DataStore" (a test may
    // name its own backend type), the backend's folder "save", the serialiser and the keys that have a
    // server copy. Fails when the backend's folder cannot be made, and when the store is set up already.
    template <class Backend = DataStoreNative>
    platform::Task<Outcome<>> InitAsync(const OrvaneLibSettings& settings) {
        if (_impl.get() != nullptr) {
            return platform::Task<Outcome<>>::FromResult(
                Failure{FailureKind::InvalidOperation, "the data store is set up already", ""});
        }
        platform::GameObject& child = platform::GameObject::Create("DataStore", &gameObject());
        _impl.Set(child.AddComponent<Backend>());
        const auto endpoints = settings.DataStoreEndpoints();
        return _InitBackendAsync(settings.OrvaneServerUrlLive,
                                 std::vector<DataStoreEndpointPair>(endpoints.begin(), endpoints.end()));
    }

    platform::Task<void> DeleteAllAsync(bool clearCache) override;
    void RegisterDiagSummary(std::string key,
                             std::function<std::string(std::span<const std::uint8_t>)> summarize) override;
    void RegisterPayloadEnricher(std::string key, PayloadEnricher enricher) override;

    bool isInitialized() const { return _isInitialized; }
    // The endpoint path of a key that has a server copy.
    std::optional<std::string> ServerEndpoint(std::string_view key) const;
    // Raised on the main thread for each queued post of a key, with the snapshot it sends (which may be
    // newer than the write that asked for it), also when there is no network manager to take it: after
    // an immediate save with `saveToServer`, after a debounced flush for each key whose newest pending
    // save asked for it (whether or not the write succeeded), and by the periodic flush.
    platform::Event<const std::string&, const DataBytes&>& OnPostRequested() { return _postRequested; }

protected:
    void SaveDocument(std::string_view key, std::any value, DocumentCodec codec, bool immediately,
                      bool saveToServer) override;
    Outcome<std::optional<std::any>> LoadDocument(std::string_view key, DocumentCodec codec) override;
    platform::Task<Outcome<>> LoadDocumentFromServer(std::string urlEndpoint, DocumentCodec codec,
                                                     ErasedDataUpdateCallback callback,
                                                     bool forceUseServerData,
                                                     std::optional<std::string> localSaveKey) override;
    void OnApplicationQuit() override;

private:
    using Self = platform::Ref<DataStoreManager>;
    struct ServerFetch;
    struct LoadRequest;

    platform::Task<Outcome<>> _InitBackendAsync(std::string orvaneServerUrl,
                                                std::vector<DataStoreEndpointPair> endpoints);
    // Stamps the serialised text with the save time when the key has a server copy.
    void _Stamp(std::string_view key, std::string& text) const;
    static platform::Task<void> _ImmediateSaveAsync(Self self, std::string key, DataSnapshot snapshot,
                                                    bool saveToServer);
    // The write of one snapshot or pending operation, with its diagnostics and a warning when it fails.
    static platform::Task<Outcome<>> _WriteLogged(Self self, std::string key, PendingOp op);
    // The warning of a write that failed: the key and the failure, never the document.
    static void _WarnWriteFailed(std::string_view key, const Failure& failure);
    // Awaits the backend's flush and drops its failure; false once the store is gone.
    static platform::Task<bool> _FlushBackendAsync(Self self);
    void _StartDebounce();
    static platform::Task<void> _ProcessDebounceAsync(Self self);
    static platform::Task<void> _FlushLocalAsync(Self self);
    static platform::Task<void> _DumpDiagOnInitAsync(Self self);
    // Waits on the clock; false when the token ended the wait first.
    static platform::Task<bool> _WaitAsync(std::int64_t milliseconds, platform::ClockKind clock,
                                           platform::CancellationToken token);
    double NowMs() const;
    // Renames the key's file aside after it failed to read, so that no later save replaces it, and logs
    // an error naming the kept file.
    static void _SetAsideUnreadable(IDataStoreImpl& impl, std::string_view key, const Failure& failure);

    // The server half.
    // The key's post body as JSON text: the four members of DataSaveRequestBody, then the enricher's.
    std::string _BuildPostBody(const std::string& key, std::string payloadData,
                               std::int32_t forceUpdate) const;
    // The address of an endpoint: the server's base address, "/" and the endpoint; nothing when that is
    // not an address on the game API server's own host.
    std::optional<std::string> _EndpointUrl(std::string_view endpoint) const;
    void _PostToServerSingle(const std::string& key);
    void _PostAllToServer();
    static platform::Task<void> _FlushAllAsync(Self self);
    static platform::Task<void> _PeriodicFlushAsync(Self self);
    void _SubscribeOnBackground();
    static platform::Task<void> _SubscribeOnBackgroundDeferred(Self self);
    bool _TrySubscribeOnBackground();
    void _OnBackgroundSync();
    // Writes every snapshot of since the last wipe, pending saves folded in, before returning; gives what
    // it wrote.
    DataSnapshots _WriteAllSnapshotsBlocking();
    static platform::Task<Outcome<>> _LoadFromServerAsync(Self self, LoadRequest request);
    static platform::Task<ServerFetch> _FetchServerCopyAsync(std::optional<std::string> url);
    static platform::Task<Outcome<>> _PostAndWaitAsync(std::string url, std::string body);
    // The device's save time of the key: from its snapshot, its file, the store's old record, or the old
    // preference (which is removed once it has given one).
    std::optional<platform::DateTime> _GetLocalSavedAt(std::string_view key);
    std::optional<platform::DateTime> _ReadStampFromFile(std::string_view key);

    std::string _orvaneServerUrl;
    ManagerRef<IDataStoreImpl> _impl;
    std::unique_ptr<ISerializer> _serializer;
    // Guards the maps, the revision counter and the debounce state; held only for short steps, never
    // across a wait or a file operation.
    mutable std::mutex _lock;
    std::map<std::string, std::any, std::less<>> _datas;
    DataSnapshots _snapshots;
    std::map<std::string, PendingOp, std::less<>> _pending;
    std::map<std::string, std::string, std::less<>> _serverEndpointByKey;
    std::map<std::string, PayloadEnricher, std::less<>> _payloadEnrichers;
    DataStoreDiagnostics _diagnostics;
    // The revision of the newest save; every save draws the next one.
    WriteRevision _lastRevision = 0;
    // The newest revision of before the last wipe: none of them is written again.
    WriteRevision _wipedThrough = 0;
    // The quit has written every snapshot: later saves, from quit hooks that run after the store's, are
    // written at once, as nothing will flush a debounce window any more.
    bool _quitWritten = false;
    double _deadlineMs = -1;
    bool _pumpRunning = false;
    bool _flushAllInProgress = false;
    bool _isInitialized = false;
    platform::Event<const std::string&, const DataBytes&> _postRequested;
    platform::Subscription _backgroundSubscription;
};

}  // namespace OrvaneLib
