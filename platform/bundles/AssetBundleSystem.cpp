/*
 * Starts the asset-bundle system, keeps its catalog up to date and fills the bundle cache.
 * InitializeAsync has to finish first: it stores the settings, and the catalog check, size query
 * and download throw without them. A catalog update takes two calls: the check leaves a validated
 * catalog in pending_, and the update writes it to disk and then puts it in force. A download
 * compares the label's bundles with the cache, then fetches and stores the missing ones in turn.
 * File work gets copies of the cache object and of knownFiles_, and the shared members change only
 * after the wait, when another call may have changed them too.
 */
#include "platform/bundles/AssetBundleSystem.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/bundles/BundleDownload.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/HttpUrl.h"
#include "platform/tasks/RunOnPool.h"
#include "platform/tasks/Wait.h"

namespace platform {

namespace {

constexpr const char* kTag = "[AssetBundles] ";

// Only a plain 200 counts: a 206 with part of the body or a 304 without one is a failure, like a
// transfer that broke off.
bool Fetched(const HttpResponse& response) {
    return !response.networkError() && response.statusCode == 200;
}

// A reply with status 404 gives "HTTP 404"; without a usable reply the text is the outcome's name
// and the transport's error.
std::string Reason(const HttpResponse& response) {
    if (response.networkError()) {
        return std::string(HttpOutcomeName(response.outcome)) + ": " + response.error;
    }
    return "HTTP " + std::to_string(response.statusCode);
}

// Adds up the sizes the catalog states, not those on disk; an empty list gives 0.
std::int64_t TotalSize(const std::vector<detail::BundleCache::Expected>& bundles) {
    std::int64_t total = 0;
    for (const detail::BundleCache::Expected& bundle : bundles) {
        total += bundle.size;
    }
    return total;
}

}  // namespace

// The unload handler uses sceneLoads_ through this. The link is declared after that list and is
// therefore destroyed before it.
AssetBundleSystem::AssetBundleSystem(Engine& engine)
    : engine_(engine),
      cache_(engine.dataDir() / kCacheFolder),
      unloadLink_(engine.sceneUnloaded().Subscribe([this](Scene& scene) { OnSceneUnloaded(scene); })) {}

AssetBundleSystem::~AssetBundleSystem() = default;

// The return type is deduced, so this definition has to stand above its callers and cannot be used
// from another source file.
template <class F>
auto AssetBundleSystem::OnWorker(F work) {
    return RunOnPool(engine_.pool(), engine_.sharedMainQueue(), std::move(work));
}

AssetBundleSettings AssetBundleSystem::ReadSettings() const {
    const std::optional<std::string> text = engine_.resources().LoadText(AssetBundleSettings::kResourceName);
    if (!text) {
        throw std::runtime_error("no asset-bundle settings");
    }
    const std::optional<AssetBundleSettings> settings = JsonDecodeText<AssetBundleSettings>(*text);
    // An empty address or a timeout of 0 or less is refused just like text that does not decode,
    // so code using Settings() need not check them again.
    if (!settings || settings->catalogAddress.empty() || settings->timeoutMilliseconds <= 0) {
        throw std::runtime_error("the asset-bundle settings \"" +
                                 std::string(AssetBundleSettings::kResourceName) + "\" do not read");
    }
    return *settings;
}

// Also serves as the check that the system has started; several callers use it only for its throw
// and ignore the result.
const AssetBundleSettings& AssetBundleSystem::Settings() const {
    if (!settings_) {
        throw std::logic_error("the asset-bundle system has not started");
    }
    return *settings_;
}

std::string AssetBundleSystem::RuntimeDataPath() const {
    if (!engine_.resources().LoadText(AssetBundleSettings::kResourceName)) {
        return "";
    }
    // Called only for its exception, so that settings which are present but broken do not pass as
    // a usable path.
    ReadSettings();
    // With a resource root of /app/res this gives /app/res/AssetBundles: the last part of the
    // resource name is cut off.
    return (engine_.resources().root() / AssetBundleSettings::kResourceName).parent_path().string();
}

Task<void> AssetBundleSystem::InitializeAsync() {
    // Counts attempts, including those that fail below.
    ++initializations_;
    AssetBundleSettings settings = ReadSettings();
    Task<std::optional<std::string>> prepared = OnWorker([cache = cache_] { return cache.Prepare(); });
    const std::optional<std::string> cachedCatalog = co_await prepared;
    // Stored only once the cache is ready, so a first start that fails leaves the system counted
    // as not started.
    settings_ = std::move(settings);
    if (!cachedCatalog) {
        co_return;
    }
    BundleCatalogRead read = BundleCatalog::Read(*cachedCatalog);
    // A cached catalog that does not validate does not fail the start. The system runs without it,
    // and a later check can fetch a replacement.
    if (read.catalog) {
        catalog_ = std::make_shared<const BundleCatalog>(std::move(*read.catalog));
    } else {
        Log::Warning(std::string(kTag) + "the cached catalog is set aside: " + read.error);
    }
}

std::string AssetBundleSystem::ResolveInternalId(const std::string& internalId) const {
    return transform_ ? transform_(internalId) : internalId;
}

// Made on first use and then shared by catalog and bundle requests, so its limit is set for the
// largest bundle.
std::shared_ptr<HttpTransport> AssetBundleSystem::Transport() {
    if (!transport_) {
        transport_ =
            std::make_shared<CurlHttpTransport>(static_cast<std::size_t>(BundleCatalog::kMaxBundleBytes));
    }
    return transport_;
}

Task<HttpResponse> AssetBundleSystem::FetchAsync(std::string address,
                                                 std::shared_ptr<detail::BundleDownload> download) {
    // A refused address comes back as a response and not as an exception, so callers handle it
    // like any other failed fetch.
    if (std::optional<HttpResponse> refusal = HttpUrl::RefusalFor(address)) {
        co_return std::move(*refusal);
    }
    HttpRequest request;
    request.url = std::move(address);
    request.timeout = std::chrono::milliseconds(Settings().timeoutMilliseconds);
    const std::shared_ptr<HttpTransport> transport = Transport();
    // The callback owns a share of the slot, so it has somewhere to write even if this coroutine
    // no longer exists.
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    const HttpTransferId id = transport->Start(
        std::move(request), [reply](HttpResponse response) { *reply = std::move(response); });
    if (download) {
        // The hook sits in the download, which may outlive the transport, so it holds a weak
        // pointer and does nothing once the transport is gone.
        download->cancelTransfer = [weak = std::weak_ptr<HttpTransport>(transport), id] {
            if (const std::shared_ptr<HttpTransport> live = weak.lock()) {
                live->Cancel(id);
            }
        };
    }
    while (true) {
        // Polled before the test, so a reply delivered by this poll is taken in the same frame.
        transport->Poll();
        if (*reply || (download && download->released)) {
            break;
        }
        if (download) {
            const std::optional<HttpDownloadProgress> progress = transport->DownloadProgress(id);
            download->receivingBytes = progress ? progress->receivedBytes : 0;
        }
        co_await NextFrame();
    }
    if (download) {
        // The transfer is over, so there is nothing left to cancel. The running count goes back to
        // 0 because the caller adds the whole bundle to storedBytes: a bundle of 100 bytes must
        // not show as 100 received and 100 stored.
        download->cancelTransfer = nullptr;
        download->receivingBytes = 0;
    }
    // Without a reply, the loop can only have ended through a release.
    if (!*reply) {
        co_return HttpResponse::Failure(HttpOutcome::Failed, "the download was released");
    }
    co_return std::move(**reply);
}

Task<std::vector<std::string>> AssetBundleSystem::CheckForCatalogUpdatesAsync() {
    // The untransformed address is the catalog's id; the transform applies only to the address
    // fetched. UpdateCatalogsAsync expects this same id.
    const std::string catalogId = Settings().catalogAddress;
    Task<HttpResponse> fetch = FetchAsync(ResolveInternalId(catalogId), nullptr);
    const HttpResponse response = co_await fetch;
    if (!Fetched(response)) {
        Log::Warning(std::string(kTag) + "the catalog was not fetched: " + Reason(response));
        throw std::runtime_error("the catalog was not fetched");
    }
    BundleCatalogRead read = BundleCatalog::Read(response.body);
    if (!read.catalog) {
        Log::Warning(std::string(kTag) + "the fetched catalog is refused: " + read.error);
        throw std::runtime_error("the fetched catalog is refused");
    }
    // Only equality is tested, so an older catalog on the server is offered as an update too. An
    // equal version also drops what an earlier check left pending, whereas a failed check leaves
    // it.
    if (catalog_ && catalog_->catalogVersion == read.catalog->catalogVersion) {
        pending_.reset();
        co_return std::vector<std::string>{};
    }
    pending_ = PendingCatalog{catalogId, std::make_shared<const BundleCatalog>(std::move(*read.catalog))};
    co_return std::vector<std::string>{catalogId};
}

Task<void> AssetBundleSystem::UpdateCatalogsAsync(std::vector<std::string> catalogIds) {
    // Nothing pending, or ids that do not name it, is no error: the call ends without a change.
    if (!pending_ || std::find(catalogIds.begin(), catalogIds.end(), pending_->id) == catalogIds.end()) {
        co_return;
    }
    // Held separately because another check may replace pending_ while the file is being written.
    const std::shared_ptr<const BundleCatalog> next = pending_->catalog;
    Task<bool> write = OnWorker([cache = cache_, text = next->ToText()] { return cache.WriteCatalog(text); });
    // The file is written before the catalog is put in force, so after a failure the old one still
    // applies. The pending catalog stays as well, and the update can be tried again.
    if (!co_await write) {
        Log::Warning(std::string(kTag) + "the new catalog could not be written; the old one stays");
        throw std::runtime_error("the catalog could not be written");
    }
    catalog_ = next;
    // Cleared only if it is still the catalog just written; one that a check fetched during the
    // write stays pending.
    if (pending_ && pending_->catalog == next) {
        pending_.reset();
    }
}

std::vector<AssetBundleSystem::Expected> AssetBundleSystem::ExpectedFor(const BundleCatalog* catalog,
                                                                        const std::string& label) const {
    std::vector<Expected> expected;
    // Without a catalog nothing is expected, so the size query gives 0 and a download succeeds
    // without fetching.
    if (catalog == nullptr) {
        return expected;
    }
    for (const BundleEntry* bundle : catalog->BundlesFor(label)) {
        // A valid id always resolves inside the folder; the check stays for what the catalog could not rule
        // out.
        if (std::optional<std::filesystem::path> path = cache_.BundlePath(bundle->id)) {
            expected.push_back({bundle->id, bundle->address, std::move(*path), bundle->size, bundle->sha256});
        }
    }
    return expected;
}

// The worker gets copies of the cache object and of the known file states, so the members can
// change while it checks.
Task<std::vector<AssetBundleSystem::Expected>> AssetBundleSystem::MissingAsync(
    std::vector<Expected> bundles) {
    Task<detail::BundleCache::CheckResult> check =
        OnWorker([cache = cache_, bundles = std::move(bundles), known = knownFiles_] {
            return cache.Check(bundles, known);
        });
    detail::BundleCache::CheckResult result = co_await check;
    // Merged and not assigned, so entries that a download added during the check are kept for
    // other files.
    for (auto& [path, state] : result.seen) {
        knownFiles_[path] = std::move(state);
    }
    co_return std::move(result.missing);
}

Task<std::int64_t> AssetBundleSystem::GetDownloadSizeAsync(std::string label) {
    Settings();
    Task<std::vector<Expected>> missing = MissingAsync(ExpectedFor(catalog_.get(), label));
    co_return TotalSize(co_await missing);
}

BundleDownloadHandle AssetBundleSystem::DownloadDependenciesAsync(std::string label) {
    // Called here and not in the routine, whose catch would turn the exception into a failed
    // download; this way the caller gets it directly.
    Settings();
    auto download = std::make_shared<detail::BundleDownload>();
    // The routine holds its own share of the catalog, so an update during the download does not
    // change what is being fetched.
    RunDownloadAsync(download, catalog_, std::move(label)).Forget();
    return BundleDownloadHandle(download);
}

Task<void> AssetBundleSystem::RunDownloadAsync(std::shared_ptr<detail::BundleDownload> download,
                                               std::shared_ptr<const BundleCatalog> catalog,
                                               std::string label) {
    // Nobody awaits this routine, so an exception has to end the download here or the handle would
    // never finish.
    try {
        Task<std::vector<Expected>> check = MissingAsync(ExpectedFor(catalog.get(), label));
        const std::vector<Expected> missing = co_await check;
        download->totalBytes = TotalSize(missing);
        // Stops at the first failure but keeps what is stored. With missing bundles of 10, 20 and
        // 30 bytes the total is 60; if the third fails, 30 are stored and the next attempt has
        // only 30 left to fetch.
        for (const Expected& bundle : missing) {
            if (download->released) {
                co_return;
            }
            Task<bool> fetched = FetchAndStoreAsync(bundle, download);
            if (!co_await fetched) {
                download->End(BundleOperationStatus::Failed);
                co_return;
            }
            download->storedBytes += bundle.size;
        }
        download->End(BundleOperationStatus::Succeeded);
    } catch (const std::exception& e) {
        Log::Warning(std::string(kTag) + "the download of \"" + label + "\" failed: " + e.what());
        download->End(BundleOperationStatus::Failed);
    }
}

Task<bool> AssetBundleSystem::FetchAndStoreAsync(Expected bundle,
                                                 std::shared_ptr<detail::BundleDownload> download) {
    // The transform is applied bundle by bundle, so one set during a download affects the bundles
    // still to come.
    Task<HttpResponse> fetch = FetchAsync(ResolveInternalId(bundle.address), download);
    HttpResponse response = co_await fetch;
    // Tested before the response, so a release is not logged as a failed fetch.
    if (download->released) {
        co_return false;
    }
    if (!Fetched(response)) {
        Log::Warning(std::string(kTag) + "bundle \"" + bundle.id + "\" was not fetched: " + Reason(response));
        co_return false;
    }
    Task<detail::BundleCache::StoreResult> store = OnWorker(
        [bundle, bytes = std::move(response.body)] { return detail::BundleCache::Store(bundle, bytes); });
    detail::BundleCache::StoreResult stored = co_await store;
    if (!stored.stored) {
        Log::Warning(std::string(kTag) + "bundle \"" + bundle.id + "\" is not kept: " + stored.error);
        co_return false;
    }
    // Recorded only after the store succeeded, so the next check knows this file's state.
    knownFiles_[bundle.path.string()] = std::move(stored.state);
    co_return true;
}

}  // namespace platform
