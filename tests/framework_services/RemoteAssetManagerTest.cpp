/*
 * Drives the remote-asset manager's start through both outcomes, over a real engine and
 * asset-bundle store but without a network server. The parameterised suite covers starts that end
 * unavailable: each case arranges the settings and cache folder, runs InitAsync, then checks the
 * manager's state, the store's start count and the log. It goes on to make the download calls and
 * a second start on the same manager. The other test covers a successful start and looks at how
 * the store then resolves bundle addresses, replacing the manager between cases because its start
 * runs once.
 */
#include "framework_services/remote_assets/RemoteAssetManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/RemoteAssetsTest.h"

namespace {

using campz::test::RemoteAssetsTest;
using OrvaneLib::RemoteAssetManager;

constexpr const char* kRemoteFolder = "https://cdn.example.com/1.2.3/bundles/45/live";
// The placeholder stands here twice, in the folder and in the file name, so a rewrite that stopped
// at the first match would be noticed.
constexpr const char* kBundleAddress =
    "https://cdn.example.com/GameSettings.RemotePath/ui_GameSettings.RemotePath.bundle";

struct UnavailableCase {
    const char* name;
    bool useRemoteAssets;
    // The text of the store's runtime settings; none where the app ships none.
    std::optional<std::string> runtimeSettings;
    // A file stands where the bundle cache's folder goes.
    bool cacheFolderBlocked;
    // The store's expected start count: 0 where the manager gives up before asking the store to
    // start, 1 where the store was asked and failed.
    std::size_t initializations;
    // The warning that names the failure; none where nothing failed.
    std::optional<std::string> warning;
};

class UnavailableStart : public RemoteAssetsTest, public ::testing::WithParamInterface<UnavailableCase> {
protected:
    std::filesystem::path cacheFolder() const {
        return dataDir() / platform::AssetBundleSystem::kCacheFolder;
    }
};

// Sound settings, so that the cases using them fail only through the switch or the blocked cache
// folder.
constexpr const char* kSettings = R"({"catalogAddress": "GameSettings.RemotePath/catalog.json"})";

TEST_P(UnavailableStart, EndsInitialisedButUnavailableAndEveryDownloadAnswersAtOnce) {
    const UnavailableCase& c = GetParam();
    if (c.runtimeSettings) {
        engine().resources().AddText(platform::AssetBundleSettings::kResourceName, *c.runtimeSettings);
    }
    if (c.cacheFolderBlocked) {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(cacheFolder(), "in the way"));
    }
    // Capturing has to begin before InitAsync, since the warnings checked below come from the
    // start.
    const platform::LogCapture log;

    Finish(manager().InitAsync(kRemoteFolder, c.useRemoteAssets));
    EXPECT_TRUE(manager().IsInitialized());
    EXPECT_FALSE(manager().IsAvailable());
    EXPECT_FALSE(manager().IsDownloading());
    EXPECT_TRUE(manager().IsDownloadCompleted());
    EXPECT_EQ(store().initializationCount(), c.initializations);
    // This holds for the failed store start too: no address rewriting is left behind in the store.
    EXPECT_FALSE(store().hasInternalIdTransform());
    if (c.warning) {
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, *c.warning));
    } else {
        EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
    }

    // The recorded events are never cleared, so each expectation below covers everything since
    // this point. StartDownloadAsync adds the single true; the list is still {true} after
    // CheckAndDownloadAsync, which therefore answers true without raising a finish event of its
    // own.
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
    ShipRuntimeSettings();
    ASSERT_TRUE(platform::FileSystem::Delete(cacheFolder()));
    Finish(manager().InitAsync("https://elsewhere.example.com", true));
    EXPECT_FALSE(manager().IsAvailable());
    // In the StoreFailsToStart case the count stays 1, which shows that the second start did not
    // try the store again.
    EXPECT_EQ(store().initializationCount(), c.initializations);
}

// Missing settings count as a normal state and log nothing, while settings that are cut short or
// lack a catalog address both give the "do not read" warning.
INSTANTIATE_TEST_SUITE_P(
    RemoteAssets, UnavailableStart,
    ::testing::Values(UnavailableCase{"SwitchedOff", false, kSettings, false, 0, std::nullopt},
                      UnavailableCase{"DesktopWithoutSetUp", true, std::nullopt, false, 0, std::nullopt},
                      UnavailableCase{"UnreadableSetUp", true, "{\"catalogAddress\": ", false, 0,
                                      "\"AssetBundles/RuntimeSettings\" do not read"},
                      UnavailableCase{"SetUpWithoutACatalog", true, "{}", false, 0, "do not read"},
                      UnavailableCase{"StoreFailsToStart", true, kSettings, true, 1,
                                      "the bundle cache folder cannot be made"}),
    [](const ::testing::TestParamInfo<UnavailableCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteAssetsTest, AConfiguredStoreStartsAndOnlyANonEmptyRemotePathRewritesBundleAddresses) {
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
    ShipRuntimeSettings();
    EXPECT_EQ(store().RuntimeDataPath(), (engine().resources().root() / "AssetBundles").string());
    for (const Case& c : cases) {
        const std::string label = c.remotePath.value_or("(none)");
        // A fresh manager and store transform for each case: the start runs once per manager.
        platform::Object::Destroy(manager().gameObject());
        engine().Step();
        // The store outlives the manager, so the first case's transform would otherwise still
        // rewrite addresses in the two cases that expect none.
        store().SetInternalIdTransform({});
        // The count also carries over from case to case, hence the comparison with before + 1 and
        // not with 1.
        const std::size_t before = store().initializationCount();

        // The task is kept and not finished at once, so the state can be checked before any frame
        // has run.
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
        // An address without the placeholder passes through unchanged, even while a transform is
        // in place.
        EXPECT_EQ(store().ResolveInternalId("Assets/Prefabs/Hero.prefab"), "Assets/Prefabs/Hero.prefab")
            << label;

        // A second start with other arguments changes nothing.
        Finish(manager().InitAsync("https://elsewhere.example.com", false));
        EXPECT_TRUE(manager().IsAvailable()) << label;
        EXPECT_EQ(store().initializationCount(), before + 1) << label;
        EXPECT_EQ(store().ResolveInternalId(kBundleAddress), c.resolved) << label;
    }
}

}  // namespace
