#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/assets/Asset.h"
#include "platform/bundles/AssetBundleSettings.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleCatalog.h"
#include "platform/bundles/BundleDownloadHandle.h"
#include "platform/bundles/BundleHandle.h"
#include "platform/bundles/BundleLocation.h"
#include "platform/events/Event.h"
#include "platform/http/HttpResponse.h"
#include "platform/math/Vector3.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;
class GameObject;
class HttpTransport;
class Scene;
namespace detail {
struct BundleDownload;
}

using AssetLoadHandle = BundleHandle<std::shared_ptr<const Asset>>;
using InstantiationHandle = BundleHandle<Ref<GameObject>>;
using SceneLoadHandle = BundleHandle<SceneHandle>;

// What the loads, copies, scene loads and location listings do instead of their work, for tests of
// their callers: nothing else, end failed, never end, or throw from the call that begins them.
enum class BundleLoadFault { None, Fail, Hang, Throw };

// The remote asset-bundle system: a catalog of bundles fetched from a remote store, and a cache of the
// bundles downloaded from it, under the data folder. It is set up when the app ships its runtime settings
// (AssetBundleSettings); without them its runtime data path is empty and nothing starts it.
//
// Everything fetched is checked before it is used: a catalog that does not validate leaves the one in
// force, a bundle whose size or SHA-256 differs from the catalog's is not kept, and an address that is
// not https (http only to a loopback host) is refused before any request. Bundles hold data only. File
// work runs on the pool's workers; requests go through the HTTP transport, polled once per frame while
// they run. Main thread only.
class AssetBundleSystem final : public EngineSystem {
public:
    // Turns a location's internal id into the address the system uses for it.
    using InternalIdTransform = std::function<std::string(const std::string& internalId)>;

    // The cache's folder under the data folder.
    static constexpr std::string_view kCacheFolder = "AssetBundles";

    explicit AssetBundleSystem(Engine& engine);
    ~AssetBundleSystem() override;
    void Step(FramePhase /*phase*/) override {}

    // The folder of the runtime settings; empty when the app ships none. Throws std::runtime_error when
    // they are there but do not read.
    std::string RuntimeDataPath() const;
    // Reads the runtime settings and the cached catalog, making the cache's folders. Fails with
    // std::runtime_error when the settings do not read or the folders cannot be made.
    Task<void> InitializeAsync();
    // Replaces the global transform; an empty one keeps ids as they are.
    void SetInternalIdTransform(InternalIdTransform transform) { transform_ = std::move(transform); }
    // The address used for an internal id.
    std::string ResolveInternalId(const std::string& internalId) const;

    // Fetches the remote catalog: the ids of the catalogs to update (the remote one when its version
    // differs from the one in force), else none. Fails when the catalog cannot be fetched or does not
    // validate; the catalog in force stays.
    Task<std::vector<std::string>> CheckForCatalogUpdatesAsync();
    // Puts the catalog fetched by the last check in force and in the cache (atomically), when the ids
    // name it. Fails when it cannot be written; the catalog in force stays.
    Task<void> UpdateCatalogsAsync(std::vector<std::string> catalogIds);
    // The bytes of the label's bundles and their dependencies not yet in the cache with the catalog's
    // size and hash. Fails when the cache is unusable.
    Task<std::int64_t> GetDownloadSizeAsync(std::string label);
    // Starts fetching what GetDownloadSizeAsync counts, one bundle at a time, each kept only once it has
    // been verified. The download stops at the first bundle that fails.
    BundleDownloadHandle DownloadDependenciesAsync(std::string label);

    // Loads read bundles from the cache only; DownloadDependenciesAsync brings a label's bundles in. A
    // bundle is checked against the catalog's size and SHA-256 each time it is read, and a key is only
    // ever looked up in the catalog. Each begins on the call and is polled once per frame through its
    // handle, which ends failed when the catalog has nothing of the key or when the bundle is missing,
    // altered or unreadable (with a warning). They throw std::logic_error before the start.
    //
    // The asset of the key and kind.
    AssetLoadHandle LoadAssetAsync(std::string key, AssetKind kind);
    // The assets of the kind in the bundles that carry the label, in catalog order.
    Task<std::vector<BundleLocation>> LoadResourceLocationsAsync(std::string label, AssetKind kind);
    // A copy of the key's template, under the parent with the template's local placement, or at a world
    // position and rotation (degrees about z) under it. The handle tracks the copy: releasing it destroys
    // the copy. A parent given and gone (or going) by the time the template is read fails the copy.
    InstantiationHandle InstantiateAsync(std::string key, Ref<GameObject> parent);
    InstantiationHandle InstantiateAsync(std::string key, Vector3 position, float rotation,
                                         Ref<GameObject> parent);
    // Loads the key's scene, named after the key's last segment, in the mode. With activateOnLoad the
    // load is done once the scene is there; without, once it is ready and held back. The handle is
    // released by itself when its scene is unloaded, by whatever means; releasing it before the scene is
    // there drops the load, so the scene never comes. Scene loads begin in the order asked, so the
    // priority orders nothing here.
    SceneLoadHandle LoadSceneAsync(std::string key, LoadSceneMode mode, bool activateOnLoad, int priority);
    // Unloads the handle's scene (or drops its load, when the scene is not there yet) and releases the
    // handle. Fails for a handle that is not valid, and for a scene the engine keeps (the only one
    // loaded); the handle then stays.
    Task<void> UnloadSceneAsync(SceneLoadHandle handle);
    void loadFault(BundleLoadFault fault) { loadFault_ = fault; }
    // The handles of loads, copies and scene loads made and not yet released.
    std::size_t openHandleCount() const { return open_->size(); }

    // The catalog in force; null before one was cached.
    std::shared_ptr<const BundleCatalog> catalog() const { return catalog_; }
    // Where the bundle of an id is kept once downloaded and verified; nothing for an id that would
    // leave the cache's folder.
    std::optional<std::filesystem::path> BundlePath(const std::string& id) const {
        return cache_.BundlePath(id);
    }
    std::size_t initializationCount() const { return initializations_; }
    bool hasInternalIdTransform() const { return static_cast<bool>(transform_); }

private:
    using Expected = detail::BundleCache::Expected;
    struct PendingCatalog {
        std::string id;
        std::shared_ptr<const BundleCatalog> catalog;
    };

    AssetBundleSettings ReadSettings() const;
    // The settings read by the start; throws std::logic_error before it.
    const AssetBundleSettings& Settings() const;
    std::shared_ptr<HttpTransport> Transport();
    template <class F>
    auto OnWorker(F work);

    std::vector<Expected> ExpectedFor(const BundleCatalog* catalog, const std::string& label) const;
    Task<std::vector<Expected>> MissingAsync(std::vector<Expected> bundles);
    // One GET of the address, polled once per frame; a refused address ends at once, unsent. With a
    // download, the bytes received are reported to it and a release stops the request.
    Task<HttpResponse> FetchAsync(std::string address, std::shared_ptr<detail::BundleDownload> download);
    Task<void> RunDownloadAsync(std::shared_ptr<detail::BundleDownload> download,
                                std::shared_ptr<const BundleCatalog> catalog, std::string label);
    Task<bool> FetchAndStoreAsync(Expected bundle, std::shared_ptr<detail::BundleDownload> download);

    struct Placement {
        Vector3 position;
        float rotation = 0.f;
    };
    // What an entry of a cached bundle holds; nothing, and why, when it cannot be had.
    struct EntryRead {
        std::optional<std::string> data;
        std::string error;
    };
    // A new open operation, run on the cached bundle of the catalog entry (by `run(state, bundle)`, which
    // gives its routine), or ended failed when there is none; a scripted fault fails it or lets it hang
    // instead. Throws the scripted throw, and before the start.
    template <class State, class Run>
    std::shared_ptr<State> Begin(const BundleEntry* entry, Run run);
    // Where the cached bundle of a catalog entry is; nothing when the entry is null.
    std::optional<Expected> CachedBundle(const BundleEntry* entry) const;
    Task<EntryRead> ReadEntryAsync(Expected bundle, std::string key, std::string kind);
    struct AssetRead {
        std::shared_ptr<const Asset> asset;
        std::string error;
    };
    // The asset of an entry, read as its kind; templates naming component types nobody registered are
    // refused.
    Task<AssetRead> ReadAssetAsync(Expected bundle, std::string key, AssetKind kind);
    Task<void> RunAssetLoadAsync(std::shared_ptr<detail::BundleResult<std::shared_ptr<const Asset>>> state,
                                 Expected bundle, std::string key, AssetKind kind);
    InstantiationHandle Instantiate(std::string key, std::optional<Placement> placement,
                                    Ref<GameObject> parent);
    Task<void> RunInstantiateAsync(std::shared_ptr<detail::BundleResult<Ref<GameObject>>> state,
                                   Expected bundle, std::string key, std::optional<Placement> placement,
                                   Ref<GameObject> parent);
    Task<void> RunSceneLoadAsync(std::shared_ptr<detail::BundleSceneLoad> state, Expected bundle,
                                 std::string key, LoadSceneMode mode, bool activateOnLoad);
    void OnSceneUnloaded(const Scene& scene);

    Engine& engine_;
    detail::BundleCache cache_;
    std::optional<AssetBundleSettings> settings_;
    InternalIdTransform transform_;
    std::shared_ptr<const BundleCatalog> catalog_;
    std::optional<PendingCatalog> pending_;
    // What the cached files held when last hashed.
    detail::BundleCache::KnownFiles knownFiles_;
    std::shared_ptr<HttpTransport> transport_;
    std::size_t initializations_ = 0;
    std::shared_ptr<detail::OpenBundleOperations> open_ = std::make_shared<detail::OpenBundleOperations>();
    std::vector<std::weak_ptr<detail::BundleSceneLoad>> sceneLoads_;
    Subscription unloadLink_;
    BundleLoadFault loadFault_ = BundleLoadFault::None;
};

}  // namespace platform
