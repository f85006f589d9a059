/*
 * Runs the integration example's whole flow twice over: against downloaded bundles in a store, and
 * against scenes and prefabs built into the program. Both fixtures share one template, which adds
 * the example to the fixture's host, scripts the random draws that place the enemies, and compares
 * the copies left in the active scene. The draws must be queued before a flow starts, because they
 * are used up as enemies spawn. The last test interrupts the flow by clean-up and by destruction,
 * then takes the manager away to separate a quiet cancellation from a real failure.
 */
#include "framework_services/remote_assets/examples/RemoteAssetIntegrationExample.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/remote_assets/examples/ExamplesTest.h"

namespace {

using OrvaneLib::Examples::RemoteAssetIntegrationExample;
using platform::GameObject;

// The copies the flow leaves at the top of the active scene, with their places.
struct Copy {
    std::string name;
    platform::Vector3 position;
};

std::vector<Copy> CopiesIn(platform::Engine& engine, const std::string& sceneRoot) {
    std::vector<Copy> copies;
    for (const GameObject* root : engine.activeScene().GetRootGameObjects()) {
        // Only the root with this one name is left out; any other object the scene owns would be
        // counted as a copy.
        if (root->name() != sceneRoot) {
            copies.push_back({root->name(), root->transform().position()});
        }
    }
    return copies;
}

// The base depends on the template parameter, so inherited members must be reached through this->
// or the compiler will not look them up there.
template <class Fixture>
class IntegrationFlow : public Fixture {
protected:
    RemoteAssetIntegrationExample& Example() {
        // Adds the component again once the earlier one is destroyed, which the cancellation test
        // relies on for its last flow.
        if (!example) {
            example = this->host->template AddComponent<RemoteAssetIntegrationExample>();
        }
        return *example;
    }
    // The enemies' places at both ends of the range, which are included.
    void ScriptEnemyPlaces() { this->random->QueueRangeFloat({-10.f, 10.f, 10.f, -10.f, 0.5f, -2.f}); }
    void ExpectSpawned(const std::vector<Copy>& copies) {
        // The six draws are taken in pairs as x and z, with y left at 0: -10 and 10 give {-10, 0,
        // 10}, and 0.5 and -2 give {0.5, 0, -2}. The list is in spawn order, with the player first
        // and the HUD last.
        const std::vector<std::pair<std::string, platform::Vector3>> expected = {
            {"Player(Clone)", {0, 0, 0}},        {"EnemyBasic(Clone)", {-10, 0, 10}},
            {"EnemyBasic(Clone)", {10, 0, -10}}, {"EnemyBasic(Clone)", {0.5f, 0, -2}},
            {"HUD(Clone)", {0, 0, 0}},
        };
        // Stops here on a wrong count, since the loop indexes copies by the expected size. It
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(copies.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(copies[i].name, expected[i].first) << i;
            EXPECT_EQ(copies[i].position, expected[i].second) << i;
        }
    }

    platform::Ref<RemoteAssetIntegrationExample> example;
};

using StoreFlow = IntegrationFlow<campz::test::StoreExamplesTest>;
using BuiltInFlow = IntegrationFlow<campz::test::BuiltInExamplesTest>;

TEST_F(StoreFlow, DownloadsPreloadsLoadsBothScenesFromBundlesSpawnsAndCleansUpLeavingTheGameScene) {
    ScriptEnemyPlaces();
    // Counted first so that the checks measure what the flow adds, whatever handlers the manager
    // already has.
    const std::size_t handlersBefore = manager().OnDownloadProgress().count();
    Await(Example().StartGameFlowAsync());

    EXPECT_EQ(Await(manager().GetDownloadSizeAsync()), 0);
    EXPECT_EQ(manager().OnDownloadProgress().count(), handlersBefore + 1);
    for (const std::string& key : example->essentialKeys) {
        EXPECT_TRUE(manager().IsAssetCached(key)) << key;
    }
    EXPECT_TRUE(example->_gameScene.Handle.has_value());
    EXPECT_TRUE(example->_uiScene.Handle.has_value());
    EXPECT_EQ(engine().activeScene().name(), "GameScene");
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"GameScene", "UIScene"}));
    std::vector<Copy> copies = CopiesIn(engine(), "");
    // The game scene's own objects come first.
    copies.erase(copies.begin(), copies.begin() + 3);
    ExpectSpawned(copies);

    Await(example->CleanupAsync());
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"GameScene"});
    EXPECT_FALSE(manager().IsAssetCached("Prefabs/Player"));
    EXPECT_EQ(manager().assetHandleCount(), 0u);
    // The UI scene keeps its value, which names a scene that is gone.
    EXPECT_FALSE(example->_uiScene.IsValid());
    EXPECT_TRUE(example->_gameScene.IsValid());

    // Each run that downloads adds one more progress handler that does nothing.
    for (const platform::BundleEntry& bundle : catalog.bundles) {
        // With the bundle files gone the next run has something to download again; a run that
        // downloads nothing adds no handler.
        ASSERT_TRUE(platform::FileSystem::Delete(*store().BundlePath(bundle.id)));
    }
    // The first run used up its six draws, so the second needs its own.
    ScriptEnemyPlaces();
    Await(example->StartGameFlowAsync());
    EXPECT_EQ(manager().OnDownloadProgress().count(), handlersBefore + 2);
    EXPECT_EQ(example->progressHandlerCount(), 2u);
}

TEST_F(BuiltInFlow, RunsTheSameFlowOnTheBuiltInsWithoutDownloading) {
    ScriptEnemyPlaces();
    Finish(Example().StartGameFlowAsync());
    EXPECT_EQ(example->progressHandlerCount(), 0u);
    // A built-in scene is loaded without an asset handle, unlike the bundle scenes of the store
    // test.
    EXPECT_FALSE(example->_gameScene.Handle.has_value());
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"GameScene", "UIScene"}));
    ExpectSpawned(CopiesIn(engine(), "GameScene root"));
    // Nothing pending shows that exactly the six scripted draws were taken, two for each of three
    // enemies.
    EXPECT_EQ(random->pending(), 0u);

    Finish(example->CleanupAsync());
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"GameScene"});
}

TEST_F(StoreFlow, ACancellationEndsTheFlowQuietlyAndAnotherErrorFailsIt) {
    platform::Task<void> flow = Example().StartGameFlowAsync();
    // Cancelled while it downloads: nothing loads or spawns after.
    RunUntilRealTime([this] { return manager().IsDownloading(); });
    // Started before the flow is awaited, because the clean-up is what cancels it.
    platform::Task<void> cleanup = example->CleanupAsync();
    // Await passes on a task's error, as the last check of this test shows, so a plain return
    // means the cancellation was not reported as a failure.
    Await(flow);
    Await(cleanup);
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Start"});
    EXPECT_EQ(ActiveRoots(), std::vector<std::string>{"Start root"});

    // The example's destruction cancels it too.
    platform::Task<void> again = example->StartGameFlowAsync();
    // No frame runs between the start and the destruction, so the flow has to notice the loss of
    // its own component.
    platform::Object::Destroy(*example);
    Await(again);
    EXPECT_EQ(ActiveRoots(), std::vector<std::string>{"Start root"});

    LoseManager();
    platform::Task<void> failed = Example().StartGameFlowAsync();
    RunUntilRealTime([&failed] { return failed.IsCompleted(); });
    // Result rethrows what the task stored, which is why the flow is first run to completion
    // without Await.
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_THROW(Await(example->CleanupAsync()), std::runtime_error);
}

}  // namespace
