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
#include "framework/SingletonMB.h"
#include "framework/data_store/DataStoreDiagnostics.h"
#include "framework/data_store/DataStoreNative.h"
#include "framework/data_store/IDataStoreImpl.h"
#include "framework/data_store/ISerializer.h"
#include "framework/data_store/PendingOp.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Task.h"

namespace OrvaneLib {

// The data store: per key, the live value in a memory cache, the last serialised bytes (the snapshot)
// and a file written by the backend on a worker. A save serialises and updates memory on the caller's
// thread and starts the file work without waiting: directly, or through a fixed 200 ms window whose
// first save is written at once and whose newest pending bytes are written when it ends. Keys paired
// with an endpoint in the settings carry their save time ("client_saved_at") and are the ones posted
// to the server after writes that ask for it. Everything here runs on the main thread; the file work
// runs on workers.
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

    bool isInitialized() const { return _isInitialized; }
    // The endpoint path of a key that has a server copy.
    std::optional<std::string> ServerEndpoint(std::string_view key) const;
    // Raised on the main thread for each key with a server copy whose write asked for a post, with the
    // key's snapshot of that moment (which may be newer than the write): after an immediate save with
    // `saveToServer`, and after a debounced flush for each key whose newest pending save asked for it,
    // whether or not the write succeeded. The server side sends it from here.
    platform::Event<const std::string&, const DataBytes&>& OnPostRequested() { return _postRequested; }

protected:
    void SaveDocument(std::string_view key, std::any value, DocumentCodec codec, bool immediately,
                      bool saveToServer) override;
    Outcome<std::optional<std::any>> LoadDocument(std::string_view key, DocumentCodec codec) override;

private:
    using Self = platform::Ref<DataStoreManager>;

    platform::Task<Outcome<>> _InitBackendAsync(std::string orvaneServerUrl,
                                                std::vector<DataStoreEndpointPair> endpoints);
    // Stamps the serialised text with the save time when the key has a server copy.
    void _Stamp(std::string_view key, std::string& text) const;
    static platform::Task<void> _ImmediateSaveAsync(Self self, std::string key, DataSnapshot snapshot,
                                                    bool saveToServer);
    // The write of one snapshot or pending operation, with its diagnostics and a warning when it fails.
    static platform::Task<Outcome<>> _WriteLogged(Self self, std::string key, PendingOp op);
    // Awaits the backend's flush and drops its failure; false once the store is gone.
    static platform::Task<bool> _FlushBackendAsync(Self self);
    void _StartDebounce();
    static platform::Task<void> _ProcessDebounceAsync(Self self);
    static platform::Task<void> _FlushLocalAsync(Self self);
    static platform::Task<void> _DumpDiagOnInitAsync(Self self);
    void _PostToServerSingle(const std::string& key);
    double NowMs() const;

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
    DataStoreDiagnostics _diagnostics;
    // The revision of the newest save; every save draws the next one.
    WriteRevision _lastRevision = 0;
    double _deadlineMs = -1;
    bool _pumpRunning = false;
    bool _isInitialized = false;
    platform::Event<const std::string&, const DataBytes&> _postRequested;
};

}  // namespace OrvaneLib
