#include "framework_services/remote_assets/RemoteAssetManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/sdk/AssetBundleSystem.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::RemoteAssetManager;
using platform::AssetBundleSystem;

constexpr const char* kRemoteFolder = "https://cdn.example.com/1.2.3/bundles/45/live";
constexpr const char* kBundleAddress =
    "https://cdn.example.com/GameSettings.RemotePath/ui_GameSettings.RemotePath.bundle";

// What the download events raised since the watch began.
struct DownloadEvents {
    int hasBundles = 0;
    int started = 0;
    int progress = 0;
    std::vector<bool> finished;
};

class RemoteAssets : public campz::test::ServicesTest {
protected:
    AssetBundleSystem& store() { return engine().System<AssetBundleSystem>(); }
    RemoteAssetManager& manager() { return *RemoteAssetManager::Instance(); }

    // A store with its set-up in place, which starts when asked.
    void ConfigureStore() { store().runtimeDataPath("/app/bundle-settings"); }

    void WatchDownloads() {
        RemoteAssetManager& m = manager();
        links_.push_back(
            m.OnHasBundlesToDownload().Subscribe([this](std::int64_t) { ++events_.hasBundles; }));
        links_.push_back(m.OnDownloadStarted().Subscribe([this] { ++events_.started; }));
        links_.push_back(m.OnDownloadProgress().Subscribe(
            [this](const OrvaneLib::DownloadProgressStatus&) { ++events_.progress; }));
        links_.push_back(
            m.OnDownloadFinished().Subscribe([this](bool ok) { events_.finished.push_back(ok); }));
    }

    void ExpectOnlyFinished(const std::vector<bool>& finished) const {
        EXPECT_EQ(events_.hasBundles, 0);
        EXPECT_EQ(events_.started, 0);
        EXPECT_EQ(events_.progress, 0);
        EXPECT_EQ(events_.finished, finished);
    }

    DownloadEvents events_;

private:
    std::vector<platform::Subscription> links_;
};

struct UnavailableCase {
    const char* name;
    bool useRemoteAssets;
    std::string runtimeDataPath;
    std::optional<std::string> pathFailure;
    std::optional<std::string> initFailure;
    std::size_t initializations;
    // The warning that names the failure; none where nothing failed.
    std::optional<std::string> warning;
};

class UnavailableStart : public RemoteAssets, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(UnavailableStart, EndsInitialisedButUnavailableAndEveryDownloadAnswersAtOnce) {
    const UnavailableCase& c = GetParam();
    store().runtimeDataPath(c.runtimeDataPath);
    store().runtimeDataPathFailure(c.pathFailure);
    store().initializationFailure(c.initFailure);
    const platform::LogCapture log;

    Finish(manager().InitAsync(kRemoteFolder, c.useRemoteAssets));
    EXPECT_TRUE(manager().IsInitialized());
    EXPECT_FALSE(manager().IsAvailable());
    EXPECT_FALSE(manager().IsDownloading());
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_EQ(store().initializationCount(), c.initializations);
    EXPECT_FALSE(store().hasInternalIdTransform());
    if (c.warning) {
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, *c.warning));
    } else {
        EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
    }

    WatchDownloads();
    EXPECT_EQ(Finish(manager().GetDownloadSizeAsync()), 0);
    ExpectOnlyFinished({});
    Finish(manager().StartDownloadAsync());
    ExpectOnlyFinished({true});
    EXPECT_TRUE(Finish(manager().CheckAndDownloadAsync("default")));
    ExpectOnlyFinished({true});
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_FALSE(manager().IsAssetCached("Prefab/Hero"));

    // Unavailable for the rest of the run: a later start, with the store now in order, changes nothing.
    ConfigureStore();
    store().runtimeDataPathFailure(std::nullopt);
    store().initializationFailure(std::nullopt);
    Finish(manager().InitAsync("https://elsewhere.example.com", true));
    EXPECT_FALSE(manager().IsAvailable());
    EXPECT_EQ(store().initializationCount(), c.initializations);
}

INSTANTIATE_TEST_SUITE_P(
    RemoteAssets, UnavailableStart,
    ::testing::Values(UnavailableCase{"SwitchedOff", false, "/app/bundle-settings", std::nullopt,
                                      std::nullopt, 0, std::nullopt},
                      UnavailableCase{"DesktopWithoutSetUp", true, "", std::nullopt, std::nullopt, 0,
                                      std::nullopt},
                      UnavailableCase{"UnreadableSetUp", true, "/app/bundle-settings", "settings file locked",
                                      std::nullopt, 0, "settings file locked"},
                      UnavailableCase{"StoreFailsToStart", true, "/app/bundle-settings", std::nullopt,
                                      "catalog host unreachable", 1, "catalog host unreachable"}),
    [](const ::testing::TestParamInfo<UnavailableCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteAssets, AConfiguredStoreStartsAndOnlyANonEmptyRemotePathRewritesBundleAddresses) {
    struct Case {
        std::optional<std::string> remotePath;
        std::string resolved;
    };
    const std::vector<Case> cases = {
        {kRemoteFolder, "https://cdn.example.com/" + std::string(kRemoteFolder) + "/ui_" +
                            std::string(kRemoteFolder) + ".bundle"},
        {"", kBundleAddress},
        {std::nullopt, kBundleAddress},
    };
    ConfigureStore();
    for (const Case& c : cases) {
        const std::string label = c.remotePath.value_or("(none)");
        // A fresh manager and store transform for each case: the start runs once per manager.
        platform::Object::Destroy(manager().gameObject());
        engine().Step();
        store().SetInternalIdTransform({});
        const std::size_t before = store().initializationCount();

        platform::Task<void> start = manager().InitAsync(c.remotePath, true);
        // The start waits for the store's own initialisation.
        EXPECT_FALSE(start.IsCompleted()) << label;
        EXPECT_FALSE(manager().IsInitialized()) << label;
        Finish(start);
        EXPECT_TRUE(manager().IsInitialized()) << label;
        EXPECT_TRUE(manager().IsAvailable()) << label;
        EXPECT_FALSE(manager().IsDownloading()) << label;
        EXPECT_FALSE(manager().IsDownloadCompleted()) << label;
        EXPECT_EQ(store().initializationCount(), before + 1) << label;
        EXPECT_EQ(store().ResolveInternalId(kBundleAddress), c.resolved) << label;
        EXPECT_EQ(store().ResolveInternalId("Assets/Prefabs/Hero.prefab"), "Assets/Prefabs/Hero.prefab")
            << label;

        // A second start with other arguments changes nothing.
        Finish(manager().InitAsync("https://elsewhere.example.com", false));
        EXPECT_TRUE(manager().IsAvailable()) << label;
        EXPECT_EQ(store().initializationCount(), before + 1) << label;
        EXPECT_EQ(store().ResolveInternalId(kBundleAddress), c.resolved) << label;
    }
}

TEST_F(RemoteAssets, ADownloadRequestBeforeTheStartStartsTheStoreWithoutRewritingAddresses) {
    ConfigureStore();
    WatchDownloads();
    Finish(manager().StartDownloadAsync("default"));
    EXPECT_TRUE(manager().IsInitialized());
    EXPECT_TRUE(manager().IsAvailable());
    EXPECT_EQ(store().initializationCount(), 1u);
    EXPECT_FALSE(store().hasInternalIdTransform());
    // The store has nothing to fetch: the request ends at once, well.
    ExpectOnlyFinished({true});
    EXPECT_TRUE(manager().IsDownloadCompleted());
}

}  // namespace
