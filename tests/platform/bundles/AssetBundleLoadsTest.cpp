#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/TextureAsset.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/BundleSource.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AssetKind;
using platform::BundleOperationStatus;
using platform::GameObject;
using platform::SceneManager;

struct Label : platform::Behaviour {
    std::string text;
};

// The asset-bundle system started over a store already downloaded into its cache.
class BundleLoads : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        engine().resources().AddText(platform::AssetBundleSettings::kResourceName,
                                     R"({"catalogAddress": "GameSettings.RemotePath/catalog.json"})");
        engine().componentTypes().Register("Label", [](GameObject& object, const platform::Json& fields) {
            object.AddComponent<Label>().text = fields.at("text").get<std::string>();
        });
        engine().sceneRegistry().Register("Lobby",
                                          [](platform::Scene&) { GameObject::Create("lobby root"); });
        SceneManager::LoadScene("Lobby");
        source.PackAsCached(cacheFolder());
        const platform::Task<void> start = store().InitializeAsync();
        RunUntilWithPool([&start] { return start.IsCompleted(); });
        start.Result();
    }

    platform::AssetBundleSystem& store() { return engine().System<platform::AssetBundleSystem>(); }
    std::filesystem::path cacheFolder() const {
        return dataDir() / platform::AssetBundleSystem::kCacheFolder;
    }
    std::filesystem::path Cached(const std::string& id) const {
        return cacheFolder() / "bundles" / (id + ".bundle");
    }

    template <class Handle>
    void AwaitDone(const Handle& handle) {
        RunUntilWithPool([&handle] { return handle.IsDone(); });
    }
    template <class T>
    std::shared_ptr<const T> Load(const std::string& key) {
        const platform::AssetLoadHandle handle = store().LoadAssetAsync(key, T::kKind);
        AwaitDone(handle);
        return std::dynamic_pointer_cast<const T>(handle.Result());
    }

    campz::test::BundleSource source;
};

TEST_F(BundleLoads, EachKindLoadsFromItsCachedBundleAndAKeyIsOnlyLookedUpInTheCatalog) {
    EXPECT_EQ(Load<platform::TextAsset>("UI/Title")->text(), "Camp Z");
    EXPECT_EQ(Load<platform::DataAsset>("Common/Config")->data().at("waves"), 12);
    EXPECT_EQ(Load<platform::TextureAsset>("Common/Logo")->width(), 256);
    EXPECT_EQ(Load<platform::ObjectTemplate>("UI/Button")->name(), "Button");
    EXPECT_EQ(store().openHandleCount(), 4u);

    const platform::LogCapture log;
    for (const auto& [key, kind] :
         std::vector<std::pair<std::string, AssetKind>>{{"UI/Title", AssetKind::Data},
                                                        {"UI/None", AssetKind::Text},
                                                        {"../bundles/ui", AssetKind::Text},
                                                        {"Scenes/Menu", AssetKind::Template}}) {
        const platform::AssetLoadHandle handle = store().LoadAssetAsync(key, kind);
        EXPECT_TRUE(handle.IsDone()) << key;
        EXPECT_EQ(handle.Status(), BundleOperationStatus::Failed) << key;
        EXPECT_EQ(handle.Result(), nullptr) << key;
    }
    EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty()) << "nothing of theirs is anywhere";

    // A bundle changed in the cache since its download, and one never downloaded, fail with a warning.
    std::string altered = *platform::FileSystem::ReadText(Cached("ui"));
    altered[altered.size() - 3] ^= 0x01;
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(Cached("ui"), altered));
    ASSERT_TRUE(platform::FileSystem::Delete(Cached("extra")));
    EXPECT_EQ(Load<platform::TextAsset>("UI/Title"), nullptr);
    EXPECT_EQ(Load<platform::TextAsset>("Extra/Notes"), nullptr);
    EXPECT_TRUE(log.Contains(
        platform::LogLevel::Warning,
        "the load of \"UI/Title\" failed: bundle \"ui\": the cached file does not match the catalog"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "bundle \"extra\": it is not in the cache"));
}

TEST_F(BundleLoads, ACopyIsTrackedByItsHandleAndGoesWithTheRelease) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10.f, 0.f, 0.f});
    platform::InstantiationHandle placed =
        store().InstantiateAsync("UI/Button", {1.f, 2.f, 0.f}, 0.f, &parent);
    platform::InstantiationHandle kept = store().InstantiateAsync("UI/Button", &parent);
    AwaitDone(placed);
    AwaitDone(kept);
    const platform::Ref<GameObject> copy = placed.Result();
    ASSERT_TRUE(copy.alive());
    EXPECT_EQ(copy->name(), "Button(Clone)");
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->transform().position(), (platform::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(copy->GetComponent<Label>()->text,
              platform::JsonParse(campz::test::BundleSource::ButtonTemplate())
                  ->at("components")[0]["fields"]["text"]);
    EXPECT_EQ(kept.Result()->transform().localPosition(), platform::Vector3{});
    EXPECT_EQ(store().openHandleCount(), 2u);

    placed.Release();
    EXPECT_FALSE(placed.IsValid());
    engine().Step();
    EXPECT_FALSE(copy.alive());
    EXPECT_EQ(store().openHandleCount(), 1u);

    // A parent gone by the time the template is read fails the copy.
    GameObject& doomed = GameObject::Create("doomed");
    const platform::InstantiationHandle orphan = store().InstantiateAsync("UI/Button", &doomed);
    platform::Object::Destroy(doomed);
    AwaitDone(orphan);
    EXPECT_EQ(orphan.Status(), BundleOperationStatus::Failed);
}

TEST_F(BundleLoads, ASceneHandleGoesWithItsSceneAndAReleaseBeforeTheSceneIsThereDropsIt) {
    platform::SceneLoadHandle menu =
        store().LoadSceneAsync("Scenes/Menu", platform::LoadSceneMode::Additive, true, 100);
    EXPECT_FALSE(menu.IsDone());
    AwaitDone(menu);
    ASSERT_EQ(menu.Status(), BundleOperationStatus::Succeeded);
    EXPECT_FLOAT_EQ(menu.PercentComplete(), 1.f);
    const platform::SceneHandle scene = menu.Result();
    ASSERT_TRUE(scene.IsValid());
    EXPECT_EQ(scene.name(), "Menu");
    ASSERT_EQ(scene.get()->rootCount(), 1u);
    EXPECT_NE(GameObject::Find("Canvas/Title"), nullptr);

    // Unloaded by other means, the scene takes its handle with it.
    SceneManager::LoadScene("Lobby");
    EXPECT_FALSE(scene.IsValid());
    EXPECT_FALSE(menu.IsValid());
    EXPECT_EQ(store().openHandleCount(), 0u);

    // Held back, the load is done when the scene is ready; released, it never comes.
    platform::SceneLoadHandle held =
        store().LoadSceneAsync("Scenes/Menu", platform::LoadSceneMode::Additive, false, 100);
    AwaitDone(held);
    EXPECT_EQ(held.Status(), BundleOperationStatus::Succeeded);
    EXPECT_FALSE(held.Result().IsValid());
    held.Release();
    engine().RunFrames(3);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);

    // An unload through the handle unloads the scene and releases the handle.
    const platform::SceneLoadHandle again =
        store().LoadSceneAsync("Scenes/Menu", platform::LoadSceneMode::Additive, true, 100);
    AwaitDone(again);
    const platform::Task<void> unload = store().UnloadSceneAsync(again);
    RunUntil([&unload] { return unload.IsCompleted(); });
    unload.Result();
    EXPECT_FALSE(again.Result().IsValid());
    EXPECT_FALSE(again.IsValid());
    EXPECT_EQ(store().openHandleCount(), 0u);
    const platform::Task<void> invalid = store().UnloadSceneAsync(again);
    EXPECT_THROW(invalid.Result(), std::logic_error);
}

TEST_F(BundleLoads, ALabelListsItsAssetsOfAKindAndTheFaultSwitchesFailHangOrThrow) {
    const auto keys = [this](const std::string& label, AssetKind kind) {
        const platform::Task<std::vector<platform::BundleLocation>> listing =
            store().LoadResourceLocationsAsync(label, kind);
        std::vector<std::string> found;
        for (const platform::BundleLocation& location : listing.Result()) {
            found.push_back(location.PrimaryKey);
        }
        return found;
    };
    EXPECT_EQ(keys("default", AssetKind::Text), (std::vector<std::string>{"Common/Palette", "UI/Title"}));
    EXPECT_EQ(keys("default", AssetKind::Template), std::vector<std::string>{"UI/Button"});
    EXPECT_EQ(keys("extra", AssetKind::Text), std::vector<std::string>{"Extra/Notes"});
    EXPECT_TRUE(keys("nowhere", AssetKind::Text).empty());

    store().loadFault(platform::BundleLoadFault::Fail);
    EXPECT_EQ(store().LoadAssetAsync("UI/Title", AssetKind::Text).Status(), BundleOperationStatus::Failed);
    EXPECT_THROW(keys("default", AssetKind::Text), std::runtime_error);
    store().loadFault(platform::BundleLoadFault::Hang);
    platform::SceneLoadHandle hung =
        store().LoadSceneAsync("Scenes/Menu", platform::LoadSceneMode::Additive, true, 100);
    engine().RunFrames(30);
    EXPECT_FALSE(hung.IsDone());
    hung.Release();
    store().loadFault(platform::BundleLoadFault::Throw);
    EXPECT_THROW(store().InstantiateAsync("UI/Button", nullptr), std::runtime_error);
    EXPECT_EQ(store().openHandleCount(), 1u) << "the failed load's handle, until it is released";
}

}  // namespace
