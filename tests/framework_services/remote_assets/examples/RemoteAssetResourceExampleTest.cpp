/*
 * Exercises each command of the resource example on built-in assets: copying a prefab with and
 * without waiting, loading, releasing and cleaning up. Copies go under one parent object, so their
 * places can be read from the scene and compared with the example's own list. A table runs each
 * command on a freshly started example and then resets the cache, the copies and the scripted
 * draws for the next row. Two further tests cover copies the example has forgotten and commands
 * given after the manager is gone.
 */
#include "framework_services/remote_assets/examples/RemoteAssetResourceExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "tests/framework_services/remote_assets/examples/ExamplesTest.h"

namespace {

using OrvaneLib::Examples::RemoteAssetResourceExample;
using platform::GameObject;
using platform::Ref;

class ResourceExample : public campz::test::BuiltInExamplesTest {
protected:
    void SetUp() override {
        // The base must be set up first, as the next line already uses the host it provides.
        BuiltInExamplesTest::SetUp();
        parent = GameObject::Create("Spawned", host.get());
    }
    // A started example, its templates preloaded.
    RemoteAssetResourceExample& StartExample() {
        RemoteAssetResourceExample& made = host->AddComponent<RemoteAssetResourceExample>();
        // Set before the step below, in which the component starts and preloads its templates.
        made._spawnParent = parent;
        engine().Step();
        // EXPECT is used because a gtest ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(manager().IsAssetCached("Prefabs/Player"));
        EXPECT_TRUE(manager().IsAssetCached("Prefabs/Item"));
        return made;
    }
    std::vector<platform::Vector3> SpawnedPlaces() const {
        std::vector<platform::Vector3> places;
        for (const GameObject* child : parent->children()) {
            places.push_back(child->transform().position());
        }
        return places;
    }

    Ref<GameObject> parent;
};

TEST_F(ResourceExample, EachCommandDoesWhatItSays) {
    struct Case {
        const char* command;
        // Before the command: the test key released from the cache.
        bool uncached;
        std::function<void(RemoteAssetResourceExample&)> run;
        std::vector<platform::Vector3> spawned;
        // A key counts only if the probe loop below also names it; there a key that is not listed
        // must be uncached.
        std::vector<std::string> cached;
        // The scripted draws the command leaves.
        std::size_t drawsLeft = 2;
    };
    // Each row gets the draws -5 and 5. A command with a position takes both as x and z, giving
    // {-5, 0, 5} and leaving 0; the others leave the default 2. Without waiting, an uncached
    // prefab yields no copy and is not loaded either, so both lists stay empty. The loading rows
    // drop the player prefab first, so that only the newly loaded key is listed.
    const std::vector<Case> cases = {
        {"InstantiateAsyncExample",
         false,
         [this](auto& e) { Finish(e.InstantiateAsyncExample()); },
         {{0, 0, 0}},
         {"Prefabs/Player"}},
        {"InstantiateAsyncWithPositionExample",
         false,
         [this](auto& e) { Finish(e.InstantiateAsyncWithPositionExample()); },
         {{-5, 0, 5}},
         {"Prefabs/Player"},
         0},
        {"InstantiateSyncExample",
         false,
         [](auto& e) { e.InstantiateSyncExample(); },
         {{0, 0, 0}},
         {"Prefabs/Player"}},
        {"InstantiateSyncExample uncached", true, [](auto& e) { e.InstantiateSyncExample(); }, {}, {}},
        {"InstantiateSyncWithPositionExample",
         false,
         [](auto& e) { e.InstantiateSyncWithPositionExample(); },
         {{-5, 0, 5}},
         {"Prefabs/Player"},
         0},
        // The place is drawn even when nothing is copied.
        {"InstantiateSyncWithPositionExample uncached",
         true,
         [](auto& e) { e.InstantiateSyncWithPositionExample(); },
         {},
         {},
         0},
        {"LoadTextureExample",
         true,
         [this](auto& e) { Finish(e.LoadTextureExample()); },
         {},
         {"Textures/TestTexture"}},
        {"LoadScriptableObjectExample",
         true,
         [this](auto& e) { Finish(e.LoadScriptableObjectExample()); },
         {},
         {"Data/GameConfig"}},
        {"ReleaseAssetExample", false, [](auto& e) { e.ReleaseAssetExample(); }, {}, {}},
        {"CleanupExample", false, [this](auto& e) { Finish(e.CleanupExample()); }, {}, {"Prefabs/Player"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        RemoteAssetResourceExample& example = StartExample();
        if (c.uncached) {
            // Done after the start, because starting the example preloads this very key.
            manager().ReleaseAsset("Prefabs/Player");
        }
        random->QueueRangeFloat({-5.f, 5.f});
        c.run(example);
        EXPECT_EQ(SpawnedPlaces(), c.spawned);
        // The example's list must agree with the scene, since its end releases only the copies it
        // has listed.
        EXPECT_EQ(example._spawnedInstances.size(), c.spawned.size());
        for (const char* key : {"Prefabs/Player", "Textures/TestTexture", "Data/GameConfig"}) {
            // Compared both ways, so an asset left in the cache fails the row just as a missing
            // one does.
            const bool listed = std::find(c.cached.begin(), c.cached.end(), key) != c.cached.end();
            EXPECT_EQ(manager().IsAssetCached(key), listed) << key;
        }
        EXPECT_EQ(random->pending(), c.drawsLeft);

        // The example's end releases its copies.
        platform::Object::Destroy(example);
        // The step carries out the destruction, after which the copies must be gone from the
        // parent.
        engine().Step();
        EXPECT_TRUE(parent->children().empty());
        // Empties the cache so that an asset loaded by one row cannot satisfy the checks of the
        // next.
        manager().ReleaseAllAssets();
        // Takes the draws a row left over. Otherwise a row that leaves 2 would make the next one
        // start with 4 and fail its count.
        while (random->pending() > 0) {
            random->RangeFloat(0.f, 1.f);
        }
    }
}

TEST_F(ResourceExample, ReleasingAllAssetsForgetsTheCopiesWhichTheExamplesEndThenLeavesBe) {
    RemoteAssetResourceExample& example = StartExample();
    Finish(example.InstantiateAsyncExample());
    example.InstantiateSyncExample();
    ASSERT_EQ(parent->childCount(), 2u);

    // This empties the example's list and the cache but leaves the two copies in the scene, so
    // they no longer belong to any example.
    example.ReleaseAllAssetsExample();
    EXPECT_TRUE(example._spawnedInstances.empty());
    EXPECT_FALSE(manager().IsAssetCached("Prefabs/Player"));
    platform::Object::Destroy(example);
    engine().Step();
    // Still 2: the ending example finds its list empty and has nothing to release.
    EXPECT_EQ(parent->childCount(), 2u);

    RemoteAssetResourceExample& other = StartExample();
    Finish(other.InstantiateAsyncExample());
    // The second example adds a third child and releases only that one, so the count goes from 3
    // back to the 2 forgotten copies.
    other._ReleaseAllInstances();
    engine().Step();
    EXPECT_TRUE(other._spawnedInstances.empty());
    EXPECT_EQ(parent->childCount(), 2u);
}

TEST_F(ResourceExample, WithoutAManagerTheCommandsEndQuietlyButTheCleanUpFails) {
    RemoteAssetResourceExample& example = StartExample();
    // Taken away only after the start, whose preload needs the manager.
    LoseManager();
    // Finish passes on a task's error, as the clean-up check below shows, so getting past it means
    // the command dealt with the missing manager itself.
    Finish(example.InstantiateAsyncExample());
    Finish(example.LoadTextureExample());
    EXPECT_TRUE(example._spawnedInstances.empty());
    EXPECT_THROW(Finish(example.CleanupExample()), std::runtime_error);
    // The example's end must also get through without a manager.
    platform::Object::Destroy(example);
    engine().Step();
}

}  // namespace
