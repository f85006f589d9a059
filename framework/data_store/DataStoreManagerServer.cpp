// The data store's server half: posting the copies of endpoint keys, the periodic and the background
// flush, and the load from the server with its rule between the server's and the device's copies.

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <exception>
#include <utility>

#include "framework/BackgroundRunner.h"
#include "framework/Managers.h"
#include "framework/data_store/ClientSavedAt.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/network/AwaitReply.h"
#include "framework/network/NetworkManager.h"
#include "framework/requests/DataSaveRequestBody.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/HttpUrl.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

using platform::DateTime;
using platform::Task;

namespace {

// Goes into the body of each post made here, whether built plain or with an enricher's members.
constexpr std::string_view kSaveMode = "instant";

// Decimal ticks as the old records keep them, white space around allowed; nothing when the text is not
// a 64-bit integer or the ticks lie outside the date range.
std::optional<DateTime> ParseTicks(std::string_view text) {
    // Spelled out by hand so that the result does not depend on the process locale, as
    // std::isspace would.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus sign but neither a leading plus nor leading white space, so
    // both are taken off first. The text " +1200\n" thus becomes "1200" and gives 1200 ticks.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The end pointer must reach the end of the text, otherwise "1200abc" would pass as 1200. A
    // number too large for 64 bits is reported through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return DateTime::TryFromTicks(ticks, platform::DateTimeKind::Utc);
}

// Whether the server's copy should replace the device's: only a copy the server has, and then when the
// caller insists, the server changed it itself, the device's copy has no save time, or the server's save
// time is the later one.
bool ServerCopyWins(bool hasServerValue, bool forceUseServerData, bool updatedByServer,
                    std::optional<DateTime> localStamp, std::optional<DateTime> serverStamp) {
    if (!hasServerValue) {
        return false;
    }
    // Only a strictly later server time wins. With a local time of 100 ticks, a server time of 200
    // replaces the device's copy, while 100 or 50 keeps it. A server copy without a save time does
    // not beat a stamped local one unless it is forced or was changed by the server.
    return forceUseServerData || updatedByServer || !localStamp ||
           (serverStamp && serverStamp->Ticks() > localStamp->Ticks());
}

// A time missing on either side counts as different, so a load goes on to upload when the server
// has no document to compare with.
bool SameSaveTime(std::optional<DateTime> localStamp, std::optional<DateTime> serverStamp) {
    return localStamp && serverStamp && localStamp->Ticks() == serverStamp->Ticks();
}

// Takes no lock and runs no enricher, so it may be called while the store's lock is held. The
// confirmation in the load from the server relies on this.
std::string PlainPostBody(std::string data, std::int32_t forceUpdate) {
    return platform::JsonEncodeText(DataSaveRequestBody{std::move(data), std::string(kSaveMode),
                                                        DataStoreManager::FIXED_DATA_VERSION, forceUpdate});
}

Failure Unexpected(std::string_view what, const std::exception& error) {
    return Failure{FailureKind::InvalidOperation, std::string(what), error.what()};
}

}  // namespace

// How the GET of a load ended: not sent at all, or sent with its reply (nothing for the empty reply).
struct DataStoreManager::ServerFetch {
    // Also stays false when the request ended in an exception. The data update callback receives
    // this value as its first argument.
    bool issued = false;
    std::optional<DataResponseDto> reply;
};

// Bundles the arguments of one load. The coroutine takes it by value, so everything it needs stays
// in its own frame across the waits and does not depend on the caller's variables.
struct DataStoreManager::LoadRequest {
    std::string urlEndpoint;
    DocumentCodec codec;
    ErasedDataUpdateCallback callback;
    bool forceUseServerData = false;
    std::optional<std::string> localSaveKey;
};

void DataStoreManager::RegisterPayloadEnricher(std::string key, PayloadEnricher enricher) {
    // An empty key or an empty function is ignored and leaves an earlier registration in place, so
    // this call cannot be used to remove an enricher. Registering a key again replaces its
    // enricher.
    if (key.empty() || !enricher) {
        return;
    }
    const std::lock_guard lock(_lock);
    _payloadEnrichers.insert_or_assign(std::move(key), std::move(enricher));
}

// Takes the store's lock itself. The mutex is not recursive, so a caller must not hold it.
std::string DataStoreManager::_BuildPostBody(const std::string& key, std::string payloadData,
                                             std::int32_t forceUpdate) const {
    // The enricher is copied out under the lock and called after its release. It is foreign code
    // that may call back into the store, which would deadlock if the lock were still held.
    PayloadEnricher enricher;
    {
        const std::lock_guard lock(_lock);
        if (const auto found = _payloadEnrichers.find(key); found != _payloadEnrichers.end()) {
            enricher = found->second;
        }
    }
    std::optional<PayloadEntries> entries;
    if (enricher) {
        try {
            entries = enricher();
        } catch (const std::exception& error) {
            platform::Log::Warning(fmt::format(
                "[DataStoreManager] The post enricher of key \"{}\" failed: {}", key, error.what()));
        }
    }
    if (!entries || entries->empty()) {
        return PlainPostBody(std::move(payloadData), forceUpdate);
    }
    platform::Json body = platform::JsonEncode(
        DataSaveRequestBody{std::move(payloadData), std::string(kSaveMode), FIXED_DATA_VERSION, forceUpdate});
    // An ordered object keeps a member it has in its place and adds a new one at the end.
    for (PayloadEntries::value_type& entry : *entries) {
        // An entry named like one of the four standard members overwrites it. For example, an
        // entry "data_version" with the value 3 replaces the fixed 0, while an entry with a new
        // name is appended.
        body[entry.first] = std::move(entry.second);
    }
    return platform::JsonDump(body);
}

std::optional<std::string> DataStoreManager::_EndpointUrl(std::string_view endpoint) const {
    const std::optional<platform::HttpUrl> base = platform::HttpUrl::Parse(_orvaneServerUrl);
    // The slash is added unconditionally, so endpoints are expected without a leading one:
    // "game/save" becomes base plus "/game/save", but "/game/save" would give a double slash.
    std::string url = _orvaneServerUrl + "/" + std::string(endpoint);
    const std::optional<platform::HttpUrl> joined = platform::HttpUrl::Parse(url);
    // Both the base and the joined text must parse, and they must share one origin. The check is
    // made on the complete address because that is what is sent.
    if (!base || base->Refusal() || !joined || joined->origin() != base->origin()) {
        platform::Log::Warning(fmt::format(
            "[DataStoreManager] Endpoint \"{}\" does not lead to the game API server; nothing is sent",
            endpoint));
        return std::nullopt;
    }
    return url;
}

// Posts the newest snapshot of one key without waiting for the reply. A key without an endpoint,
// or without snapshot bytes, is left out before the event is raised.
void DataStoreManager::_PostToServerSingle(const std::string& key) {
    std::string endpoint;
    SharedDataBytes snapshot;
    {
        const std::lock_guard lock(_lock);
        const auto found = _snapshots.find(key);
        const auto endpointOf = _serverEndpointByKey.find(key);
        if (endpointOf == _serverEndpointByKey.end() || found == _snapshots.end() || !found->second.bytes) {
            return;
        }
        endpoint = endpointOf->second;
        // Copies the handle to the bytes, not a reference into the map. A save may replace the
        // map's entry once the lock is released, and the event and the body must still show the
        // same document.
        snapshot = found->second.bytes;
    }
    try {
        // Raised with the lock released, since a handler may save or load through the store, and
        // before the network manager is looked up, so that handlers hear of the request even when
        // there is none.
        _postRequested.Invoke(key, *snapshot);
        INetworkManager* network = Managers::Network();
        const std::optional<std::string> url = network != nullptr ? _EndpointUrl(endpoint) : std::nullopt;
        if (!url) {
            return;
        }
        std::string body = _BuildPostBody(key, std::string(TextOf(*snapshot)), 0);
        // Each reply that says the server's copy was changed elsewhere brings up its own notice in the
        // current scene (none when its template is not registered); any other reply, and the empty one,
        // changes nothing.
        network->Post(*url, std::move(body),
                      NetworkCallback::For<DataResponseDto>([](std::optional<DataResponseDto> reply) {
                          if (reply && reply->Code == NetworkManager::ResponseCode::OnChangedSeverData) {
                              platform::Object::Instantiate(kServerDataChangeNoticePath);
                          }
                      }),
                      {}, {});
    } catch (const std::exception& error) {
        platform::Log::Warning(
            fmt::format("[DataStoreManager] The post of key \"{}\" failed: {}", key, error.what()));
    }
}

void DataStoreManager::_PostAllToServer() {
    // The keys are copied first because each single post takes the lock again. Holding it over the
    // loop would deadlock on the first key.
    std::vector<std::string> keys;
    {
        const std::lock_guard lock(_lock);
        keys.reserve(_serverEndpointByKey.size());
        for (const auto& [key, endpoint] : _serverEndpointByKey) {
            keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        _PostToServerSingle(key);
    }
}

// Writes the local files first, then posts every endpoint key. A failure is logged and goes no
// further, so the periodic loop carries on with its next round.
Task<void> DataStoreManager::_FlushAllAsync(Self self) {
    DataStoreManager* store = self.get();
    if (store == nullptr) {
        co_return;
    }
    {
        const std::lock_guard lock(store->_lock);
        // A second caller returns at once and does not wait for the flush already running, so
        // completion of this task does not prove that a flush has finished.
        if (store->_flushAllInProgress) {
            co_return;
        }
        store->_flushAllInProgress = true;
    }
    try {
        Task<void> flush = _FlushLocalAsync(self);
        co_await flush;
        // The store may have been destroyed during the wait, so the reference is resolved again
        // and not reused from above.
        if (DataStoreManager* alive = self.get()) {
            alive->_PostAllToServer();
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[DataStoreManager] The periodic flush failed: ") + error.what());
    }
    // Placed after the try block so that the flag is cleared on failure too. If it stayed set,
    // each later periodic flush would return without doing anything.
    if (DataStoreManager* alive = self.get()) {
        const std::lock_guard lock(alive->_lock);
        alive->_flushAllInProgress = false;
    }
}

// The store must be alive when this starts, as the token is read from it unchecked. The first
// flush comes after one full interval of 300000 ms, and the next interval begins only when the
// flush has ended, so rounds never overlap but drift by the time each one takes.
Task<void> DataStoreManager::_PeriodicFlushAsync(Self self) {
    const platform::CancellationToken token = self->destroyCancellationToken();
    constexpr std::int64_t intervalMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(PERIODIC_FLUSH_INTERVAL).count();
    for (;;) {
        // Unscaled frame time: a paused game does not hold the flush back.
        Task<bool> wait = _WaitAsync(intervalMs, platform::ClockKind::Unscaled, token);
        const bool waited = co_await wait;
        if (!waited || !self.alive()) {
            co_return;
        }
        Task<void> flush = _FlushAllAsync(self);
        co_await flush;
    }
}

bool DataStoreManager::_TrySubscribeOnBackground() {
    ISystemManager* system = Managers::System();
    if (system == nullptr) {
        return false;
    }
    const Self self(this);
    // The handler holds a checked reference and not a bare pointer, so an event raised after the
    // store is gone does nothing. The subscription is kept in a member, as it has to outlive this
    // call.
    _backgroundSubscription = system->OnBackground().Subscribe([self] {
        if (DataStoreManager* store = self.get()) {
            store->_OnBackgroundSync();
        }
    });
    return true;
}

void DataStoreManager::_SubscribeOnBackground() {
    // One try is made on the spot. The retry loop starts only if the system manager is not there
    // yet.
    if (!_TrySubscribeOnBackground()) {
        _SubscribeOnBackgroundDeferred(Self(this)).Forget();
    }
}

Task<void> DataStoreManager::_SubscribeOnBackgroundDeferred(Self self) {
    const platform::CancellationToken token = self->destroyCancellationToken();
    // With 100 attempts spaced 100 ms apart, the search lasts about 10 seconds of unscaled time.
    // It ends early on success, on cancellation, or when the store is gone.
    for (std::int32_t attempt = 0; attempt < kBackgroundSubscribeAttempts; ++attempt) {
        DataStoreManager* store = self.get();
        if (store == nullptr || token.IsCancellationRequested() || store->_TrySubscribeOnBackground()) {
            co_return;
        }
        Task<bool> wait = _WaitAsync(kBackgroundSubscribeRetryMs, platform::ClockKind::Unscaled, token);
        const bool waited = co_await wait;
        if (!waited) {
            co_return;
        }
    }
    // Without a system manager by now the store has no background flush for the run.
}

// Runs on the caller's thread and returns after the backend's blocking write. The result holds
// what was handed to the backend, including keys whose write failed, so the background posts still
// carry the newest documents.
DataSnapshots DataStoreManager::_WriteAllSnapshotsBlocking() {
    DataSnapshots snapshots;
    std::vector<std::string> keys;
    {
        const std::lock_guard lock(_lock);
        for (const auto& [key, op] : _pending) {
            // Skips operations that are not saves and saves from before the last wipe. With a wipe
            // through revision 7, a pending save of revision 7 is dropped and one of revision 8 is
            // kept; otherwise deleted data would come back.
            if (op.Kind != OpKind::SaveToLocal || !op.Bytes || op.Revision <= _wipedThrough) {
                continue;
            }
            // The pending bytes are a save's own snapshot; a newer one is never replaced by them.
            const DataSnapshot pending{op.Bytes, op.Revision};
            const auto [at, added] = _snapshots.try_emplace(key, pending);
            // If the snapshot is at revision 9 and the pending save at 8, the snapshot stays. At
            // equal revisions both stand for the same save, so replacing it is harmless.
            if (!added && op.Revision >= at->second.revision) {
                at->second = pending;
            }
        }
        for (const auto& [key, snapshot] : _snapshots) {
            // Applies the wipe limit to the snapshots as well, as one from before the wipe may
            // still be in the map.
            if (snapshot.revision > _wipedThrough) {
                snapshots.emplace(key, snapshot);
                keys.push_back(key);
            }
        }
    }
    if (IDataStoreImpl* impl = _impl.get()) {
        try {
            // The backend gives back one failure per key, and each gets its own warning. An
            // exception is caught below because the quit and the background handler must go on.
            for (const auto& [key, failure] : impl->FlushOnBackgroundBlocking(snapshots, keys)) {
                _WarnWriteFailed(key, failure);
            }
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("[DataStoreManager] The background write failed: ") +
                                   error.what());
        }
    }
    return snapshots;
}

// Writes to the device only; nothing is posted at quit.
void DataStoreManager::OnApplicationQuit() {
    // Saves still inside their debounce window would otherwise be lost with the process.
    if (_isInitialized) {
        _WriteAllSnapshotsBlocking();
        // Set after the write, so that it covers only saves made once the snapshots have been
        // taken.
        _quitWritten = true;
    }
}

// Blocks the main thread, since the platform may suspend the process as soon as the handler
// returns. The files are written before any post, so a slow server cannot cost the device's copy.
void DataStoreManager::_OnBackgroundSync() {
    if (!_isInitialized) {
        return;
    }
    const DataSnapshots snapshots = _WriteAllSnapshotsBlocking();
    std::vector<std::pair<std::string, std::string>> endpoints;
    {
        const std::lock_guard lock(_lock);
        endpoints.assign(_serverEndpointByKey.begin(), _serverEndpointByKey.end());
    }
    INetworkManager* network = Managers::Network();
    for (const auto& [key, endpoint] : endpoints) {
        // Looks in the set just written and not in the live map, so that a key left out because of
        // a wipe is not posted either.
        const auto snapshot = snapshots.find(key);
        if (network == nullptr || snapshot == snapshots.end() || !snapshot->second.bytes) {
            continue;
        }
        const std::optional<std::string> url = _EndpointUrl(endpoint);
        if (!url) {
            continue;
        }
        // Each key has its own try block, so one failure does not stop the others. The limit
        // applies per post: four endpoint keys can hold the thread for up to about 12 seconds.
        try {
            // The reply is not read: a time-out or a refusal only moves on to the next key.
            (void)network->PostSyncBlocking(
                *url, _BuildPostBody(key, std::string(TextOf(*snapshot->second.bytes)), 0),
                BACKGROUND_POST_TIMEOUT_MS);
        } catch (const std::exception& error) {
            platform::Log::Warning(fmt::format(
                "[DataStoreManager] The background post of key \"{}\" failed: {}", key, error.what()));
        }
    }
}

std::optional<DateTime> DataStoreManager::_ReadStampFromFile(std::string_view key) {
    IDataStoreImpl* impl = _impl.get();
    if (impl == nullptr) {
        return std::nullopt;
    }
    // An unreadable file gives no save time, as a missing one does.
    const Outcome<DataBytes> bytes = BackgroundRunner::RunSync([impl, key] { return impl->Read(key); });
    if (!bytes || bytes.value().empty()) {
        return std::nullopt;
    }
    return ClientSavedAt::ExtractFromPayload(TextOf(bytes.value()));
}

// Tries the sources in order and stops at the first that gives a time. The snapshot comes first
// because it can be newer than the file. The last two sources are single records under one fixed
// name, so they give the same time whichever key is asked for.
std::optional<DateTime> DataStoreManager::_GetLocalSavedAt(std::string_view key) {
    {
        // The lock covers only the look at memory and is released before the file reads below,
        // which block.
        const std::lock_guard lock(_lock);
        if (const auto found = _snapshots.find(key); found != _snapshots.end() && found->second.bytes) {
            if (std::optional<DateTime> stamp =
                    ClientSavedAt::ExtractFromPayload(TextOf(*found->second.bytes))) {
                return stamp;
            }
        }
    }
    if (std::optional<DateTime> stamp = _ReadStampFromFile(key)) {
        return stamp;
    }
    if (IDataStoreImpl* impl = _impl.get()) {
        const Outcome<DataBytes> record =
            BackgroundRunner::RunSync([impl] { return impl->Read(LOCAL_SAVED_AT_KEY); });
        if (record) {
            if (std::optional<DateTime> stamp = ParseTicks(TextOf(record.value()))) {
                return stamp;
            }
        }
    }
    platform::Preferences& preferences = platform::Engine::Current().preferences();
    const std::string stored = preferences.GetString(LOCAL_SAVED_AT_KEY, "");
    // Text that does not parse is left in the preferences; the entry is removed only after it has
    // given a time.
    if (std::optional<DateTime> stamp = stored.empty() ? std::nullopt : ParseTicks(stored)) {
        preferences.DeleteKey(LOCAL_SAVED_AT_KEY);
        preferences.Save();
        return stamp;
    }
    return std::nullopt;
}

// Never fails towards its caller: a missing address, a missing network manager and an exception
// each give a result with no reply, which the load treats as the server being out of reach.
Task<DataStoreManager::ServerFetch> DataStoreManager::_FetchServerCopyAsync(std::optional<std::string> url) {
    INetworkManager* network = Managers::Network();
    if (!url || network == nullptr) {
        co_return ServerFetch{};
    }
    std::optional<DataResponseDto> reply;
    try {
        Task<std::optional<DataResponseDto>> request = AwaitReplyAsync<DataResponseDto>(
            [network, address = *url](ReplyCallback<DataResponseDto> onReply) {
                network->Get<DataResponseDto>(address, std::move(onReply));
            });
        reply = co_await request;
    } catch (const std::exception&) {
        co_return ServerFetch{};
    }
    co_return ServerFetch{true, std::move(reply)};
}

// Succeeds once the request has ended, whatever the server answered. Success therefore means the
// post was made, not that the server accepted the document.
Task<Outcome<>> DataStoreManager::_PostAndWaitAsync(std::string url, std::string body) {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        co_return Failure{FailureKind::InvalidOperation, "there is no network manager to post to", ""};
    }
    // The reply is not examined, and a "3001" here brings up no notice.
    Task<std::optional<DataResponseDto>> request =
        AwaitReplyAsync<DataResponseDto>([network, url = std::move(url), body = std::move(body)](
                                             ReplyCallback<DataResponseDto> onReply) mutable {
            network->Post(std::move(url), std::move(body),
                          NetworkCallback::For<DataResponseDto>(std::move(onReply)), {}, {});
        });
    const std::optional<DataResponseDto> reply = co_await request;
    (void)reply;
    co_return Outcome<>{};
}

Task<Outcome<>> DataStoreManager::LoadDocumentFromServer(std::string urlEndpoint, DocumentCodec codec,
                                                         ErasedDataUpdateCallback callback,
                                                         bool forceUseServerData,
                                                         std::optional<std::string> localSaveKey) {
    return _LoadFromServerAsync(Self(this), LoadRequest{std::move(urlEndpoint), codec, std::move(callback),
                                                        forceUseServerData, std::move(localSaveKey)});
}

// Fetches the server's copy, decides which side wins, lets the callback choose the value to keep,
// saves it if the server won, and then posts at most one body: a confirmation of the server's
// change or an upload of the device's copy.
Task<Outcome<>> DataStoreManager::_LoadFromServerAsync(Self self, LoadRequest request) {
    if (!self.alive() || !self->_serializer) {
        co_return Failure{FailureKind::InvalidOperation, "the data store is not set up", ""};
    }
    const std::optional<std::string> url = self->_EndpointUrl(request.urlEndpoint);
    Task<ServerFetch> fetch = _FetchServerCopyAsync(url);
    const ServerFetch fetched = co_await fetch;
    // The store can be destroyed while the reply is awaited. From here to the last wait there is
    // no further suspension, so this pointer may be used throughout.
    DataStoreManager* store = self.get();
    if (store == nullptr) {
        co_return Failure{FailureKind::InvalidOperation, "the data store went away during the load", ""};
    }
    std::optional<DataResponseDto::ResultDto> result;
    if (fetched.reply) {
        result = fetched.reply->Result;
    }
    const bool updatedByServer = result && result->updated_by_server;

    std::optional<std::any> serverValue;
    std::optional<DateTime> serverStamp;
    // Empty text and an empty object both count as the server having no document, so neither can
    // replace the device's copy, even when the caller insists on server data.
    if (result && !result->data.empty() && result->data != "{}") {
        Outcome<std::any> decoded = request.codec.decode(*store->_serializer, BytesOf(result->data));
        if (!decoded) {
            // Ends the load before the callback, the save and the upload, so a server document
            // that cannot be decoded neither changes the device's copy nor is overwritten by it.
            co_return decoded.failure();
        }
        serverValue = decoded.value();
        serverStamp = ClientSavedAt::ExtractFromPayload(result->data);
    }
    // Without a reply nothing is compared or uploaded, so the old preference of the save time is left
    // for a load that reaches the server. An envelope that carries no document and does not report
    // success (maintenance, a fault of the server) says nothing of the server's copy either: a newer save
    // of another device may be there, so it counts as no reply.
    const bool refused = fetched.reply && !result && fetched.reply->Status != NetworkModel::kSuccessStatus;
    // A successful envelope without a document does count as an answer: it says that the server
    // has no copy, which allows the device's copy to be uploaded.
    const bool answered = fetched.reply.has_value() && !refused;
    // Without a local save key the endpoint's own text serves as the key for finding the save
    // time.
    const std::string& stampKey = request.localSaveKey ? *request.localSaveKey : request.urlEndpoint;
    const std::optional<DateTime> localStamp = answered ? store->_GetLocalSavedAt(stampKey) : std::nullopt;
    const bool shouldUpdateFromServer = ServerCopyWins(serverValue.has_value(), request.forceUseServerData,
                                                       updatedByServer, localStamp, serverStamp);
    if (refused) {
        platform::Log::Warning(fmt::format(
            "[DataStoreManager] \"{}\" was refused (code \"{}\"); the device's copy is kept and not uploaded",
            request.urlEndpoint, fetched.reply->Code));
    } else if (!answered) {
        platform::Log::Warning(
            fmt::format("[DataStoreManager] No reply from \"{}\"; the device's copy is kept and not uploaded",
                        request.urlEndpoint));
    }

    std::optional<std::any> kept;
    if (request.callback) {
        try {
            // Called without a reply as well, with no server value and the update flag false, so
            // the caller can settle on its local value. What it returns is the value kept; nothing
            // returned means nothing is saved or uploaded from it.
            kept = request.callback(fetched.issued, shouldUpdateFromServer, serverValue);
        } catch (const std::exception& error) {
            co_return Unexpected("the data update callback failed", error);
        }
    }
    if (shouldUpdateFromServer && kept && request.localSaveKey) {
        // Saved immediately but without asking for a post, since the confirmation below is sent
        // separately and a second post would repeat the document.
        store->SaveDocument(*request.localSaveKey, *kept, request.codec, true, false);
    }

    std::optional<std::string> body;
    // A server change with a document always wins, so the save above has already refreshed the
    // snapshot if the callback kept a value. The body is sent with a force flag of 1. Without a
    // local save key there is no snapshot to confirm and nothing is posted.
    if (serverValue && updatedByServer) {
        // The confirmation: the server's own change, as this device now holds it.
        if (request.localSaveKey) {
            const std::lock_guard lock(store->_lock);
            const auto found = store->_snapshots.find(*request.localSaveKey);
            if (found != store->_snapshots.end() && found->second.bytes) {
                body = PlainPostBody(std::string(TextOf(*found->second.bytes)), 1);
            }
        }
    } else if (answered && kept && !shouldUpdateFromServer && !SameSaveTime(localStamp, serverStamp)) {
        std::optional<std::string> text = request.codec.encode(*store->_serializer, *kept);
        if (!text) {
            co_return Failure{FailureKind::Format, "the value to upload cannot be written as JSON", ""};
        }
        if (localStamp) {
            // The upload carries the time of the original save and not the present time. A fresh
            // time would make an old document look newer than a later save from another device.
            ClientSavedAt::AddToCompactObject(*text, *localStamp);
        }
        body = PlainPostBody(std::move(*text), 0);
    }
    if (!body || !url) {
        co_return Outcome<>{};
    }
    Task<Outcome<>> post = _PostAndWaitAsync(*url, std::move(*body));
    Outcome<> posted = co_await post;
    co_return posted;
}

}  // namespace OrvaneLib
