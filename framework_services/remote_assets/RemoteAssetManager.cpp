/*
 * Starts the remote bundle store at most once, then serves size checks and downloads through it.
 * The public calls first wait for the lazy start; an unavailable manager answers at once without
 * asking the store for sizes or bundles. A size check refreshes the catalog and then queries the
 * label, while a download request measures again, polls one shared handle each frame and publishes
 * its outcome to requests that join it. Each wait may outlive the manager, so code that resumes
 * checks a Ref to it before touching members. Destruction marks the manager gone first, then gives
 * up what it holds.
 */
#include "framework_services/remote_assets/RemoteAssetManager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/OrvaneLibSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

// The remote folder of the settings asset, for a start that Managers.InitAsync did not make.
std::optional<std::string> SettingsRemoteFolder() {
    // Without a settings asset the answer is nullopt; InitAsync then still starts the store but
    // installs no address transform.
    const std::shared_ptr<const OrvaneLibSettings> settings = OrvaneLibSettings::Instance();
    if (!settings) {
        return std::nullopt;
    }
    return settings->RemoteAssetUrl();
}

// Unloads a remote scene for nobody who waits, and releases its handle whatever happens.
platform::Task<void> ForgetSceneAsync(platform::SceneLoadHandle handle) {
    try {
        // The store is looked up inside the try, so a failing lookup is swallowed too and the
        // handle below is still released.
        platform::Task<void> unload =
            platform::Engine::Current().System<platform::AssetBundleSystem>().UnloadSceneAsync(handle);
        co_await unload;
    } catch (...) {
        // The store has said why, or the engine keeps the scene.
    }
    if (handle.IsValid()) {
        handle.Release();
    }
}

}  // namespace

platform::AssetBundleSystem& RemoteAssetManager::Store() {
    return platform::Engine::Current().System<platform::AssetBundleSystem>();
}

// The order matters: destroyed_ may be read only through a Ref that is still alive. The flag
// covers the time in which OnDestroy has begun but the object still exists.
bool RemoteAssetManager::Gone(const platform::Ref<RemoteAssetManager>& self) {
    return !self.alive() || self->destroyed_;
}

void RemoteAssetManager::ThrowIfGone(const platform::Ref<RemoteAssetManager>& self) {
    if (Gone(self)) {
        throw platform::OperationCanceledException();
    }
}

void RemoteAssetManager::Forget(platform::SceneLoadHandle handle) {
    // The coroutine is a free function that owns its handle and uses no member, so it can finish
    // after the manager is gone.
    ForgetSceneAsync(std::move(handle)).Forget();
}

// Ends in one of two states: available and Idle, or unavailable through MarkUnavailable. Both set
// _isInitialized, which makes later calls return at the first test.
platform::Task<void> RemoteAssetManager::InitAsync(std::optional<std::string> remotePath,
                                                   bool useRemoteAssets) {
    if (_isInitialized) {
        co_return;
    }
    if (!useRemoteAssets) {
        MarkUnavailable();
        co_return;
    }
    _remotePath = std::move(remotePath);
    if (!_IsRemoteAssetsConfigured()) {
        MarkUnavailable();
        co_return;
    }

    _currentState = DownloadState::Initializing;
    const platform::Ref<RemoteAssetManager> self(this);
    // The outcome is kept in a local because a failure may arrive after the manager has died;
    // MarkUnavailable writes members and has to wait for the alive test below.
    bool started = false;
    try {
        platform::Task<void> initialization = Store().InitializeAsync();
        co_await initialization;
        started = true;
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[RemoteAssets] The asset-bundle system did not start: ") +
                               e.what());
    } catch (...) {
        platform::Log::Warning("[RemoteAssets] The asset-bundle system did not start");
    }
    if (!self.alive()) {
        co_return;
    }
    if (!started) {
        MarkUnavailable();
        co_return;
    }
    if (_remotePath && !_remotePath->empty()) {
        // The lambda owns a copy of the path and calls a static function, so the store can keep it
        // without depending on this manager's lifetime.
        Store().SetInternalIdTransform([path = *_remotePath](const std::string& internalId) {
            return _TransformInternalId(internalId, path);
        });
    }
    _isInitialized = true;
    _isAvailable = true;
    _currentState = DownloadState::Idle;
}

// Completed makes IsDownloadCompleted answer true although nothing was fetched; IsAvailable tells
// the two cases apart.
void RemoteAssetManager::MarkUnavailable() {
    _isInitialized = true;
    _isAvailable = false;
    _currentState = DownloadState::Completed;
}

bool RemoteAssetManager::_IsRemoteAssetsConfigured() {
    try {
        return !Store().RuntimeDataPath().empty();
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[RemoteAssets] The asset-bundle set-up is unreadable: ") +
                               e.what());
    } catch (...) {
        platform::Log::Warning("[RemoteAssets] The asset-bundle set-up is unreadable");
    }
    return false;
}

// Copies the text between placeholders and puts remotePath in place of each. With P as the
// placeholder and R as the path, "P/a" becomes "R/a", and an id without P comes back unchanged.
// The search runs over internalId only, so a placeholder inside remotePath is not expanded again.
std::string RemoteAssetManager::_TransformInternalId(const std::string& internalId,
                                                     const std::string& remotePath) {
    std::string address;
    std::size_t from = 0;
    for (std::size_t at = internalId.find(kRemotePathPlaceholder); at != std::string::npos;
         at = internalId.find(kRemotePathPlaceholder, from)) {
        address.append(internalId, from, at - from).append(remotePath);
        from = at + kRemotePathPlaceholder.size();
    }
    return address.append(internalId, from, std::string::npos);
}

// Not a coroutine itself: it hands back a finished task or that of InitAsync, and reads the
// settings only while the manager is uninitialised.
platform::Task<void> RemoteAssetManager::StartLazilyAsync() {
    if (_isInitialized) {
        return platform::CompletedTask();
    }
    return InitAsync(SettingsRemoteFolder(), true);
}

void RemoteAssetManager::OnDestroy() {
    // Set before anything is released, so an operation that resumes from here on finds the manager
    // gone and leaves its members alone.
    destroyed_ = true;
    if (_downloadHandle.IsValid()) {
        _downloadHandle.Release();
    }
    ReleaseAllAssets();
    if (_isAvailable) {
        for (const auto& [scene, handle] : _sceneHandles) {
            if (handle.IsValid()) {
                // Forget takes its own copy of the handle, so clearing the map below does not
                // disturb an unload still under way.
                Forget(handle);
            }
        }
    }
    _sceneHandles.clear();
    loadsInFlight_.clear();
}

// Touches no member after its first wait, so it needs no check of its own; CheckSizeAsync makes
// that check when this returns.
platform::Task<void> RemoteAssetManager::_UpdateCatalogAsync() {
    if (!_isAvailable) {
        co_return;
    }
    _currentState = DownloadState::UpdatingCatalog;
    try {
        platform::Task<std::vector<std::string>> check = Store().CheckForCatalogUpdatesAsync();
        std::vector<std::string> catalogIds = co_await check;
        if (!catalogIds.empty()) {
            platform::Task<void> update = Store().UpdateCatalogsAsync(std::move(catalogIds));
            co_await update;
        }
    } catch (...) {
        // The store has said why; the size query goes on with the catalog in force.
    }
}

platform::Task<std::int64_t> RemoteAssetManager::GetDownloadSizeAsync(std::string label) {
    platform::Task<std::optional<std::int64_t>> check = CheckSizeAsync(std::move(label));
    // A failed check and an empty one both read as 0 here. CheckAndDownloadAsync has to tell them
    // apart and therefore calls CheckSizeAsync directly.
    co_return (co_await check).value_or(0);
}

platform::Task<std::optional<std::int64_t>> RemoteAssetManager::CheckSizeAsync(std::string label) {
    const platform::Ref<RemoteAssetManager> self(this);
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    ThrowIfGone(self);
    if (!_isAvailable) {
        co_return 0;
    }
    platform::Task<void> update = _UpdateCatalogAsync();
    co_await update;
    ThrowIfGone(self);

    _currentState = DownloadState::CheckingSize;
    std::int64_t size = 0;
    try {
        platform::Task<std::int64_t> query = Store().GetDownloadSizeAsync(std::move(label));
        size = co_await query;
    } catch (...) {
        // Comes before the state is written: a query that failed because the manager went must end
        // as cancelled, not as Failed.
        ThrowIfGone(self);
        _currentState = DownloadState::Failed;
        co_return std::nullopt;
    }
    ThrowIfGone(self);
    _currentState = DownloadState::Idle;
    // The state is already Idle when handlers run. A size of 0 raises nothing, a size of 1 is
    // enough to raise the event.
    if (size >= 1) {
        _onHasBundlesToDownload.InvokeGuarded(
            [] { return "[RemoteAssets] An OnHasBundlesToDownload handler"; }, size);
    }
    co_return size;
}

platform::Task<void> RemoteAssetManager::StartDownloadAsync(std::string label) {
    platform::Task<std::optional<bool>> request = RequestDownloadAsync(std::move(label));
    co_await request;
}

platform::Task<std::optional<bool>> RemoteAssetManager::RequestDownloadAsync(std::string label) {
    const platform::Ref<RemoteAssetManager> self(this);
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    ThrowIfGone(self);
    if (!_isAvailable) {
        _currentState = DownloadState::Completed;
        // Handlers get a finish without a preceding OnDownloadStarted, so they must not rely on
        // the pair.
        RaiseDownloadFinished(true);
        co_return true;
    }
    if (downloadRunning_) {
        co_return std::nullopt;
    }

    // No wait lies between the test above and this line, so two requests cannot both pass the
    // guard.
    downloadRunning_ = true;
    platform::Completion<bool> outcome;
    runningOutcome_ = outcome;
    _currentState = DownloadState::Downloading;
    bool succeeded = false;
    try {
        platform::Task<bool> download = DownloadAsync(std::move(label));
        succeeded = co_await download;
    } catch (const platform::OperationCanceledException&) {
        // Requests that joined this download end as cancelled too, instead of waiting for a result
        // that will not come.
        outcome.TrySetCanceled();
        throw;
    }
    // The guard, the shared outcome and the state are settled before the event, so a handler that
    // requests another download is not turned away. The local outcome still belongs to this
    // download even if that handler's request sets a new runningOutcome_. Joined requests get
    // their result after the handlers have run.
    downloadRunning_ = false;
    runningOutcome_.reset();
    _currentState = succeeded ? DownloadState::Completed : DownloadState::Failed;
    RaiseDownloadFinished(succeeded);
    outcome.TrySetResult(succeeded);
    co_return succeeded;
}

platform::Task<bool> RemoteAssetManager::DownloadAsync(std::string label) {
    const platform::Ref<RemoteAssetManager> self(this);
    const platform::CancellationToken token = destroyCancellationToken();
    try {
        platform::Task<std::int64_t> measure = Store().GetDownloadSizeAsync(label);
        const std::int64_t size = co_await measure;
        ThrowIfGone(self);
        _totalDownloadSize = size;
        // Nothing to fetch counts as success, without OnDownloadStarted or progress; the caller
        // still raises OnDownloadFinished.
        if (_totalDownloadSize == 0) {
            co_return true;
        }
        _onDownloadStarted.InvokeGuarded([] { return "[RemoteAssets] An OnDownloadStarted handler"; });

        _downloadHandle = Store().DownloadDependenciesAsync(std::move(label));
        while (!_downloadHandle.IsDone()) {
            if (_downloadHandle.IsValid()) {
                const platform::BundleDownloadStatus status = _downloadHandle.GetDownloadStatus();
                // The remainder is counted from the size measured above: with 1000 bytes measured
                // and 250 downloaded it is 750.
                const DownloadProgressStatus progress(status.downloadedBytes, _totalDownloadSize,
                                                      _totalDownloadSize - status.downloadedBytes,
                                                      status.percent);
                _onDownloadProgress.InvokeGuarded(
                    [] { return "[RemoteAssets] An OnDownloadProgress handler"; }, progress);
            }
            // The token ends this wait when the manager is destroyed, which leaves the loop by a
            // cancellation rather than by another look at the handle.
            platform::WaitAwaiter frame = platform::NextFrame(token);
            co_await frame;
        }
        // The status is read before the handle is released.
        const bool succeeded = _downloadHandle.Status() == platform::BundleOperationStatus::Succeeded;
        if (_downloadHandle.IsValid()) {
            _downloadHandle.Release();
        }
        co_return succeeded;
    } catch (const platform::OperationCanceledException&) {
        // Passed on so that RequestDownloadAsync does not take a cancellation for a failed
        // download and raise OnDownloadFinished(false).
        throw;
    } catch (...) {
        // The store has said why.
    }
    ThrowIfGone(self);
    co_return false;
}

platform::Task<bool> RemoteAssetManager::_AutoDownloadAsync(std::string label) {
    platform::Task<std::optional<bool>> request = RequestDownloadAsync(std::move(label));
    const std::optional<bool> own = co_await request;
    if (own) {
        co_return *own;
    }
    if (!runningOutcome_) {
        co_return false;
    }
    // Copied because the member is reset when the running download ends, while this wait goes on
    // until the result is set.
    const platform::Completion<bool> running = *runningOutcome_;
    co_return co_await running;
}

// Three answers of the size check lead three ways: nullopt gives false, 0 gives true with no
// download events, and 500 starts a download. If an OnHasBundlesToDownload handler has already
// started one, _AutoDownloadAsync joins it instead.
platform::Task<bool> RemoteAssetManager::CheckAndDownloadAsync(std::string label) {
    const platform::Ref<RemoteAssetManager> self(this);
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    ThrowIfGone(self);
    if (!_isAvailable) {
        co_return true;
    }
    platform::Task<std::optional<std::int64_t>> check = CheckSizeAsync(label);
    const std::optional<std::int64_t> size = co_await check;
    if (!size) {
        co_return false;
    }
    if (*size < 1) {
        co_return true;
    }
    platform::Task<bool> download = _AutoDownloadAsync(std::move(label));
    co_return co_await download;
}

void RemoteAssetManager::RaiseDownloadFinished(bool success) {
    _onDownloadFinished.InvokeGuarded([] { return "[RemoteAssets] An OnDownloadFinished handler"; }, success);
}

}  // namespace OrvaneLib
