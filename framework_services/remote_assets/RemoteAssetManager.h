#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "framework_services/remote_assets/DownloadState.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The gateway to the remote asset-bundle store. Its start decides once per run whether the store is
// used: with the switch off, without the app's set-up for the store, or when the store fails to start,
// the manager is initialised but unavailable for the rest of the run. An unavailable manager measures
// nothing to download, reports every download as done at once, and leaves every asset to the built-in
// resources and scenes; it never fails its callers for the store's sake.
//
// The catalog, the size queries and the downloads of an available store are not read yet: such a store
// also reports nothing to fetch.
class RemoteAssetManager final : public SingletonMB<RemoteAssetManager>, public IRemoteAssetManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.RemoteAssetManager";
    // Where a catalog's remote bundle addresses carry the remote folder.
    static constexpr std::string_view kRemotePathPlaceholder = "GameSettings.RemotePath";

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

    // Each of the three starts the manager first when nothing has started it (with the store on and no
    // address rewriting).
    platform::Task<std::int64_t> GetDownloadSizeAsync(std::string label = "default") override;
    // Raises only OnDownloadFinished(true).
    platform::Task<void> StartDownloadAsync(std::string label = "default") override;
    platform::Task<bool> CheckAndDownloadAsync(std::string label = "default") override;
    // Nothing is loaded through the manager yet, so nothing is cached.
    bool IsAssetCached(std::string /*key*/) const override { return false; }

private:
    void MarkUnavailable();
    // The store's set-up is there when it reports a runtime data path.
    static bool _IsRemoteAssetsConfigured();
    // `internalId` with every placeholder replaced by `remotePath`.
    static std::string _TransformInternalId(const std::string& internalId, const std::string& remotePath);
    platform::Task<void> StartLazilyAsync();

    platform::Event<std::int64_t> _onHasBundlesToDownload;
    platform::Event<> _onDownloadStarted;
    platform::Event<const DownloadProgressStatus&> _onDownloadProgress;
    platform::Event<bool> _onDownloadFinished;
    bool _isInitialized = false;
    bool _isAvailable = false;
    DownloadState _currentState = DownloadState::Idle;
    std::optional<std::string> _remotePath;
};

}  // namespace OrvaneLib
