/*
 * Runs the campz binary in its remote-assets demo mode and checks the lines it prints. One test
 * serves bundles from a local dev server and runs twice on one data folder, so that the second run
 * must use what the first stored. The other has no server and expects the same scenes and copies
 * from the built-ins. Both share one flow check, which takes the wording of the asset source as
 * its parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/CampzRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Applies to each wait on its own: a demo run, the server's address line and the server's end.
constexpr auto kLimit = std::chrono::seconds(30);

using DemoRun = campz::test::CampzRun;

DemoRun RunDemo(const std::filesystem::path& dataDir, const std::string& server) {
    return DemoRun::Of({"--remote-assets-demo", "--data-dir", dataDir.string(), "--server", server}, kLimit);
}

std::string Dump(const DemoRun& run) {
    return run.Text();
}

// The flow's part of a run: its scenes, its copies and the clean-up.
void ExpectFlow(const DemoRun& run, const std::string& source) {
    // A run killed at the limit has no status, so it fails here as well as one that ends with an
    // error.
    EXPECT_EQ(run.status, 0) << Dump(run);
    EXPECT_TRUE(run.Has("[campz] game scene GameScene " + source + ", UI scene UIScene " + source))
        << Dump(run);
    EXPECT_TRUE(run.Has("[campz] copy Player(Clone) at (0.00, 0.00, 0.00)")) << Dump(run);
    // Only the number of enemies is fixed here; their positions are left out of the match.
    EXPECT_EQ(run.CountStarting("[campz] copy EnemyBasic(Clone) at ("), 3u) << Dump(run);
    EXPECT_TRUE(run.Has("[campz] copy HUD(Clone) at (0.00, 0.00, 0.00)")) << Dump(run);
    EXPECT_TRUE(run.Has("[campz] clean-up done: scenes loaded GameScene; assets cached: none")) << Dump(run);
    EXPECT_TRUE(
        run.Has("[campz] RemoteAssetSceneExample commands: LoadMainSceneExample \"메인 씬 로드\"; "
                "LoadAdditiveSceneExample \"Additive 씬 로드\"; LoadSceneWithManualActivationExample \"씬 "
                "프리로드 후 수동 활성화\"; UnloadLastAdditiveSceneExample \"마지막 Additive 씬 언로드\"; "
                "UnloadAllAdditiveScenesExample \"모든 Additive 씬 언로드\"; TransitionSceneWithFadeExample "
                "\"페이드 씬 전환\"; TransitionSceneWithLoadingExample \"로딩 화면 씬 전환\""))
        << Dump(run);
    // Guards back(), which is undefined on an empty vector. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "[campz] quit");
}

TEST(RemoteAssetsDemo, DownloadsFromTheDevServerOnceThenRunsFromTheCachedBundles) {
    // Port 0 lets the system choose a free port, so the address has to be read from the server's
    // output.
    campz::test::ChildProcess server(CAMPZ_DEVSERVER_PATH,
                                     {"--port", "0", "--bundles", CAMPZ_DEMO_BUNDLE_STORE});
    ASSERT_TRUE(server.started());
    const std::string address = campz::test::DevServerAddress(server, kLimit);
    ASSERT_FALSE(address.empty());
    const campz::test::TempDir dir;

    // Both runs get the same data folder; a fresh one for the second would bring the download
    // back.
    const DemoRun first = RunDemo(dir.path() / "data", address);
    EXPECT_TRUE(first.Has("[campz] framework started: remote assets on, store " + address +
                          "/bundle-store/0.1.0/bundles/0/live"))
        << Dump(first);
    EXPECT_TRUE(first.Has("[campz] download popup shown")) << Dump(first);
    // Matched by its start because the size that follows is not fixed by the test.
    EXPECT_EQ(first.CountStarting("[campz] download popup: 다운로드 크기: "), 1u) << Dump(first);
    EXPECT_TRUE(first.Has("[campz] pressed the download button")) << Dump(first);
    EXPECT_TRUE(first.Has("[campz] download popup: 다운로드 완료!")) << Dump(first);
    EXPECT_TRUE(first.Has("[campz] download popup closed")) << Dump(first);
    ExpectFlow(first, "from a bundle");

    const DemoRun second = RunDemo(dir.path() / "data", address);
    EXPECT_TRUE(second.Has("[campz] nothing to download")) << Dump(second);
    EXPECT_FALSE(second.Has("[campz] download popup shown")) << Dump(second);
    ExpectFlow(second, "from a bundle");
    // The server has to live through both runs, so it is ended last, and its exit status must be
    // 0.
    EXPECT_EQ(server.Terminate(kLimit), 0);
}

TEST(RemoteAssetsDemo, WithoutAStoreRunsTheSameFlowOnTheBuiltInsAndSaysSo) {
    const campz::test::TempDir dir;
    // Nothing listens there.
    const DemoRun run = RunDemo(dir.path() / "data", "http://127.0.0.1:1");
    // The second run with cached bundles prints this line too; the next check is what tells an
    // unreachable store apart.
    EXPECT_TRUE(run.Has("[campz] nothing to download")) << Dump(run);
    EXPECT_TRUE(run.Has("[campz] the bundle store is unreachable: the flow runs on the built-ins"))
        << Dump(run);
    ExpectFlow(run, "built in");
}

}  // namespace
