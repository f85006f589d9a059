/*
 * Loads assets, copies of templates and scenes through the remote asset manager, first with no
 * store available and then against a loopback store. Every key used for a fallback has a built-in
 * twin with other content, so the content shows which side answered. A remote result holds a
 * handle until it is released, and the tests compare the manager's counts per kind with the
 * store's count of open handles to catch a leak. Cancelled loads give an empty result, while
 * failed ones fall back to the built-in. The available fixture downloads the default label before
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TextAsset.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/CancellationToken.h"
#include "tests/framework_services/RemoteAssetStoreTest.h"
#include "tests/framework_services/RemoteAssetsTest.h"
#include "tools/fake_server/FakeReply.h"

namespace {

using OrvaneLib::SceneInstance;
using platform::DataAsset;
using platform::GameObject;
using platform::LoadSceneMode;
using platform::ObjectTemplate;
using platform::Ref;
using platform::SceneManager;
using platform::TextAsset;

// What the bundle's template carries.
struct Label : platform::Behaviour {
    std::string text;
};
// What marks a copy of the built-in template.
struct BuiltIn : platform::Behaviour {};

// The app's side: the component type the bundles name, and built-ins under the bundles' keys.
void ShipBuiltIns(platform::Engine& engine) {
    engine.componentTypes().Register("Label", [](GameObject& object, const platform::Json& fields) {
        object.AddComponent<Label>().text = fields.at("text").get<std::string>();
    });
    // These texts differ from the bundles' own: the remote "UI/Title" reads "Camp Z". A test can
    // therefore tell a fallback from a remote load by the text alone.
    engine.resources().AddText("UI/Title", "built-in title");
    engine.resources().AddText("Extra/Notes", "built-in notes");
    engine.resources().AddText("UI/Subtitle", "built-in subtitle");
    engine.resources().AddText("Data/GameConfig", R"({"waves": 3})");
    engine.templates().Register("UI/Button", [](GameObject& root) { root.AddComponent<BuiltIn>(); });
    engine.sceneRegistry().Register("Start", [](platform::Scene&) { GameObject::Create("start root"); });
    engine.sceneRegistry().Register("Menu", [](platform::Scene&) { GameObject::Create("built-in menu"); });
    // Gives the engine a loaded scene of its own, to which the tests add theirs and which remains
    // when those are unloaded.
    SceneManager::LoadScene("Start");
}

// The callback keeps a reference to the vector, so the vector must outlive the load that reports
// into it.
std::function<void(float)> Record(std::vector<float>& reports) {
    return [&reports](float progress) { reports.push_back(progress); };
}

// ---- an unavailable manager: everything from the built-ins ------------------------------------------

class UnavailableLoads : public campz::test::RemoteAssetsTest {
protected:
    void SetUp() override {
        ShipBuiltIns(engine());
        // Initialising without an address leaves the manager unavailable, which is the state that
        // all tests of this fixture rely on.
        Finish(manager().InitAsync(std::nullopt, false));
        ASSERT_FALSE(manager().IsAvailable());
    }
    platform::BuiltinAssets& builtIns() { return engine().System<platform::BuiltinAssets>(); }
};

TEST_F(UnavailableLoads, ABuiltInIsLoadedOnceAndCachedAMissingOneIsNotAndAnotherKindGivesNone) {
    const auto config = Finish(manager().LoadAssetAsync<DataAsset>("Data/GameConfig"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->data().at("waves"), 3);
    EXPECT_TRUE(manager().IsAssetCached("Data/GameConfig"));
    const std::size_t requests = builtIns().loadRequests();

    EXPECT_EQ(Finish(manager().LoadAssetAsync<DataAsset>("Data/GameConfig")), config);
    // The key is cached as another kind. The answer is null, and the cached entry is neither
    // replaced nor loaded again as text.
    EXPECT_EQ(Finish(manager().LoadAssetAsync<TextAsset>("Data/GameConfig")), nullptr);
    EXPECT_EQ(manager().TryGetCachedAsset<TextAsset>("Data/GameConfig"), nullptr);
    EXPECT_EQ(manager().TryGetCachedAsset<DataAsset>("Data/GameConfig"), config);
    EXPECT_EQ(builtIns().loadRequests(), requests) << "the cache answered each time";

    // A missing built-in is looked for again next time; a key is a path only under the resources' rule.
    EXPECT_EQ(Finish(manager().LoadAssetAsync<TextAsset>("Texts/Later")), nullptr);
    EXPECT_FALSE(manager().IsAssetCached("Texts/Later"));
    engine().resources().AddText("Texts/Later", "now here");
    EXPECT_EQ(Finish(manager().LoadAssetAsync<TextAsset>("Texts/Later"))->text(), "now here");
    // Followed as a path this would lead to the existing "UI/Title"; the null shows that such a
    // key is refused and not resolved.
    EXPECT_EQ(Finish(manager().LoadAssetAsync<TextAsset>("Texts/../UI/Title")), nullptr);
    EXPECT_FALSE(manager().IsAssetCached("Texts/../UI/Title"));
}

TEST_F(UnavailableLoads, PreloadsReportAfterEachKeyInOrderAndStopBeforeTheNextOnceCancelled) {
    const std::vector<std::string> keys = {"K/A", "K/B", "K/C", "K/D"};
    for (const std::string& key : keys) {
        engine().resources().AddText(key, key);
    }
    std::vector<float> reports;
    Finish(manager().PreloadAssetsAsync<TextAsset>(keys, Record(reports)));
    // Each report is the number of finished keys over their total: with four keys, 1/4, 2/4, 3/4
    // and 4/4.
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_TRUE(manager().IsAssetCached("K/D"));

    reports.clear();
    Finish(manager().PreloadAssetsAsync<TextAsset>({}, Record(reports)));
    // An empty list ends without any report, not even a final 1, so a caller cannot wait for one.
    EXPECT_TRUE(reports.empty());

    // The first preload cached all four keys; without this release "K/C" would still be there and
    // the check below could not show where the preload stopped.
    manager().ReleaseAllAssets();
    platform::CancellationSource cancel;
    Finish(manager().PreloadAssetsAsync<TextAsset>(
        keys,
        [&](float progress) {
            reports.push_back(progress);
            if (reports.size() == 2) {
                // Cancels from inside the report for the second key. That key stays cached, and
                // the third is not begun.
                cancel.Cancel();
            }
        },
        cancel.Token()));
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_TRUE(manager().IsAssetCached("K/B"));
    EXPECT_FALSE(manager().IsAssetCached("K/C"));

    // A label needs the store: done at once, nothing loaded.
    reports.clear();
    const std::size_t requests = builtIns().loadRequests();
    Finish(manager().PreloadAssetsByLabelAsync<TextAsset>("default", Record(reports)));
    EXPECT_EQ(reports, std::vector<float>{1.f});
    EXPECT_EQ(builtIns().loadRequests(), requests);
}

TEST_F(UnavailableLoads, CopiesAreBuiltInAndUntrackedAndGoThroughTheEngine) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<GameObject> copy = Finish(manager().InstantiateAsync("UI/Button", &parent));
    ASSERT_TRUE(copy.alive());
    EXPECT_NE(copy->GetComponent<BuiltIn>(), nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    const Ref<GameObject> placed = Finish(manager().InstantiateAsync("UI/Button", {4.f, 0.f, 0.f}, 0.f));
    EXPECT_EQ(placed->transform().position(), (platform::Vector3{4.f, 0.f, 0.f}));
    EXPECT_FALSE(Finish(manager().InstantiateAsync("UI/Nothing")).alive());
    // Copies of built-ins hold no handle, so the manager keeps no record of them and
    // ReleaseInstance has to cope with a copy it does not know.
    EXPECT_EQ(manager().instanceHandleCount(), 0u);

    manager().ReleaseInstance(copy);
    manager().ReleaseInstance(nullptr);
    // The destruction takes effect with the frame, so the copy is looked at only after a step. The
    // null release above must change nothing.
    engine().Step();
    EXPECT_FALSE(copy.alive());
    EXPECT_TRUE(placed.alive());
}

TEST_F(UnavailableLoads, ABuiltInSceneReportsItsProgressHeldBelowNineTenthsAndUnloadsThroughTheEngine) {
    std::vector<float> reports;
    std::vector<bool> there;
    const SceneInstance menu = Finish(manager().LoadSceneWithProgressAsync(
        "Scenes/Menu.scene", LoadSceneMode::Additive, [&](float progress) {
            reports.push_back(progress);
            there.push_back(GameObject::Find("built-in menu") != nullptr);
        }));
    EXPECT_EQ(reports, (std::vector<float>{0.f, 1.f, 1.f}));
    // The first report of 1 comes while the scene's root does not exist yet, so 1 means loaded and
    // not present. Only the last report finds the object.
    EXPECT_EQ(there, (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(menu.IsValid());
    // The key "Scenes/Menu.scene" found the scene registered as "Menu": the folder and the
    // extension are not part of the name.
    EXPECT_EQ(menu.Scene.name(), "Menu");
    EXPECT_FALSE(menu.Handle);

    // Unloading an empty instance completes at once, so the result of a failed load can be passed
    // on unchecked.
    EXPECT_TRUE(manager().UnloadSceneAsync(SceneInstance{}).IsCompleted());
    Finish(manager().UnloadSceneAsync(menu));
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(GameObject::Find("built-in menu"), nullptr);
    EXPECT_FALSE(Finish(manager().LoadSceneAsync("Scenes/Nowhere", LoadSceneMode::Additive)).IsValid());
    EXPECT_EQ(manager().sceneHandleCount(), 0u);
}

TEST_F(UnavailableLoads, ReleasesEmptyTheCacheAndTheCleanupLetsGoOfBuiltInsNobodyHolds) {
    Finish(manager().LoadAssetAsync<TextAsset>("UI/Title"));
    Finish(manager().LoadAssetAsync<DataAsset>("Data/GameConfig"));
    manager().ReleaseAsset("Never/Loaded");
    EXPECT_TRUE(manager().IsAssetCached("UI/Title"));
    manager().ReleaseAsset("UI/Title");
    EXPECT_FALSE(manager().IsAssetCached("UI/Title"));
    EXPECT_TRUE(manager().IsAssetCached("Data/GameConfig"));
    manager().ReleaseAllAssets();
    EXPECT_FALSE(manager().IsAssetCached("Data/GameConfig"));

    // Emptying the manager's cache does not unload anything by itself; the built-ins stay loaded
    // until the cleanup finds them without a holder. The test drops its own results for that
    // reason.
    EXPECT_EQ(builtIns().loadedCount(), 2u);
    Finish(manager().CleanupUnusedAssetsAsync());
    EXPECT_EQ(builtIns().loadedCount(), 0u);
}

// ---- an available manager against the loopback store ------------------------------------------------

// The store's "default" label downloaded (common and ui), "extra" not.
class RemoteLoads : public campz::test::RemoteAssetStoreTest {
protected:
    void SetUp() override {
        RemoteAssetStoreTest::SetUp();
        ShipBuiltIns(engine());
        StartManager();
        // The bundles must be in the cache first: the tests below expect remote content, and a
        // missing bundle would send them to the built-ins.
        ASSERT_TRUE(Await(manager().CheckAndDownloadAsync()));
    }
    // Counts the handles of all kinds at the store, so it also shows one that the manager has lost
    // track of.
    std::size_t OpenHandles() { return store().openHandleCount(); }
    // Frames with the pool's work done before each, so a bundle read begun has ended.
    void Settle(int frames = 10) {
        // The condition reads the counter before lowering it: with 10 it is false ten times and
        // true when asked for the eleventh time.
        int left = frames;
        RunUntilWithPool([&left] { return left-- == 0; });
    }
};

TEST_F(RemoteLoads, ARemoteLoadIsCachedWithItsHandleUntilReleased) {
    const auto title = Await(manager().LoadAssetAsync<TextAsset>("UI/Title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Camp Z");
    EXPECT_EQ(manager().TryGetCachedAsset<TextAsset>("UI/Title"), title);
    EXPECT_EQ(manager().assetHandleCount(), 1u);
    // One handle on each side: the manager's record and the store's agree while the asset is
    // cached.
    EXPECT_EQ(OpenHandles(), 1u);

    manager().ReleaseAsset("UI/Title");
    EXPECT_FALSE(manager().IsAssetCached("UI/Title"));
    EXPECT_EQ(manager().assetHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 0u);
}

TEST_F(RemoteLoads, ACancelledRemoteLoadReleasesItsHandleAndCachesNothing) {
    // A hanging load cannot finish by itself, so the completion below can only come from the
    // cancel.
    store().loadFault(platform::BundleLoadFault::Hang);
    platform::CancellationSource cancel;
    const platform::Task<std::shared_ptr<const TextAsset>> load =
        manager().LoadAssetAsync<TextAsset>("UI/Title", cancel.Token());
    engine().RunFrames(3);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(OpenHandles(), 1u);
    cancel.Cancel();
    // A built-in exists under this key, yet the answer is null: a cancelled load does not fall
    // back as a failed one does.
    EXPECT_EQ(Await(load), nullptr);
    EXPECT_EQ(OpenHandles(), 0u);
    EXPECT_FALSE(manager().IsAssetCached("UI/Title"));
}

TEST_F(RemoteLoads, OverlappingLoadsOfOneKeyShareOneRemoteLoadAndOneHandle) {
    const auto first = manager().LoadAssetAsync<TextAsset>("UI/Title");
    const auto second = manager().LoadAssetAsync<TextAsset>("UI/Title");
    EXPECT_FALSE(second.IsCompleted());
    const auto a = Await(first);
    ASSERT_TRUE(a);
    // Both callers get the same object, so a single release of the key later closes the single
    // handle.
    EXPECT_EQ(Await(second), a);
    EXPECT_EQ(OpenHandles(), 1u);
    EXPECT_EQ(manager().assetHandleCount(), 1u);
}

TEST_F(RemoteLoads, ALabelPreloadLoadsTheLabelsAssetsOfTheKindAndAFailedListingEndsQuietly) {
    std::vector<float> reports;
    Await(manager().PreloadAssetsByLabelAsync<TextAsset>("default", Record(reports)));
    // Two of the label's assets are texts, hence steps of one half. The template "UI/Button" has
    // another kind and counts in neither the loads nor the fraction.
    EXPECT_EQ(reports, (std::vector<float>{0.5f, 1.f}));
    EXPECT_TRUE(manager().IsAssetCached("Common/Palette"));
    EXPECT_TRUE(manager().IsAssetCached("UI/Title"));
    EXPECT_FALSE(manager().IsAssetCached("UI/Button"));

    reports.clear();
    Await(manager().PreloadAssetsByLabelAsync<TextAsset>("nowhere", Record(reports)));
    store().loadFault(platform::BundleLoadFault::Fail);
    Await(manager().PreloadAssetsByLabelAsync<TextAsset>("extra", Record(reports)));
    // Neither an unknown label nor a failing listing reports anything. This differs from the
    // unavailable manager, which reports 1 for a label.
    EXPECT_TRUE(reports.empty());
}

TEST_F(RemoteLoads, ARemoteCopyIsRecordedAndReleasedThroughItsHandle) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<GameObject> copy =
        Await(manager().InstantiateAsync("UI/Button", {3.f, 0.f, 0.f}, 0.f, &parent));
    ASSERT_TRUE(copy.alive());
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->transform().position(), (platform::Vector3{3.f, 0.f, 0.f}));
    EXPECT_EQ(manager().instanceHandleCount(), 1u);
    // The copy holds its own handle although no asset was cached; releasing the copy must close
    // it.
    EXPECT_EQ(OpenHandles(), 1u);

    manager().ReleaseInstance(copy);
    EXPECT_EQ(manager().instanceHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 0u);
    engine().Step();
    EXPECT_FALSE(copy.alive());

    // Cancelled, the copy is not made; failed, the built-in one is.
    store().loadFault(platform::BundleLoadFault::Hang);
    platform::CancellationSource cancel;
    const auto cancelled = manager().InstantiateAsync("UI/Button", nullptr, cancel.Token());
    engine().Step();
    cancel.Cancel();
    EXPECT_FALSE(Await(cancelled).alive());
    store().loadFault(platform::BundleLoadFault::Fail);
    const Ref<GameObject> builtIn = Await(manager().InstantiateAsync("UI/Button"));
    // The fallback copy is a built-in, so the failed remote attempt may leave neither a record nor
    // an open handle behind.
    EXPECT_NE(builtIn->GetComponent<BuiltIn>(), nullptr);
    EXPECT_EQ(manager().instanceHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 0u);
}

TEST_F(RemoteLoads, ASyncCopyNeverGoesRemoteAndItsReleaseDestroysIt) {
    const Ref<GameObject> builtIn = manager().InstantiateSync("UI/Button");
    ASSERT_TRUE(builtIn.alive());
    // The bundle with this template is already downloaded, but a synchronous call cannot wait for
    // it to be read, so it takes the built-in.
    EXPECT_NE(builtIn->GetComponent<BuiltIn>(), nullptr);
    EXPECT_EQ(OpenHandles(), 0u);
    manager().ReleaseInstance(builtIn);
    engine().Step();
    EXPECT_FALSE(builtIn.alive());

    // A template cached from its bundle is copied as it is, untracked.
    ASSERT_TRUE(Await(manager().LoadAssetAsync<ObjectTemplate>("UI/Button")));
    const Ref<GameObject> fromBundle = manager().InstantiateSync("UI/Button", {0.f, 5.f, 0.f}, 0.f);
    // The Label component proves that the cached bundle template was used. The copy adds no
    // handle, so the count stays at the one of the template.
    EXPECT_NE(fromBundle->GetComponent<Label>(), nullptr);
    EXPECT_EQ(manager().instanceHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 1u) << "the template's own";
}

TEST_F(RemoteLoads, ARemoteSceneIsRecordedUnderItsHandleReportsItsFractionAndUnloadsThroughIt) {
    std::vector<float> reports;
    const SceneInstance menu =
        Await(manager().LoadSceneWithProgressAsync("Scenes/Menu", LoadSceneMode::Additive, Record(reports)));
    ASSERT_TRUE(menu.IsValid());
    ASSERT_TRUE(menu.Handle);
    // The record is keyed by the scene's own handle, which is how the unload below finds the
    // remote handle to release.
    EXPECT_TRUE(manager().HasSceneHandle(menu.Scene.handle()));
    EXPECT_NE(GameObject::Find("Canvas/Title"), nullptr);
    EXPECT_EQ(GameObject::Find("built-in menu"), nullptr);
    // The handle's fraction each frame (nothing while the bundle is read, 0.9 while the scene waits to
    // come), then 1.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports.front(), 0.f);
    EXPECT_TRUE(
        std::all_of(reports.begin(), reports.end() - 1, [](float p) { return p == 0.f || p == 0.9f; }));
    // Sorted reports mean the fraction never drops back, which holds for a remote load that
    // succeeds but not for one that falls back.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_FLOAT_EQ(reports.back(), 1.f);

    Await(manager().UnloadSceneAsync(menu));
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(manager().sceneHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 0u);
}

TEST_F(RemoteLoads, ACancelledSceneLoadGivesTheEmptyInstanceAndLeavesNoSceneBehind) {
    platform::CancellationSource cancel;
    const auto load = manager().LoadSceneAsync("Scenes/Menu", LoadSceneMode::Additive, true, cancel.Token());
    // Cancelled before any frame has run, while the bundle may still be being read.
    cancel.Cancel();
    const SceneInstance menu = Await(load);
    EXPECT_FALSE(menu.IsValid());
    EXPECT_FALSE(menu.Handle);
    // Gives work already begun the time to end, so a scene that arrived late would be caught by
    // the checks that follow.
    Settle();
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());
    EXPECT_EQ(OpenHandles(), 0u);
    EXPECT_EQ(manager().sceneHandleCount(), 0u);
}

TEST_F(RemoteLoads, AFailedRemoteSceneReportsOneThenTheBuiltInsOwnProgress) {
    store().loadFault(platform::BundleLoadFault::Fail);
    std::vector<float> reports;
    const SceneInstance menu =
        Await(manager().LoadSceneWithProgressAsync("Scenes/Menu", LoadSceneMode::Additive, Record(reports)));
    // The leading 1 closes the failed remote attempt; then the built-in load reports 0, 1, 1 as it
    // does without a store. Listeners must accept a fraction that starts over.
    EXPECT_EQ(reports, (std::vector<float>{1.f, 0.f, 1.f, 1.f}));
    ASSERT_TRUE(menu.IsValid());
    EXPECT_FALSE(menu.Handle);
    EXPECT_NE(GameObject::Find("built-in menu"), nullptr);
    EXPECT_EQ(OpenHandles(), 0u);

    // A built-in scene of an available manager unloads through the engine.
    Await(manager().UnloadSceneAsync(menu));
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(manager().sceneHandleCount(), 0u);
    // A load that throws is to end like one that fails: the exception stays inside the manager and
    // the built-in scene comes.
    store().loadFault(platform::BundleLoadFault::Throw);
    EXPECT_TRUE(Await(manager().LoadSceneAsync("Scenes/Menu", LoadSceneMode::Additive)).IsValid());
}

// One way to lose the remote asset. breakIt runs after the fixture's download and takes the base
// class, because RemoteFallbacks itself is declared only afterwards.
struct FallbackCase {
    const char* name;
    const char* key;
    const char* builtIn;
    std::function<void(RemoteLoads&)> breakIt;
};

// The using lines make protected members public, since the cases' lambdas stand outside the class.
// Their casts down from RemoteLoads are valid because each test object is a RemoteFallbacks.
class RemoteFallbacks : public RemoteLoads, public ::testing::WithParamInterface<FallbackCase> {
public:
    using RemoteLoads::Await;
    using RemoteLoads::BundlePath;
    using RemoteLoads::Cached;
    using RemoteLoads::manager;
    using RemoteLoads::server;
    using RemoteLoads::store;
};

TEST_P(RemoteFallbacks, GiveTheBuiltInOfTheSameKeyCachedWithoutAHandle) {
    GetParam().breakIt(*this);
    const auto text = Await(manager().LoadAssetAsync<TextAsset>(GetParam().key));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), GetParam().builtIn);
    EXPECT_TRUE(manager().IsAssetCached(GetParam().key));
    // The text is cached but came from the built-ins, so releasing it later has no remote handle
    // to close.
    EXPECT_EQ(manager().assetHandleCount(), 0u);
    EXPECT_EQ(OpenHandles(), 0u);
}

// The case without a breaking step needs none: its key has a built-in but does not occur in the
// store's catalog.
INSTANTIATE_TEST_SUITE_P(
    RemoteAssets, RemoteFallbacks,
    ::testing::Values(
        FallbackCase{"CorruptInTheCache", "UI/Title", "built-in title",
                     [](RemoteLoads& t) {
                         auto& f = static_cast<RemoteFallbacks&>(t);
                         std::string bytes = *platform::FileSystem::ReadText(f.Cached("ui"));
                         // Changes the cached bundle without changing its length, so the load has
                         // to notice it by content.
                         bytes[bytes.size() / 2] ^= 0x01;
                         ASSERT_TRUE(platform::FileSystem::WriteAtomic(f.Cached("ui"), bytes));
                     }},
        FallbackCase{"MissingFromTheStore", "Extra/Notes", "built-in notes",
                     [](RemoteLoads& t) {
                         auto& f = static_cast<RemoteFallbacks&>(t);
                         // The fixture did not download "extra", so refusing it here keeps its
                         // asset out of reach for the load that follows.
                         f.server.Answer("GET", f.BundlePath("extra"), campz::fake::FakeReply::Status(404));
                         EXPECT_FALSE(f.Await(f.manager().CheckAndDownloadAsync("extra")));
                     }},
        FallbackCase{"NotInTheCatalog", "UI/Subtitle", "built-in subtitle", [](RemoteLoads&) {}},
        FallbackCase{"ALoadThatFails", "UI/Title", "built-in title",
                     [](RemoteLoads& t) {
                         static_cast<RemoteFallbacks&>(t).store().loadFault(platform::BundleLoadFault::Fail);
                     }},
        FallbackCase{"ALoadThatThrows", "UI/Title", "built-in title",
                     [](RemoteLoads& t) {
                         static_cast<RemoteFallbacks&>(t).store().loadFault(platform::BundleLoadFault::Throw);
                     }}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteLoads, ReleaseAllAssetsReleasesTheAssetsAndCopiesButLeavesTheScenes) {
    Await(manager().LoadAssetAsync<TextAsset>("UI/Title"));
    const Ref<GameObject> copy = Await(manager().InstantiateAsync("UI/Button"));
    const SceneInstance menu = Await(manager().LoadSceneAsync("Scenes/Menu", LoadSceneMode::Additive));
    ASSERT_TRUE(copy.alive());
    ASSERT_TRUE(menu.IsValid());
    // One handle each for the cached text, the copy and the scene.
    EXPECT_EQ(OpenHandles(), 3u);

    manager().ReleaseAllAssets();
    engine().Step();
    EXPECT_FALSE(copy.alive());
    EXPECT_FALSE(manager().IsAssetCached("UI/Title"));
    EXPECT_EQ(manager().assetHandleCount(), 0u);
    EXPECT_EQ(manager().instanceHandleCount(), 0u);
    EXPECT_EQ(manager().sceneHandleCount(), 1u);
    EXPECT_TRUE(menu.IsValid());
    // The remaining handle is the scene's. Releasing it here would pull a scene that is still
    // shown away from its users, so scenes are unloaded only by their own call or with the
    // manager.
    EXPECT_EQ(OpenHandles(), 1u);
}

TEST_F(RemoteLoads, DestroyingTheManagerReleasesEverythingAndUnloadsItsRemoteScenes) {
    Await(manager().LoadAssetAsync<TextAsset>("UI/Title"));
    const Ref<GameObject> copy = Await(manager().InstantiateAsync("UI/Button"));
    const SceneInstance menu = Await(manager().LoadSceneAsync("Scenes/Menu", LoadSceneMode::Additive));
    ASSERT_TRUE(menu.IsValid());
    // A load under way when the manager goes ends with it.
    store().loadFault(platform::BundleLoadFault::Hang);
    const auto pending = manager().LoadAssetAsync<TextAsset>("UI/Other");
    // Three handles for the finished results and a fourth for the load that hangs.
    EXPECT_EQ(OpenHandles(), 4u);

    platform::Object::Destroy(manager().gameObject());
    // Objects and scenes go with the frames after the call, so the checks wait for them.
    engine().RunFrames(2);
    EXPECT_FALSE(copy.alive());
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    // The hanging load completes through the manager's end alone; otherwise anyone awaiting it
    // would wait forever.
    EXPECT_TRUE(pending.IsCompleted());
    EXPECT_EQ(OpenHandles(), 0u);
}

}  // namespace
