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
#include "platform/bundles/AssetBundleSettings.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleCatalog.h"
#include "platform/bundles/BundleDownloadHandle.h"
#include "platform/http/HttpResponse.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;
class HttpTransport;
namespace detail {
struct BundleDownload;
}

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
};

}  // namespace platform
