#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "framework_services/remote_assets/DownloadState.h"
#include "platform/bundles/BundleCatalog.h"
#include "platform/bundles/BundleDownloadHandle.h"
#include "platform/events/Event.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The gateway to the remote asset-bundle store. Its start decides once per run whether the store is
// used: with the switch off, without the app's set-up for the store, or when the store fails to start,
// the manager is initialised but unavailable for the rest of the run. An unavailable manager measures
// nothing to download, reports every download as done at once, and leaves every asset to the built-in
// resources and scenes; it never fails its callers for the store's sake.
//
// An available manager keeps the catalog current before each size check, measures what a label still
// needs, and downloads it with progress once per frame. One download runs at a time: a request while one
// runs raises nothing and leaves the running one to end with its own events. A subscriber that throws is
// logged and changes no outcome.
class RemoteAssetManager final : public SingletonMB<RemoteAssetManager>, public IRemoteAssetManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.RemoteAssetManager";
    // Where a catalog's remote bundle addresses carry the remote folder.
    static constexpr std::string_view kRemotePathPlaceholder =
        platform::BundleCatalog::kRemotePathPlaceholder;

    // Runs once per run; later calls change nothing, whatever their arguments. The store is started
    // only when `useRemoteAssets` is set and the app carries its set-up; a non-empty `remotePath` then
    // replaces the placeholder in every bundle address. Failures leave the manager unavailable and never
    // reach the caller.
    platform::Task<void> InitAsync(std::optional<std::string> remotePath = std::nullopt,
                                   bool useRemoteAssets = true);

    platform::Event<std::int64_t>& OnHasBundlesToDownload() override { return _onHasBundlesToDownload; }
    platform::Event<>& OnDownloadStarted() override { return _onDownloadStarted; }
    platform::Event<const DownloadProgressStatus&>& OnDownloadProgress() override {
        return _onDownloadProgress;
    }
    platform::Event<bool>& OnDownloadFinished() override { return _onDownloadFinished; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsAvailable() const override { return _isAvailable; }
    bool IsDownloading() const override { return _currentState == DownloadState::Downloading; }
    bool IsDownloadCompleted() const override { return _currentState == DownloadState::Completed; }

    // Each of the three starts the manager first when nothing has started it, with the store on and the
    // remote folder of the settings asset.
    //
    // Updates the catalog, then answers the bytes still to fetch (0 when the check fails) and raises
    // OnHasBundlesToDownload when there are some.
    platform::Task<std::int64_t> GetDownloadSizeAsync(std::string label = "default") override;
    // Measures again (without a catalog update) and downloads; every request that is not turned away
    // because one runs ends with one OnDownloadFinished.
    platform::Task<void> StartDownloadAsync(std::string label = "default") override;
    // True when nothing is left to fetch or the download it started (or found running) succeeded; false
    // when the size check or the download failed.
    platform::Task<bool> CheckAndDownloadAsync(std::string label = "default") override;
    // Nothing is loaded through the manager yet, so nothing is cached.
    bool IsAssetCached(std::string /*key*/) const override { return false; }

protected:
    void OnDestroy() override;

private:
    void MarkUnavailable();
    // The store's set-up is there when it reports a runtime data path.
    static bool _IsRemoteAssetsConfigured();
    // `internalId` with every placeholder replaced by `remotePath`.
    static std::string _TransformInternalId(const std::string& internalId, const std::string& remotePath);
    platform::Task<void> StartLazilyAsync();
    // Failures are ignored: the size query then uses the catalog in force.
    platform::Task<void> _UpdateCatalogAsync();
    // The size check of GetDownloadSizeAsync; nothing when it failed.
    platform::Task<std::optional<std::int64_t>> CheckSizeAsync(std::string label);
    // One download request: its outcome, or nothing when it was turned away because one runs.
    platform::Task<std::optional<bool>> RequestDownloadAsync(std::string label);
    // Measures and downloads; false when the store fails.
    platform::Task<bool> DownloadAsync(std::string label);
    // The outcome of the download this request started, or of the one running when it came.
    platform::Task<bool> _AutoDownloadAsync(std::string label);
    void RaiseDownloadFinished(bool success);

    platform::Event<std::int64_t> _onHasBundlesToDownload;
    platform::Event<> _onDownloadStarted;
    platform::Event<const DownloadProgressStatus&> _onDownloadProgress;
    platform::Event<bool> _onDownloadFinished;
    bool _isInitialized = false;
    bool _isAvailable = false;
    DownloadState _currentState = DownloadState::Idle;
    std::int64_t _totalDownloadSize = 0;
    platform::BundleDownloadHandle _downloadHandle;
    std::optional<std::string> _remotePath;
    // The guard of the running download, apart from the state that size checks move on; its outcome
    // for the requests it serves.
    bool downloadRunning_ = false;
    std::optional<platform::Completion<bool>> runningOutcome_;
};

}  // namespace OrvaneLib
