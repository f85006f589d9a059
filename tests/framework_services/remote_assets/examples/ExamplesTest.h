#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/framework_services/RecordingLoadingOverlay.h"
#include "tests/framework_services/RemoteAssetStoreTest.h"
#include "tests/framework_services/RemoteAssetsTest.h"
#include "tools/bundle_packer/BundlePacker.h"

namespace campz::test {

// The scenes and templates a screen's editor would have made for the examples: small built-in scenes
// ("Start", where the test begins, "GameScene", "UIScene", "MainScene") of one root each, named after
// the scene, and a built-in template of one object for each key the examples use.
inline void ShipExampleBuiltIns(platform::Engine& engine) {
    for (const char* scene : {"Start", "GameScene", "UIScene", "MainScene"}) {
        engine.sceneRegistry().Register(
            scene, [scene](platform::Scene&) { platform::GameObject::Create(std::string(scene) + " root"); });
    }
    for (const char* key :
         {"Prefabs/Player", "Prefabs/Enemy", "Prefabs/Enemy/EnemyBasic", "Prefabs/Item", "Prefabs/UI/HUD"}) {
        engine.templates().Register(key, [](platform::GameObject&) {});
    }
    engine.resources().AddText("Textures/TestTexture", R"({"width": 64, "height": 32})");
    engine.resources().AddText("Data/GameConfig", R"({"waves": 3})");
    platform::SceneManager::LoadScene("Start");
}

// What the examples need around them: the remote-asset manager where Managers.RemoteAssets finds it,
// the loading overlay noted in `overlay`, a random source the test scripts, and a persistent object for
// the examples, so that single-mode scene loads leave them be.
template <class Base>
class ExamplesTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ShipExampleBuiltIns(this->engine());
        OrvaneLib::Managers& managers = *OrvaneLib::Managers::Instance();
        managers._remoteAssets.Set(this->manager());
        platform::GameObject& services = platform::GameObject::Create("Test services");
        platform::Object::DontDestroyOnLoad(services);
        managers._ui.Set(services.AddComponent<RecordingLoadingOverlay>(overlay));
        auto scripted = std::make_unique<platform::ScriptedRandom>(7u);
        random = scripted.get();
        this->engine().random(std::move(scripted));
        host = platform::GameObject::Create("Examples");
        platform::Object::DontDestroyOnLoad(*host);
    }

    // Managers.RemoteAssets finds no manager any more.
    void LoseManager() { OrvaneLib::Managers::Instance()->_remoteAssets.reset(); }

    // The names of the active scene's top-level objects.
    std::vector<std::string> ActiveRoots() {
        std::vector<std::string> names;
        for (const platform::GameObject* root : this->engine().activeScene().GetRootGameObjects()) {
            names.push_back(root->name());
        }
        return names;
    }

    std::vector<std::string> LoadedSceneNames() {
        std::vector<std::string> names;
        for (const platform::Scene* scene : this->engine().loadedScenes()) {
            names.push_back(scene->name());
        }
        return names;
    }

    std::vector<std::string> overlay;
    platform::ScriptedRandom* random = nullptr;
    platform::Ref<platform::GameObject> host;
};

// An unavailable manager: everything comes from the built-ins.
class BuiltInExamplesTest : public ExamplesTest<RemoteAssetsTest> {
protected:
    void SetUp() override {
        ExamplesTest::SetUp();
        Finish(manager().InitAsync(std::nullopt, false));
        ASSERT_FALSE(manager().IsAvailable());
    }
};

// The manager against the loopback bundle store, which serves the demo's data set packed by the real
// packer: "prefabs" (labels "default" and "preload": the five templates), "content" ("default": the
// texture and the data asset) and "scenes" ("default", needs prefabs: "Scenes/GameScene" and
// "Scenes/UIScene").
class StoreExamplesTest : public ExamplesTest<RemoteAssetStoreTest> {
protected:
    void SetUp() override {
        ExamplesTest::SetUp();
        const tools::BundlePackResult packed = tools::PackBundles(
            std::filesystem::path(CAMPZ_SOURCE_RESOURCES_DIR) / "RemoteAssetsDemo", Live());
        ASSERT_TRUE(packed.catalog) << packed.error;
        catalog = *packed.catalog;
        StartManager();
    }

    std::int64_t DemoSize() const {
        std::int64_t total = 0;
        for (const platform::BundleEntry& bundle : catalog.bundles) {
            total += bundle.size;
        }
        return total;
    }
};

}  // namespace campz::test
