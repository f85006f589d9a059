#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/interfaces/DownloadProgressStatus.h"
#include "framework/interfaces/SceneInstance.h"
#include "platform/assets/Asset.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameObject;
}

namespace OrvaneLib {

// Remote asset bundles: the catalog, the download and the loads with their fall-back to the built-in
// resources.
//
// The typed loads take the asset's type T (TextAsset, DataAsset, TextureAsset, ObjectTemplate of
// platform/assets) and stand over slots that take its kind as a value, since virtual functions cannot be
// templates. Rotations are degrees about z, the only rotation the engine's transforms have.
class IRemoteAssetManager {
public:
    using AssetPtr = std::shared_ptr<const platform::Asset>;
    // Takes the share done, 0 to 1.
    using ProgressCallback = std::function<void(float)>;

    virtual ~IRemoteAssetManager() = default;

    // Raised with the byte count by a size check that finds bytes to download.
    virtual platform::Event<std::int64_t>& OnHasBundlesToDownload() = 0;
    virtual platform::Event<>& OnDownloadStarted() = 0;
    // Raised once per frame while a download runs.
    virtual platform::Event<const DownloadProgressStatus&>& OnDownloadProgress() = 0;
    // Raised with the outcome when a download request ends.
    virtual platform::Event<bool>& OnDownloadFinished() = 0;
    // The start has run, whatever its outcome.
    virtual bool IsInitialized() const = 0;
    // The asset-bundle system started; remote operations are used.
    virtual bool IsAvailable() const = 0;
    virtual bool IsDownloading() const = 0;
    virtual bool IsDownloadCompleted() const = 0;

    virtual platform::Task<std::int64_t> GetDownloadSizeAsync(std::string label = "default") = 0;
    virtual platform::Task<void> StartDownloadAsync(std::string label = "default") = 0;
    virtual platform::Task<bool> CheckAndDownloadAsync(std::string label = "default") = 0;

    // The asset of the key, or none; none also when the key is cached as another kind.
    virtual platform::Task<AssetPtr> LoadAssetAsync(std::string key, platform::AssetKind kind,
                                                    platform::CancellationToken cancellation = {}) = 0;
    template <class T>
    platform::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string key,
                                                            platform::CancellationToken cancellation = {});
    // Loads the keys one at a time, in order, reporting loaded / total after each.
    virtual platform::Task<void> PreloadAssetsAsync(std::vector<std::string> keys, platform::AssetKind kind,
                                                    ProgressCallback onProgress = nullptr,
                                                    platform::CancellationToken cancellation = {}) = 0;
    template <class T>
    platform::Task<void> PreloadAssetsAsync(std::vector<std::string> keys,
                                            ProgressCallback onProgress = nullptr,
                                            platform::CancellationToken cancellation = {}) {
        return PreloadAssetsAsync(std::move(keys), T::kKind, std::move(onProgress), std::move(cancellation));
    }
    // Loads the label's assets of the kind, as PreloadAssetsAsync.
    virtual platform::Task<void> PreloadAssetsByLabelAsync(std::string label, platform::AssetKind kind,
                                                           ProgressCallback onProgress = nullptr,
                                                           platform::CancellationToken cancellation = {}) = 0;
    template <class T>
    platform::Task<void> PreloadAssetsByLabelAsync(std::string label, ProgressCallback onProgress = nullptr,
                                                   platform::CancellationToken cancellation = {}) {
        return PreloadAssetsByLabelAsync(std::move(label), T::kKind, std::move(onProgress),
                                         std::move(cancellation));
    }
    virtual bool IsAssetCached(std::string key) const = 0;
    virtual AssetPtr TryGetCachedAsset(std::string key, platform::AssetKind kind) const = 0;
    template <class T>
    std::shared_ptr<const T> TryGetCachedAsset(std::string key) const {
        return std::dynamic_pointer_cast<const T>(TryGetCachedAsset(std::move(key), T::kKind));
    }

    // A copy of the key's template under the parent (none: the active scene's top level), with the
    // template's local placement or at a world position and rotation.
    virtual platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
        std::string key, platform::Ref<platform::GameObject> parent = nullptr,
        platform::CancellationToken cancellation = {}) = 0;
    virtual platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
        std::string key, platform::Vector3 position, float rotation,
        platform::Ref<platform::GameObject> parent = nullptr,
        platform::CancellationToken cancellation = {}) = 0;
    virtual platform::Ref<platform::GameObject> InstantiateSync(
        std::string key, platform::Ref<platform::GameObject> parent = nullptr) = 0;
    virtual platform::Ref<platform::GameObject> InstantiateSync(
        std::string key, platform::Vector3 position, float rotation,
        platform::Ref<platform::GameObject> parent = nullptr) = 0;
    virtual void ReleaseInstance(platform::Ref<platform::GameObject> instance) = 0;

    virtual platform::Task<SceneInstance> LoadSceneAsync(
        std::string sceneKey, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
        bool activateOnLoad = true, platform::CancellationToken cancellation = {}) = 0;
    virtual platform::Task<SceneInstance> LoadSceneWithProgressAsync(
        std::string sceneKey, platform::LoadSceneMode loadMode, ProgressCallback onProgress,
        bool activateOnLoad = true, platform::CancellationToken cancellation = {}) = 0;
    virtual platform::Task<void> UnloadSceneAsync(SceneInstance sceneInstance) = 0;

    virtual void ReleaseAsset(std::string key) = 0;
    virtual void ReleaseAllAssets() = 0;
    virtual platform::Task<void> CleanupUnusedAssetsAsync() = 0;
};

template <class T>
platform::Task<std::shared_ptr<const T>> IRemoteAssetManager::LoadAssetAsync(
    std::string key, platform::CancellationToken cancellation) {
    platform::Task<AssetPtr> load = LoadAssetAsync(std::move(key), T::kKind, std::move(cancellation));
    const AssetPtr asset = co_await load;
    co_return std::dynamic_pointer_cast<const T>(asset);
}

}  // namespace OrvaneLib
