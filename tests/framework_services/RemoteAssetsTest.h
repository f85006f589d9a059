#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/events/Event.h"
#include "tests/framework_services/ServicesTest.h"

namespace campz::test {

// What the download events raised since the watch began; the frames are the engine's frame counts.
struct DownloadEvents {
    struct Progress {
        std::int64_t frame;
        OrvaneLib::DownloadProgressStatus status;
    };
    std::vector<std::int64_t> hasBundles;
    std::vector<std::int64_t> startedFrames;
    std::vector<Progress> progress;
    std::vector<bool> finished;
    std::int64_t finishedFrame = -1;
};

// The remote-asset manager over the engine's asset-bundle system, with the store's runtime settings
// shipped when a test asks for them: the resources are the test's own, since the app's ship them.
class RemoteAssetsTest : public ServicesTest {
protected:
    RemoteAssetsTest() : ServicesTest(EngineFixtureOptions{.privateResources = true}) {}

    platform::AssetBundleSystem& store() { return engine().System<platform::AssetBundleSystem>(); }
    OrvaneLib::RemoteAssetManager& manager() { return *OrvaneLib::RemoteAssetManager::Instance(); }

    // The settings that set the store up: the catalog in the remote folder, and the request time-out.
    void ShipRuntimeSettings(std::int64_t timeoutMilliseconds = 30'000) {
        engine().resources().AddText(platform::AssetBundleSettings::kResourceName,
                                     R"({"catalogAddress": "GameSettings.RemotePath/catalog.json",
                                         "timeoutMilliseconds": )" +
                                         std::to_string(timeoutMilliseconds) + "}");
    }

    void WatchDownloads() {
        OrvaneLib::RemoteAssetManager& m = manager();
        links_.push_back(m.OnHasBundlesToDownload().Subscribe(
            [this](std::int64_t bytes) { events_.hasBundles.push_back(bytes); }));
        links_.push_back(
            m.OnDownloadStarted().Subscribe([this] { events_.startedFrames.push_back(Frame()); }));
        links_.push_back(
            m.OnDownloadProgress().Subscribe([this](const OrvaneLib::DownloadProgressStatus& status) {
                events_.progress.push_back({Frame(), status});
            }));
        links_.push_back(m.OnDownloadFinished().Subscribe([this](bool ok) {
            events_.finished.push_back(ok);
            events_.finishedFrame = Frame();
        }));
    }

    void ExpectOnlyFinished(const std::vector<bool>& finished) const {
        EXPECT_TRUE(events_.hasBundles.empty());
        EXPECT_TRUE(events_.startedFrames.empty());
        EXPECT_TRUE(events_.progress.empty());
        EXPECT_EQ(events_.finished, finished);
    }

    std::int64_t Frame() { return engine().time().frameCount; }

    DownloadEvents events_;
    std::vector<platform::Subscription> links_;
};

}  // namespace campz::test
