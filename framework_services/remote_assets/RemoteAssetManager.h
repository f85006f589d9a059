#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "framework_services/remote_assets/DownloadState.h"
#include "platform/bundles/AssetBundleSystem.h"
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
//
// Loads, copies and scene loads go to the downloaded bundles when the manager is available, and to the
// built-in resources (by the key as a path) and scenes (by the key's last segment) when it is not, or when
// the remote operation fails or throws. Loaded assets are cached per key, with the remote handle that
// holds them, until they are released; remote copies and scenes are recorded under the engine's ids with
// their handles. Loads of one key that overlap share one remote load. A cancelled scene load leaves no
// scene behind. Destroying the manager releases everything and unloads the remote scenes still loaded.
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
    using IRemoteAssetManager::LoadAssetAsync;
    using IRemoteAssetManager::PreloadAssetsAsync;
    using IRemoteAssetManager::PreloadAssetsByLabelAsync;
    using IRemoteAssetManager::TryGetCachedAsset;

    platform::Task<AssetPtr> LoadAssetAsync(std::string key, platform::AssetKind kind,
                                            platform::CancellationToken cancellation = {}) override;
    platform::Task<void> PreloadAssetsAsync(std::vector<std::string> keys, platform::AssetKind kind,
                                            ProgressCallback onProgress = nullptr,
                                            platform::CancellationToken cancellation = {}) override;
    platform::Task<void> PreloadAssetsByLabelAsync(std::string label, platform::AssetKind kind,
                                                   ProgressCallback onProgress = nullptr,
                                                   platform::CancellationToken cancellation = {}) override;
    bool IsAssetCached(std::string key) const override { return _cachedAssets.contains(key); }
    AssetPtr TryGetCachedAsset(std::string key, platform::AssetKind kind) const override;

    platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
        std::string key, platform::Ref<platform::GameObject> parent = nullptr,
        platform::CancellationToken cancellation = {}) override;
    platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
        std::string key, platform::Vector3 position, float rotation,
        platform::Ref<platform::GameObject> parent = nullptr,
        platform::CancellationToken cancellation = {}) override;
    platform::Ref<platform::GameObject> InstantiateSync(
        std::string key, platform::Ref<platform::GameObject> parent = nullptr) override;
    platform::Ref<platform::GameObject> InstantiateSync(
        std::string key, platform::Vector3 position, float rotation,
        platform::Ref<platform::GameObject> parent = nullptr) override;
    void ReleaseInstance(platform::Ref<platform::GameObject> instance) override;

    platform::Task<SceneInstance> LoadSceneAsync(
        std::string sceneKey, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
        bool activateOnLoad = true, platform::CancellationToken cancellation = {}) override;
    platform::Task<SceneInstance> LoadSceneWithProgressAsync(
        std::string sceneKey, platform::LoadSceneMode loadMode, ProgressCallback onProgress,
        bool activateOnLoad = true, platform::CancellationToken cancellation = {}) override;
    platform::Task<void> UnloadSceneAsync(SceneInstance sceneInstance) override;

    void ReleaseAsset(std::string key) override;
    void ReleaseAllAssets() override;
    platform::Task<void> CleanupUnusedAssetsAsync() override;

    // What the manager holds, for its tests.
    std::size_t assetHandleCount() const { return _assetHandles.size(); }
    std::size_t instanceHandleCount() const { return _instanceHandles.size(); }
    std::size_t sceneHandleCount() const { return _sceneHandles.size(); }
    bool HasSceneHandle(std::int32_t sceneHandle) const { return _sceneHandles.contains(sceneHandle); }

protected:
    void OnDestroy() override;

private:
    struct Placement {
        platform::Vector3 position;
        float rotation = 0.f;
    };
    // A remote load of a key, which overlapping loads of the key wait for.
    struct SharedLoad {
        platform::AssetKind kind;
        bool ended = false;
        // It was cancelled (or its manager went): nothing of it is kept.
        bool abandoned = false;
        AssetPtr result;
    };

    static platform::AssetBundleSystem& Store();
    // A manager destroyed while an operation waited ends that operation as cancelled.
    static void ThrowIfGone(const platform::Ref<RemoteAssetManager>& self);
    static bool Gone(const platform::Ref<RemoteAssetManager>& self);
    // Unloads a remote scene and releases its handle, for nobody who waits: a cancelled load leaves no
    // scene behind, and a destroyed manager none of its own.
    static void Forget(platform::SceneLoadHandle handle);
    static void ForgetHandle(platform::SceneLoadHandle& handle);

    // The remote load of a key that no other load runs for, with its fall-back.
    platform::Task<AssetPtr> LoadRemotelyAsync(std::string key, platform::AssetKind kind,
                                               platform::CancellationToken cancellation);
    // The built-in asset of the key as a path, cached without a handle when there is one.
    AssetPtr _LoadFromResources(const std::string& key, platform::AssetKind kind);
    platform::Task<platform::Ref<platform::GameObject>> InstantiateRemotelyAsync(
        std::string key, std::optional<Placement> placement, platform::Ref<platform::GameObject> parent,
        platform::CancellationToken cancellation);
    // An untracked copy of the built-in template of the key; none when there is none, or when a parent was
    // given and is gone (or going).
    static platform::Ref<platform::GameObject> _InstantiateFromResources(
        const std::string& key, std::optional<Placement> placement,
        platform::Ref<platform::GameObject> parent, bool underParent);
    // The remote scene load begun; nothing when the call threw.
    static std::optional<platform::SceneLoadHandle> BeginSceneLoad(const std::string& sceneKey,
                                                                   platform::LoadSceneMode loadMode,
                                                                   bool activateOnLoad);
    SceneInstance RecordScene(const platform::SceneLoadHandle& handle);
    // The built-in scene named by the key's last segment; the empty instance when it cannot be loaded.
    platform::Task<SceneInstance> _LoadSceneFromBuildSettings(std::string sceneKey,
                                                              platform::LoadSceneMode loadMode);
    platform::Task<SceneInstance> _LoadSceneFromBuildSettingsWithProgress(std::string sceneKey,
                                                                          platform::LoadSceneMode loadMode,
                                                                          ProgressCallback onProgress);
    // Both: with `progress`, its reports and the activation held below 0.9.
    platform::Task<SceneInstance> LoadBuiltInSceneAsync(std::string sceneKey,
                                                        platform::LoadSceneMode loadMode,
                                                        std::optional<ProgressCallback> progress);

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

    std::map<std::string, AssetPtr> _cachedAssets;
    std::map<std::string, platform::AssetLoadHandle> _assetHandles;
    // By the engine's handle of the loaded scene.
    std::map<std::int32_t, platform::SceneLoadHandle> _sceneHandles;
    // By the engine's instance id of the copy.
    std::map<std::uint64_t, platform::InstantiationHandle> _instanceHandles;
    std::map<std::string, std::shared_ptr<SharedLoad>> loadsInFlight_;
    // Set when the destruction begins, before the waits of its operations are cancelled.
    bool destroyed_ = false;
};

}  // namespace OrvaneLib
