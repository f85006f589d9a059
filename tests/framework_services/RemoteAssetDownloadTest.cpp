/*
 * Drives the remote asset manager through size checks and downloads against a loopback store, and
 * compares three things after each: the events raised, the manager's state and the files left in
 * the cache. A size check brings in the catalog and raises an event when something is missing; a
 * download then fetches the missing bundles, reports progress each frame and ends with one
 * finished event. WatchDownloads fills the shared events_ record, so where a test calls it decides
 * which events count. The later tests break the store, the catalog, the subscribers or the cache
 * folder and check what survives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/OrvaneLibSettings.h"
#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "platform/Log.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/bundles/Sha256.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "tests/framework_services/RemoteAssetStoreTest.h"
#include "tests/support/BundleSource.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"
#include "tools/fake_server/FakeBundleStoreRoute.h"
#include "tools/fake_server/FakeReply.h"

namespace {

namespace fs = std::filesystem;
using campz::fake::FakeReply;
using platform::FileSystem;

// The manager against the loopback store (see RemoteAssetStoreTest).
class RemoteAssetDownloads : public campz::test::RemoteAssetStoreTest {};

TEST_F(RemoteAssetDownloads, ASizeCheckCountsWhatIsNotCachedAndADownloadFetchesItWithProgressEachFrame) {
    StartManager();
    WatchDownloads();
    // The default label covers "common" and "ui", so the third bundle, "extra", must stay out of
    // both the size and the download.
    const std::int64_t total = Size({"common", "ui"});
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), total);
    EXPECT_EQ(events_.hasBundles, std::vector<std::int64_t>{total});
    EXPECT_FALSE(manager().IsDownloading());
    EXPECT_FALSE(manager().IsDownloadCompleted());

    const platform::Task<void> download = manager().StartDownloadAsync();
    // The state changes inside the call itself, before any frame has run.
    EXPECT_TRUE(manager().IsDownloading());
    Await(download);
    ASSERT_EQ(events_.startedFrames.size(), 1u);
    ASSERT_FALSE(events_.progress.empty());
    // The first report comes in the frame the download starts, then one a frame until it is done.
    std::int64_t frame = events_.startedFrames[0];
    // Carries the previous report's count through the loop, so that progress may stand still
    // between frames but never fall back.
    std::int64_t downloaded = 0;
    for (const campz::test::DownloadEvents::Progress& p : events_.progress) {
        EXPECT_EQ(p.frame, frame++);
        EXPECT_EQ(p.status.TotalBytes, total);
        EXPECT_EQ(p.status.RemainedBytes, total - p.status.DownloadedBytes);
        EXPECT_GE(p.status.DownloadedBytes, downloaded);
        EXPECT_FLOAT_EQ(p.status.Progress, static_cast<float>(static_cast<double>(p.status.DownloadedBytes) /
                                                              static_cast<double>(total)));
        downloaded = p.status.DownloadedBytes;
    }
    EXPECT_GT(downloaded, 0);
    // This means at most the total. The last report need not reach it, because the finished event
    // and not a full count marks the end.
    EXPECT_LT(downloaded, total + 1);
    EXPECT_EQ(events_.finished, std::vector<bool>{true});
    // After the loop, frame is one past the last report. With a start in frame 10 and three
    // reports (10, 11, 12) it is 13, the frame in which the finish must come.
    EXPECT_EQ(events_.finishedFrame, frame);
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_TRUE(HoldsVerified("common"));
    EXPECT_TRUE(HoldsVerified("ui"));
    EXPECT_TRUE(LeftNothingOf("extra"));

    // Nothing left for the label; another label counts only what it does not share.
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), 0);
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync("extra")), Size({"extra"}));
    // Three size checks have run but only two events were raised: the one that found 0 bytes
    // missing stayed silent.
    EXPECT_EQ(events_.hasBundles, (std::vector<std::int64_t>{total, Size({"extra"})}));
    // A size check that finds something missing takes back the completed state of the earlier
    // download.
    EXPECT_FALSE(manager().IsDownloadCompleted());

    // A cached file that no longer matches the catalog counts as not cached.
    std::string altered = *FileSystem::ReadText(Cached("ui"));
    // Flipping a bit keeps the file's length, so a comparison of sizes alone would still take it
    // for the cached bundle.
    altered[altered.size() / 2] ^= 0x20;
    ASSERT_TRUE(FileSystem::WriteAtomic(Cached("ui"), altered));
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"ui"}));
}

// The ways in which the store can fail to deliver "ui". Corrupt alters the stored file itself; the
// others script the server's answer.
enum class Fault { NotFound, ServerError, CutBody, Corrupt, TooLong, Hang };

struct FaultCase {
    const char* name;
    Fault fault;
};

// Runs one scenario per fault. Only "ui" is broken, so "common" shows that a failure costs just
// the bundle it hit.
class StoreFaults : public RemoteAssetDownloads, public ::testing::WithParamInterface<FaultCase> {
protected:
    void Break(Fault fault) {
        const std::string ui = StoreBytes("ui");
        switch (fault) {
            case Fault::NotFound:
                server.Answer("GET", BundlePath("ui"), FakeReply::Status(404));
                break;
            case Fault::ServerError:
                server.Answer("GET", BundlePath("ui"), FakeReply::Status(500));
                break;
            case Fault::CutBody:
                server.Answer("GET", BundlePath("ui"), FakeReply::CutBody(200, ui));
                break;
            case Fault::TooLong:
                // One byte more than the catalog's size, with all the expected bytes in front of
                // it.
                server.Answer("GET", BundlePath("ui"), FakeReply::Text(200, ui + "+"));
                break;
            case Fault::Hang:
                server.Answer("GET", BundlePath("ui"), FakeReply::Hang(200, ui));
                break;
            case Fault::Corrupt: {
                std::string corrupt = ui;
                // The length stays right and only the last byte differs, so the content has to be
                // checked to notice it.
                corrupt[corrupt.size() - 1] ^= 0x01;
                ASSERT_TRUE(FileSystem::WriteAtomic(Live() / "ui.bundle", corrupt));
                break;
            }
        }
    }
    // Undoes any of the faults without being told which: the scripted answer goes, a held reply is
    // let go, and packing again overwrites an altered bundle file.
    void Mend() {
        server.routes().Remove("GET", BundlePath("ui"));
        server.ReleaseHeld();
        source.Pack(Live());
    }
};

TEST_P(StoreFaults, EndTheDownloadFailedWithNothingOfTheBundleCachedUntilTheStoreIsMended) {
    StartManager();
    ASSERT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"common", "ui"}));
    // Watching starts after the size check, so the record holds only what the download raises.
    WatchDownloads();
    // The catalog was already fetched by the size check above, so the fault meets the download of
    // the bundle and nothing earlier.
    Break(GetParam().fault);
    const platform::LogCapture log;

    Await(manager().StartDownloadAsync());
    EXPECT_EQ(events_.finished, std::vector<bool>{false});
    EXPECT_FALSE(manager().IsDownloadCompleted());
    EXPECT_FALSE(manager().IsDownloading());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "bundle \"ui\""));
    // What was verified before the fault stays.
    EXPECT_TRUE(HoldsVerified("common"));
    EXPECT_TRUE(LeftNothingOf("ui"));
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"ui"}));

    Mend();
    // Without this reset the failed run's entry would still stand in front of the second run's
    // result.
    events_ = {};
    Await(manager().StartDownloadAsync());
    EXPECT_EQ(events_.finished, std::vector<bool>{true});
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_TRUE(HoldsVerified("ui"));
}

// The case names become part of the test names, so they must be made of characters that GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(
    RemoteAssets, StoreFaults,
    ::testing::Values(FaultCase{"NotFound", Fault::NotFound}, FaultCase{"ServerError", Fault::ServerError},
                      FaultCase{"CutBody", Fault::CutBody}, FaultCase{"CorruptBundle", Fault::Corrupt},
                      FaultCase{"LongerThanTheCatalogSays", Fault::TooLong},
                      FaultCase{"HangTimedOut", Fault::Hang}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteAssetDownloads, ANewCatalogVersionChangesTheSizeAndABrokenOneLeavesTheOldInForce) {
    StartManager();
    ASSERT_EQ(Await(manager().CheckAndDownloadAsync()), true);
    const fs::path cachedCatalog = dataDir() / platform::AssetBundleSystem::kCacheFolder / "catalog.json";
    const std::string firstVersion = catalog.catalogVersion;
    EXPECT_EQ(platform::BundleCatalog::Read(*FileSystem::ReadText(cachedCatalog)).catalog->catalogVersion,
              firstVersion);

    PublishNewVersion();
    ASSERT_NE(catalog.catalogVersion, firstVersion);
    // The new version changes only "ui", so "common" stays valid in the cache although the catalog
    // around it is new.
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"ui"}));
    const std::string inForce = *FileSystem::ReadText(cachedCatalog);
    EXPECT_EQ(platform::BundleCatalog::Read(inForce).catalog->catalogVersion, catalog.catalogVersion);

    platform::Json badHash = *platform::JsonParse(*FileSystem::ReadText(Live() / "catalog.json"));
    badHash["catalogVersion"] = "third";
    // This catalog still parses as JSON and fails only on the hash's form, while the other broken
    // text below ends in the middle of the object.
    badHash["bundles"][1]["sha256"] = "not a hash";
    for (const std::string& broken :
         {std::string("{\"catalogVersion\": \"third\", "), platform::JsonDump(badHash)}) {
        ASSERT_TRUE(FileSystem::WriteAtomic(Live() / "catalog.json", broken));
        const platform::LogCapture log;
        EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"ui"}));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "the fetched catalog is refused"));
        // The refused text must not reach the cached file, since a later run may have nothing else
        // to start from.
        EXPECT_EQ(*FileSystem::ReadText(cachedCatalog), inForce);
        EXPECT_FALSE(manager().IsDownloadCompleted());
    }
}

TEST_F(RemoteAssetDownloads, ACatalogAndBundlesCachedInOneRunServeTheNextWithoutTheStore) {
    StartManager();
    ASSERT_TRUE(Await(manager().CheckAndDownloadAsync()));
    server.Stop();

    // A second bundle system on the same engine stands for the next run. With the server stopped,
    // its catalog can only come from the cache.
    platform::AssetBundleSystem nextRun(engine());
    Await(nextRun.InitializeAsync());
    ASSERT_TRUE(nextRun.catalog());
    EXPECT_EQ(nextRun.catalog()->catalogVersion, catalog.catalogVersion);
    EXPECT_EQ(Await(nextRun.GetDownloadSizeAsync("default")), 0);
    // The cached catalog also knows the sizes of bundles that were never downloaded, so this
    // answer needs no store either.
    EXPECT_EQ(Await(nextRun.GetDownloadSizeAsync("extra")), Size({"extra"}));
}

TEST_F(RemoteAssetDownloads, AnAddressThatIsNotHttpsToAnotherHostIsRefusedWithoutARequest) {
    // The catalog's own address.
    Await(manager().InitAsync("http://cdn.example.com/live", true));
    WatchDownloads();
    {
        const platform::LogCapture log;
        // The refusal shows up as a size of 0, the same number as when nothing is missing; the
        // warning and the absent event tell more.
        EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "plain http is sent only to loopback hosts"));
    }
    EXPECT_TRUE(events_.hasBundles.empty());
    EXPECT_EQ(server.requestCount(), 0u);

    // A bundle's address in a catalog from the store.
    store().SetInternalIdTransform([this](const std::string& id) {
        const std::string placeholder(OrvaneLib::RemoteAssetManager::kRemotePathPlaceholder);
        // Swaps only the leading placeholder for the loopback folder and keeps the rest. An id
        // without the placeholder passes unchanged, as the full address set below does.
        return id.starts_with(placeholder) ? RemoteFolder() + id.substr(placeholder.size()) : id;
    });
    platform::Json edited = *platform::JsonParse(*FileSystem::ReadText(Live() / "catalog.json"));
    for (platform::Json& bundle : edited["bundles"]) {
        if (bundle["id"] == "ui") {
            bundle["address"] = "http://cdn.example.com/live/ui.bundle";
        }
    }
    ASSERT_TRUE(FileSystem::WriteAtomic(Live() / "catalog.json", platform::JsonDump(edited)));
    const platform::LogCapture log;
    // The catalog is now reachable and "common" arrives; the one refused bundle is enough to make
    // the whole result false.
    EXPECT_TRUE(Await(manager().CheckAndDownloadAsync()) == false);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "bundle \"ui\" was not fetched"));
    EXPECT_TRUE(HoldsVerified("common"));
    EXPECT_TRUE(LeftNothingOf("ui"));
    for (const campz::fake::FakeRequest& request : server.requests()) {
        EXPECT_NE(request.path, BundlePath("ui"));
    }
}

TEST_F(RemoteAssetDownloads, ARequestDuringARunningDownloadRaisesNothingAndTheRunningOneFinishesOnce) {
    ShipRuntimeSettings(30'000);
    StartManager();
    ASSERT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"common", "ui"}));
    // The held reply keeps the first download open for as long as the test needs, until
    // ReleaseHeld.
    server.Answer("GET", BundlePath("ui"), FakeReply::Hang(200, StoreBytes("ui")));
    WatchDownloads();

    const platform::Task<void> running = manager().StartDownloadAsync();
    RunUntilRealTime([this] { return server.heldCount() == 1; });
    const platform::Task<void> second = manager().StartDownloadAsync();
    // A second request returns already completed and does not wait for the running download.
    EXPECT_TRUE(second.IsCompleted());
    // A size check meanwhile moves the state on but lifts no guard.
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"ui"}));
    // The state no longer says downloading although the transfer is still open, so IsDownloading
    // alone cannot tell whether a new one may start.
    EXPECT_FALSE(manager().IsDownloading());
    const platform::Task<void> third = manager().StartDownloadAsync();
    EXPECT_TRUE(third.IsCompleted());
    // Its size check raises the second event, and in the same step it finds the download running.
    const platform::Task<bool> checked = manager().CheckAndDownloadAsync();
    RunUntilRealTime([this] { return events_.hasBundles.size() == 2; });
    EXPECT_FALSE(checked.IsCompleted());
    EXPECT_EQ(events_.startedFrames.size(), 1u);
    EXPECT_TRUE(events_.finished.empty());

    server.ReleaseHeld();
    Await(running);
    // Unlike StartDownloadAsync, the combined check waits for the running download and takes over
    // its result.
    EXPECT_TRUE(Await(checked));
    EXPECT_EQ(events_.finished, std::vector<bool>{true});
    EXPECT_EQ(events_.startedFrames.size(), 1u);
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_TRUE(HoldsVerified("ui"));
}

TEST_F(RemoteAssetDownloads, AThrowingSubscriberIsLoggedAndChangesNoOutcome) {
    StartManager();
    const auto fail = [] { throw std::runtime_error("subscriber broke"); };
    links_.push_back(manager().OnHasBundlesToDownload().Subscribe([fail](std::int64_t) { fail(); }));
    links_.push_back(manager().OnDownloadStarted().Subscribe(fail));
    links_.push_back(manager().OnDownloadProgress().Subscribe(
        [fail](const OrvaneLib::DownloadProgressStatus&) { fail(); }));
    links_.push_back(manager().OnDownloadFinished().Subscribe([fail](bool) { fail(); }));
    // The recorder subscribes after the throwing handlers. If handlers run in the order they
    // subscribed, a throw that cut the round short would leave its lists empty.
    WatchDownloads();
    const platform::LogCapture log;

    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), Size({"common", "ui"}));
    EXPECT_FALSE(manager().IsDownloadCompleted());
    Await(manager().StartDownloadAsync());
    // Nothing left: the request ends at once, also once.
    Await(manager().StartDownloadAsync());
    EXPECT_EQ(events_.hasBundles.size(), 1u);
    EXPECT_EQ(events_.startedFrames.size(), 1u);
    EXPECT_FALSE(events_.progress.empty());
    // The second request has nothing to fetch, so it adds a finished event but neither a start nor
    // a size event.
    EXPECT_EQ(events_.finished, (std::vector<bool>{true, true}));
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_TRUE(HoldsVerified("ui"));
    for (const char* event :
         {"OnHasBundlesToDownload", "OnDownloadStarted", "OnDownloadProgress", "OnDownloadFinished"}) {
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[RemoteAssets] An " + std::string(event) +
                                                                " handler failed: subscriber broke"))
            << event;
    }
}

TEST_F(RemoteAssetDownloads, ADownloadAskedForBeforeTheStartReachesTheStoreOfTheSettings) {
    // No StartManager here: the manager has to take its address from this settings text, which is
    // added before the folder is read from the settings.
    engine().resources().AddText(OrvaneLib::OrvaneLibSettings::kResourceName,
                                 R"({"RemoteAssetsRemoteBaseUrl": ")" + server.Url(kStore) + "\"}");
    const std::string folder = OrvaneLib::OrvaneLibSettings::Instance()->RemoteAssetUrl();
    ASSERT_TRUE(folder.starts_with(server.Url(kStore) + "/"));
    // Cuts the store's address and the slash after it off the folder, leaving the path below the
    // served root. Packing there puts the catalog where the manager will ask for it.
    catalog = source.Pack(storeRoot.path() / folder.substr(server.Url(kStore).size() + 1));
    WatchDownloads();

    EXPECT_TRUE(Await(manager().CheckAndDownloadAsync()));
    EXPECT_TRUE(manager().IsInitialized());
    EXPECT_TRUE(manager().IsAvailable());
    EXPECT_EQ(store().ResolveInternalId("GameSettings.RemotePath/ui.bundle"), folder + "/ui.bundle");
    EXPECT_EQ(events_.finished, std::vector<bool>{true});
    EXPECT_TRUE(HoldsVerified("common"));
    EXPECT_TRUE(HoldsVerified("ui"));
}

TEST_F(RemoteAssetDownloads, AFailedSizeCheckFailsTheCheckAndTheDownload) {
    StartManager();
    const fs::path bundles = Cached("ui").parent_path();
    ASSERT_TRUE(FileSystem::DeleteTree(bundles));
    // A plain file now stands where the bundle folder belongs, which makes the size check fail in
    // the cache and not at the store.
    ASSERT_TRUE(FileSystem::WriteAtomic(bundles, "not a folder"));
    WatchDownloads();

    EXPECT_FALSE(Await(manager().CheckAndDownloadAsync()));
    EXPECT_FALSE(manager().IsDownloadCompleted());
    EXPECT_FALSE(manager().IsDownloading());
    // A failed check also answers 0, so callers cannot read 0 as "everything is there"; the
    // completed state stays false.
    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), 0);
    ExpectOnlyFinished({});
    Await(manager().StartDownloadAsync());
    // The combined check gives up before the download and raises nothing, whereas a direct start
    // always owes its caller a finished event.
    ExpectOnlyFinished({false});
    EXPECT_FALSE(manager().IsDownloadCompleted());
}

}  // namespace
