/*
 * Keeps documents in memory and brings them to the backend's files, with an optional post to a
 * server. A save encodes the value, gives it a revision and either writes at once or joins a
 * debounce window, which a single pump coroutine flushes when its deadline passes. _lock guards
 * the cache, the snapshots, the pending operations and the window's state, and is released before
 * each co_await. Coroutines hold a Self handle and look the store up again after waiting, since
 * the component may be destroyed meanwhile. _InitBackendAsync must succeed before saves are
 * accepted.
 */
#include "framework/data_store/DataStoreManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "framework/BackgroundRunner.h"
#include "framework/Managers.h"
#include "framework/data_store/ClientSavedAt.h"
#include "framework/data_store/JsonSerializer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

using platform::Task;

namespace {

Failure NotSetUp() {
    return Failure{FailureKind::InvalidOperation, "the data store is not set up", ""};
}

}  // namespace

// Needs _impl to be in place already, as it is used without a check. After the await the code goes
// through `store` and not `this`, because the component may be gone by then.
platform::Task<Outcome<>> DataStoreManager::_InitBackendAsync(std::string orvaneServerUrl,
                                                              std::vector<DataStoreEndpointPair> endpoints) {
    const Self self(this);
    _orvaneServerUrl = std::move(orvaneServerUrl);
    Task<Outcome<>> init = _impl.get()->InitAsync(std::string(LOCAL_DATA_SUB_FOLDER));
    Outcome<> ready = co_await init;
    DataStoreManager* store = self.get();
    if (store == nullptr) {
        co_return NotSetUp();
    }
    if (!ready) {
        // A backend that could not set up is dropped, so a later start can try again from scratch.
        store->_impl.reset();
        platform::Object::Destroy(store->gameObject().FindChild("DataStore"));
        co_return ready;
    }
    // SaveDocument and LoadDocument take a missing serializer as "not set up", so it is created
    // only once the backend is ready.
    store->_serializer = std::make_unique<JsonSerializer>();
    {
        const std::lock_guard lock(store->_lock);
        for (DataStoreEndpointPair& pair : endpoints) {
            if (!pair.DataKey.empty() && !pair.Endpoint.empty()) {
                // When a key is listed twice, the later pair wins.
                store->_serverEndpointByKey.insert_or_assign(std::move(pair.DataKey),
                                                             std::move(pair.Endpoint));
            }
        }
    }
    store->_SubscribeOnBackground();
    _PeriodicFlushAsync(self).Forget();
    store->_isInitialized = true;
    _DumpDiagOnInitAsync(self).Forget();
    co_return Outcome<>{};
}

// Writes at once or opens and joins a debounce window. The deadline is set by the first save and
// not moved by later ones, so steady saving cannot put off the flush. Example for one key:
// revision 1 opens the window and is written right away, 2 replaces 1 in _pending, 3 replaces 2,
// and the flush writes 3. The window is shared by the keys: a key first saved while another key's
// window is open waits for the flush.
void DataStoreManager::SaveDocument(std::string_view key, std::any value, DocumentCodec codec,
                                    bool immediately, bool saveToServer) {
    if (key.empty()) {
        return;
    }
    if (!_serializer) {
        platform::Log::Warning(
            fmt::format("[DataStoreManager] Save of key \"{}\" before the store is set up", key));
        return;
    }
    std::optional<std::string> text = codec.encode(*_serializer, value);
    if (!text) {
        return;
    }
    // Only the encoded text gets the stamp; the value kept in _datas stays as the caller gave it.
    _Stamp(key, *text);
    // After the quit's write no window is flushed any more.
    immediately = immediately || _quitWritten;
    const std::span<const std::uint8_t> bytes = BytesOf(*text);
    // The bytes sit behind a shared pointer to const, so the snapshot table, the pending entry and
    // the running write share one buffer. The revision 0 is a placeholder until the lock is held.
    DataSnapshot snapshot{std::make_shared<const DataBytes>(bytes.begin(), bytes.end()), 0};
    const std::string ownedKey(key);
    bool openedWindow = false;
    {
        const std::lock_guard lock(_lock);
        // Numbered under the same lock that stores the snapshot, so when two threads save one key
        // the table ends up with the higher revision.
        snapshot.revision = ++_lastRevision;
        _datas.insert_or_assign(ownedKey, std::move(value));
        _snapshots.insert_or_assign(ownedKey, snapshot);
        if (immediately) {
            if (const auto pending = _pending.find(ownedKey); pending != _pending.end()) {
                // The waiting entry is older than this save and would only be skipped by its
                // revision later. The deadline stays, as other keys may still be waiting for it.
                _pending.erase(pending);
            }
        } else {
            _pending.insert_or_assign(ownedKey, PendingOp::SaveToLocal(snapshot, saveToServer));
            // A negative deadline means that no window is open.
            if (_deadlineMs < 0) {
                _deadlineMs = NowMs() + static_cast<double>(DEBOUNCE_MS);
                openedWindow = true;
            }
        }
    }
    if (immediately) {
        _ImmediateSaveAsync(Self(this), ownedKey, snapshot, saveToServer).Forget();
    } else if (openedWindow) {
        // The leading write: the first save of a window goes to the file at once.
        _WriteLogged(Self(this), ownedKey, PendingOp::SaveToLocal(snapshot, false)).Forget();
        _StartDebounce();
    }
}

void DataStoreManager::_Stamp(std::string_view key, std::string& text) const {
    bool hasEndpoint = false;
    {
        const std::lock_guard lock(_lock);
        hasEndpoint = _serverEndpointByKey.contains(key);
    }
    // A document that is not a JSON object keeps no stamp.
    if (hasEndpoint) {
        ClientSavedAt::AddToCompactObject(text, platform::Time::UtcNow());
    }
}

// Runs one operation on the backend, reports it to the diagnostics and logs a failure, which is
// also returned. `key` and `op` are taken by value, so they live in the coroutine and `bytes`
// stays valid across the await. A delete carries no bytes, so its summary is made from an empty
// span. `store` is not read after the await.
platform::Task<Outcome<>> DataStoreManager::_WriteLogged(Self self, std::string key, PendingOp op) {
    DataStoreManager* store = self.get();
    IDataStoreImpl* impl = store != nullptr ? store->_impl.get() : nullptr;
    if (impl == nullptr) {
        co_return NotSetUp();
    }
    const std::span<const std::uint8_t> bytes =
        op.Bytes ? std::span<const std::uint8_t>(*op.Bytes) : std::span<const std::uint8_t>();
    const DataStoreDiagnostics::Prepared diag = store->_diagnostics.Prepare(key, bytes);
    Outcome<> written;
    if (op.Kind == OpKind::SaveToLocal) {
        Task<Outcome<>> write = impl->WriteAsync(key, op.Bytes, op.Revision);
        written = co_await write;
    } else {
        Task<Outcome<bool>> erase = impl->DeleteAsync(key, op.Revision);
        const Outcome<bool> erased = co_await erase;
        if (!erased) {
            written = erased.failure();
        }
    }
    DataStoreDiagnostics::Report(key, diag, written);
    if (!written) {
        _WarnWriteFailed(key, written.failure());
    }
    co_return written;
}

void DataStoreManager::_WarnWriteFailed(std::string_view key, const Failure& failure) {
    platform::Log::Warning(fmt::format("[DataStoreManager] The file of key \"{}\" was not written: {}{}", key,
                                       failure.message,
                                       failure.detail.empty() ? "" : " (" + failure.detail + ")"));
}

// The backend is flushed only after a successful write, but the post to the server does not depend
// on the write's result. A failed write skips the alive check of the flush, which is why it is
// made again before posting.
platform::Task<void> DataStoreManager::_ImmediateSaveAsync(Self self, std::string key, DataSnapshot snapshot,
                                                           bool saveToServer) {
    Task<Outcome<>> write = _WriteLogged(self, key, PendingOp::SaveToLocal(std::move(snapshot), false));
    const Outcome<> written = co_await write;
    if (written) {
        Task<bool> flush = _FlushBackendAsync(self);
        const bool alive = co_await flush;
        if (!alive) {
            co_return;
        }
    }
    if (saveToServer && self.alive()) {
        self->_PostToServerSingle(key);
    }
}

// The result tells whether the store still exists, not whether the flush worked: a failed flush is
// dropped and still gives true. Without a backend it is false.
platform::Task<bool> DataStoreManager::_FlushBackendAsync(Self self) {
    DataStoreManager* store = self.get();
    IDataStoreImpl* impl = store != nullptr ? store->_impl.get() : nullptr;
    if (impl == nullptr) {
        co_return false;
    }
    Task<Outcome<>> flush = impl->FlushAsync();
    const Outcome<> flushed = co_await flush;
    (void)flushed;
    co_return self.alive();
}

// _pumpRunning is tested and set under one lock, so two callers cannot start two pumps. If one is
// running, it picks up the new deadline on its next turn.
void DataStoreManager::_StartDebounce() {
    {
        const std::lock_guard lock(_lock);
        if (_pumpRunning) {
            return;
        }
        _pumpRunning = true;
    }
    _ProcessDebounceAsync(Self(this)).Forget();
}

// Waits for the deadline, flushes, and goes round again in case a new window was opened meanwhile.
// It must be started with a live store, since the token is taken from it before any check.
platform::Task<void> DataStoreManager::_ProcessDebounceAsync(Self self) {
    const platform::CancellationToken token = self->destroyCancellationToken();
    for (;;) {
        DataStoreManager* store = self.get();
        if (store == nullptr) {
            co_return;
        }
        double deadline = 0;
        {
            const std::lock_guard lock(store->_lock);
            if (store->_deadlineMs < 0) {
                // Cleared under the lock that read the deadline, so no window is left without a
                // pump: a save that sets its deadline earlier is seen here, and one that comes
                // later finds no pump running and starts one.
                store->_pumpRunning = false;
                co_return;
            }
            deadline = store->_deadlineMs;
        }
        // Unscaled frame time, so that the game's time scale does not stretch the window.
        const auto waitMs = std::max<std::int64_t>(1, static_cast<std::int64_t>(deadline - store->NowMs()));
        // With a deadline of 1500 and a clock at 1200 the wait is 300 ms; at 1600 the difference
        // is -100 and becomes 1, as a window opened during a long flush may already have run out.
        Task<bool> wait = _WaitAsync(waitMs, platform::ClockKind::Unscaled, token);
        const bool waited = co_await wait;
        store = self.get();
        if (!waited || store == nullptr) {
            co_return;
        }
        {
            const std::lock_guard lock(store->_lock);
            // Closed before the flush, so that a save arriving while the files are written opens a
            // window of its own. Closed afterwards, it would wipe that save's deadline and leave
            // its entry waiting.
            store->_deadlineMs = -1;
        }
        Task<void> flush = _FlushLocalAsync(self);
        co_await flush;
    }
}

// Takes the pending entries out under the lock and writes them one after another without it, so
// saves can go on meanwhile. Posts wait until the writes and the backend flush are through. If the
// store goes away part-way, the remaining writes return "not set up" and nothing is posted.
platform::Task<void> DataStoreManager::_FlushLocalAsync(Self self) {
    DataStoreManager* store = self.get();
    if (store == nullptr) {
        co_return;
    }
    std::vector<std::pair<std::string, PendingOp>> entries;
    {
        const std::lock_guard lock(store->_lock);
        entries.assign(store->_pending.begin(), store->_pending.end());
        store->_pending.clear();
    }
    std::vector<std::string> toPost;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Task<Outcome<>> write = _WriteLogged(self, entries[i].first, entries[i].second);
        const Outcome<> written = co_await write;
        (void)written;
        if (entries[i].second.PostAfterFlush) {
            toPost.push_back(entries[i].first);
        }
    }
    Task<bool> flush = _FlushBackendAsync(self);
    const bool alive = co_await flush;
    if (!alive) {
        co_return;
    }
    for (const std::string& key : toPost) {
        self->_PostToServerSingle(key);
    }
}

// Answers from the cache when the cached value has the type the codec expects; otherwise the file
// is read and decoded. An empty optional means no file or an empty one, and that result is not
// cached, so the next load reads again.
Outcome<std::optional<std::any>> DataStoreManager::LoadDocument(std::string_view key, DocumentCodec codec) {
    {
        const std::lock_guard lock(_lock);
        if (const auto cached = _datas.find(key); cached != _datas.end() && codec.Holds(cached->second)) {
            return std::optional<std::any>(cached->second);
        }
    }
    IDataStoreImpl* impl = _impl.get();
    if (impl == nullptr || !_serializer) {
        return NotSetUp();
    }
    // The lambda captures locals by reference, which relies on RunSync returning only when the
    // work is done.
    Outcome<std::optional<std::any>> loaded =
        BackgroundRunner::RunSync([&]() -> Outcome<std::optional<std::any>> {
            Outcome<DataBytes> bytes = impl->Read(key);
            if (!bytes) {
                return bytes.failure();
            }
            if (bytes.value().empty()) {
                return std::optional<std::any>();
            }
            Outcome<std::any> value = codec.decode(*_serializer, bytes.value());
            if (!value) {
                return value.failure();
            }
            // Locked for the cache entry alone, so reading and decoding do not hold up saves on
            // other threads.
            const std::lock_guard lock(_lock);
            _datas.insert_or_assign(std::string(key), value.value());
            return std::optional<std::any>(value.value());
        });
    // A bad key has no file to keep; any other failure means a file is there that does not read.
    if (!loaded && loaded.failure().kind != FailureKind::Argument) {
        _SetAsideUnreadable(*impl, key, loaded.failure());
    }
    return loaded;
}

// Moves the file out of the way, so a later load finds none and gives an empty result instead of
// the same failure. If there turns out to be no file to move, nothing is logged.
void DataStoreManager::_SetAsideUnreadable(IDataStoreImpl& impl, std::string_view key,
                                           const Failure& failure) {
    const Outcome<std::optional<std::string>> aside = impl.SetAside(key);
    if (!aside) {
        platform::Log::Error(fmt::format(
            "[DataStoreManager] The file of key \"{}\" does not read ({}), and it could not be put aside: {}",
            key, failure.message, aside.failure().message));
    } else if (aside.value()) {
        platform::Log::Error(
            fmt::format("[DataStoreManager] The file of key \"{}\" does not read ({}); it is kept as {}", key,
                        failure.message, *aside.value()));
    }
}

// Wipes the stored files and then quits the application, even when there is no backend or the
// delete fails. The order matters: pending saves are dropped, the pump is left to finish, and only
// then are the files deleted. If the component is destroyed during the wait, it returns without
// deleting or quitting.
platform::Task<void> DataStoreManager::DeleteAllAsync(bool clearCache) {
    const Self self(this);
    WriteRevision wipedThrough = 0;
    {
        const std::lock_guard lock(_lock);
        _pending.clear();
        _deadlineMs = -1;
        // Whatever the cache keeps, no save of before the wipe reaches a file again: not the leading
        // writes still on their way, the background flush, nor the quit.
        _wipedThrough = _lastRevision;
        // With _lastRevision at 7, a leading write of revision 7 that arrives after the wipe is
        // skipped, while a new save gets 8 and lands.
        wipedThrough = _wipedThrough;
        if (clearCache) {
            _datas.clear();
            _snapshots.clear();
        }
    }
    // The pump ends after its current wait and one empty flush.
    for (;;) {
        DataStoreManager* store = self.get();
        if (store == nullptr) {
            co_return;
        }
        {
            const std::lock_guard lock(store->_lock);
            if (!store->_pumpRunning) {
                break;
            }
        }
        // The pump needs the main loop to go on for its wait to end, so this gives up a frame at a
        // time instead of blocking.
        platform::WaitAwaiter frame = platform::NextFrame();
        co_await frame;
    }
    IDataStoreImpl* impl = self.get() != nullptr ? self->_impl.get() : nullptr;
    if (impl != nullptr) {
        if (const Outcome<> deleted = impl->DeleteAll(wipedThrough); !deleted) {
            platform::Log::Warning("[DataStoreManager] The stored files were not deleted: " +
                                   deleted.failure().message);
        }
        Task<bool> flush = _FlushBackendAsync(self);
        const bool alive = co_await flush;
        (void)alive;
    }
    if (IUtilManager* util = Managers::Util()) {
        util->QuitApp();
    } else {
        platform::Engine::Current().application().Quit();
    }
}

void DataStoreManager::RegisterDiagSummary(
    std::string key, std::function<std::string(std::span<const std::uint8_t>)> summarize) {
    _diagnostics.RegisterSummary(std::move(key), std::move(summarize));
}

// Logs a summary of what is stored, some time after the start. The keys are taken after the delay,
// so summarisers registered during it are included.
platform::Task<void> DataStoreManager::_DumpDiagOnInitAsync(Self self) {
    Task<bool> wait =
        _WaitAsync(kDiagDumpDelayMs, platform::ClockKind::Realtime, self->destroyCancellationToken());
    const bool waited = co_await wait;
    DataStoreManager* store = self.get();
    if (!waited || store == nullptr) {
        co_return;
    }
    for (const std::string& key : store->_diagnostics.Keys()) {
        IDataStoreImpl* impl = store->_impl.get();
        if (impl == nullptr) {
            co_return;
        }
        const Outcome<DataBytes> bytes = impl->Read(key);
        if (!bytes) {
            // A failed read ends the dump for the remaining keys too, while an empty or missing
            // file skips just its own key.
            co_return;
        }
        if (bytes.value().empty()) {
            continue;
        }
        if (const std::optional<std::string> summary = store->_diagnostics.TrySummary(key, bytes.value())) {
            DataStoreDiagnostics::ReportStored(key, *summary);
        }
    }
}

// Returns a copy, so the caller holds nothing that points into the table once the lock is
// released.
std::optional<std::string> DataStoreManager::ServerEndpoint(std::string_view key) const {
    const std::lock_guard lock(_lock);
    const auto found = _serverEndpointByKey.find(key);
    if (found == _serverEndpointByKey.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Turns a cancelled wait into false, so callers test a result instead of catching; other
// exceptions pass through.
platform::Task<bool> DataStoreManager::_WaitAsync(std::int64_t milliseconds, platform::ClockKind clock,
                                                  platform::CancellationToken token) {
    bool cancelled = false;
    try {
        platform::WaitAwaiter wait = platform::Delay(milliseconds, clock, std::move(token));
        co_await wait;
    } catch (const platform::OperationCanceledException&) {
        cancelled = true;
    }
    co_return !cancelled;
}

// Seconds to milliseconds: 12.5 gives 12500. Deadlines are set and compared on this clock.
double DataStoreManager::NowMs() const {
    return platform::Time::realtimeSinceStartup() * 1000.0;
}

}  // namespace OrvaneLib
