#include "platform/assets/BuiltinAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AssetKind;

struct Tuning {
    std::int32_t waves = 0;
};
CAMPZ_JSON_RECORD(Tuning, waves)

class BuiltinAssetLoads : public campz::test::EngineFixture {
protected:
    BuiltinAssetLoads() : EngineFixture({.privateResources = true}) {}

    void Put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(resourcesDir() / name, text));
    }
    platform::BuiltinAssets& assets() { return engine().System<platform::BuiltinAssets>(); }
    void UnloadUnused() {
        const platform::Task<void> unload = assets().UnloadUnusedAssetsAsync();
        RunUntil([&unload] { return unload.IsCompleted(); });
    }
};

TEST_F(BuiltinAssetLoads, EachKindComesFromItsPlaceAndALoadedOneIsSharedUntilNobodyHoldsIt) {
    Put("Texts/Intro.txt", "zombies ahead");
    Put("Data/GameConfig.json", R"({"waves": 12})");
    Put("Textures/Logo.json", R"({"width": 256, "height": 128})");
    engine().templates().Register("Prefabs/Player", [](platform::GameObject&) {});

    std::shared_ptr<const platform::TextAsset> text = assets().Load<platform::TextAsset>("Texts/Intro");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "zombies ahead");
    EXPECT_EQ(text->name(), "Intro");
    const auto data = assets().Load<platform::DataAsset>("Data/GameConfig");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->As<Tuning>()->waves, 12);
    const auto logo = assets().Load<platform::TextureAsset>("Textures/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 256);
    EXPECT_EQ(logo->height(), 128);
    const auto player = assets().Load<platform::ObjectTemplate>("Prefabs/Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name(), "Player");

    // A kind is looked for only where that kind lives.
    EXPECT_EQ(assets().Load("Prefabs/Player", AssetKind::Text), nullptr);
    EXPECT_EQ(assets().Load("Texts/Intro", AssetKind::Template), nullptr);
    EXPECT_EQ(assets().Load("Texts/None", AssetKind::Text), nullptr);

    // The same object while it is kept; read again once nobody holds it.
    EXPECT_EQ(assets().Load<platform::TextAsset>("Texts/Intro"), text);
    Put("Texts/Intro.txt", "the road is clear");
    UnloadUnused();
    EXPECT_EQ(assets().loadedCount(), 4u) << "each is still held here";
    EXPECT_EQ(assets().Load<platform::TextAsset>("Texts/Intro")->text(), "zombies ahead");
    text.reset();
    UnloadUnused();
    EXPECT_EQ(assets().loadedCount(), 3u);
    EXPECT_EQ(assets().Load<platform::TextAsset>("Texts/Intro")->text(), "the road is clear");
}

TEST_F(BuiltinAssetLoads, APathThatCouldLeaveTheResourcesAndAFileThatIsNotItsKindGiveNone) {
    Put("Texts/Intro.txt", "zombies ahead");
    Put("Data/Broken.json", "[1, 2]");
    Put("Textures/Huge.json", R"({"width": 100000, "height": 1})");
    engine().templates().Register("Prefabs/../Prefabs/Player", [](platform::GameObject&) {});
    const platform::LogCapture log;

    const std::vector<std::string> refused = {"../Texts/Intro",
                                              "Texts/../Texts/Intro",
                                              "/Texts/Intro",
                                              "Texts\\Intro",
                                              std::string("Texts/Intro\0", 12),
                                              "",
                                              "Prefabs/../Prefabs/Player"};
    for (const std::string& path : refused) {
        EXPECT_EQ(assets().Load(path, AssetKind::Text), nullptr) << path;
        EXPECT_EQ(assets().Load(path, AssetKind::Template), nullptr) << path;
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "refused the asset path \"Texts/../Texts/Intro\""));
    EXPECT_NE(assets().Load("./Texts//Intro", AssetKind::Text), nullptr) << "one asset, however spelled";

    EXPECT_EQ(assets().Load("Data/Broken", AssetKind::Data), nullptr);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "\"Data/Broken\" is no Data asset: not a JSON object"));
    EXPECT_EQ(assets().Load("Textures/Huge", AssetKind::Texture), nullptr);
    EXPECT_EQ(assets().loadedCount(), 1u);
}

}  // namespace
