/*
 * Exercises the lookup of templates and sprites through a scene's pool, with the engine's built-in
 * resources behind it. The fixture registers built-in templates and sprite sheets, then makes
 * pools by instantiating a template whose builder fills the lists before the pool wakes and
 * indexes them. Load sees the pool's own index, while the static LoadAsset and Instantiate go
 * through the current Instance. That shared pointer follows the newest pool, so the order in which
 * pools are made and destroyed matters to each test.
 */
#include "game_state/resources/ResourcePool.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::TemplateRef;
using platform::Ref;
using platform::Sprite;
using platform::Vector3;

class ResourcePoolTest : public campz::test::EngineFixture {
protected:
    // Gives each template a local position of (1, 2, 0) and a "content" child, by which the tests
    // can recognise an unaltered copy. "Panels/Popup_move_bullet" is registered as a built-in path
    // although it is also a key of the full pool, so the tests can tell which source answered.
    ResourcePoolTest() {
        for (const char* path : {"Panels/Popup_move_bullet", "Lobby/Popup_move_bullet",
                                 "Lobby/Alt/Popup_move_bullet", "Fx/Hit", "Ui/Popup_Ask"}) {
            engine().templates().Register(path, [](GameObject& root) {
                root.transform().localPosition({1.f, 2.f, 0.f});
                GameObject::Create("content", &root);
            });
        }
        catalog().Register("UI/Icon_cap", {"Icon_cap"});
        catalog().Register("Building_Atlas", {"Building_1", "Building_2"});
    }

    platform::SpriteCatalog& catalog() { return engine().System<platform::SpriteCatalog>(); }

    // A pool made from a template, as a scene's content makes one: its lists are filled before it wakes.
    ResourcePool& MakePool(std::function<void(ResourcePool&)> fill) {
        // The callback is captured by value because the registered builder keeps it beyond this
        // call. Each call registers the same path again, so the instance made next is filled by
        // the latest callback.
        engine().templates().Register("Test/Pool",
                                      [fill](GameObject& root) { fill(root.AddComponent<ResourcePool>()); });
        return *platform::Object::Instantiate("Test/Pool")->GetComponent<ResourcePool>();
    }
    ResourcePool& MakeFullPool() {
        return MakePool([](ResourcePool& pool) {
            // The key is a prefix plus the last part of the path, so both panels become
            // "Panels/Popup_move_bullet" and collide. The empty entries here and below stand for
            // unfilled slots, which indexing has to pass over.
            pool.panelTemplates = {TemplateRef{"Lobby/Popup_move_bullet"}, std::nullopt,
                                   TemplateRef{"Lobby/Alt/Popup_move_bullet"}};
            pool.effectTemplates = {TemplateRef{"Fx/Hit"}};
            pool.popupTemplates = {std::nullopt, TemplateRef{"Ui/Popup_Ask"}};
            pool.spriteAtlases = {{"Icons", {Sprite{"Icon_wood"}, std::nullopt}}};
        });
    }
};

TEST_F(ResourcePoolTest, AssetsAreIndexedUnderTheirPrefixesAndALaterOneWithTheSameKeyWins) {
    const ResourcePool& pool = MakeFullPool();
    EXPECT_EQ(ResourcePool::Instance(), &pool);
    // "Lobby/Alt/Popup_move_bullet" comes later in the list and replaces "Lobby/Popup_move_bullet"
    // under the shared key.
    EXPECT_EQ(pool.Load<TemplateRef>("Panels/Popup_move_bullet"),
              TemplateRef{"Lobby/Alt/Popup_move_bullet"});
    EXPECT_EQ(pool.Load<TemplateRef>("Effect/Hit"), TemplateRef{"Fx/Hit"});
    EXPECT_EQ(pool.Load<TemplateRef>("_UI/Popup/Popup_Ask"), TemplateRef{"Ui/Popup_Ask"});
    EXPECT_EQ(pool.Load<Sprite>("Icon_wood"), Sprite{"Icon_wood"});
    // Of the wrong kind, or not in the pool at all.
    EXPECT_EQ(pool.Load<TemplateRef>("Icon_wood"), std::nullopt);
    EXPECT_EQ(pool.Load<Sprite>("Effect/Hit"), std::nullopt);
    EXPECT_EQ(pool.Load<TemplateRef>("Fx/Hit"), std::nullopt);
    // The sprite exists as a built-in resource, yet Load does not find it: the fallback belongs to
    // LoadAsset.
    EXPECT_EQ(pool.Load<Sprite>("UI/Icon_cap"), std::nullopt);
}

TEST_F(ResourcePoolTest, LoadAssetTakesThePoolsAssetElseTheBuiltInResourceAtTheKey) {
    // No pool in the scene: the built-in resources.
    EXPECT_EQ(ResourcePool::Instance(), nullptr);
    EXPECT_EQ(ResourcePool::LoadAsset<TemplateRef>("Panels/Popup_move_bullet"),
              TemplateRef{"Panels/Popup_move_bullet"});
    EXPECT_EQ(ResourcePool::LoadAsset<Sprite>("UI/Icon_cap"), Sprite{"Icon_cap"});
    // The kind must match in the built-in resources too: a sprite sheet is no template, and a
    // template path yields no sprite.
    EXPECT_EQ(ResourcePool::LoadAsset<TemplateRef>("UI/Icon_cap"), std::nullopt);
    EXPECT_EQ(ResourcePool::LoadAsset<Sprite>("Panels/Popup_move_bullet"), std::nullopt);

    // The same key now resolves to the pool's asset, while keys the pool lacks, such as
    // "UI/Icon_cap" and "Fx/Hit", still reach the built-in resources.
    MakeFullPool();
    EXPECT_EQ(ResourcePool::LoadAsset<TemplateRef>("Panels/Popup_move_bullet"),
              TemplateRef{"Lobby/Alt/Popup_move_bullet"});
    EXPECT_EQ(ResourcePool::LoadAsset<Sprite>("UI/Icon_cap"), Sprite{"Icon_cap"});
    EXPECT_EQ(ResourcePool::LoadAsset<TemplateRef>("Fx/Hit"), TemplateRef{"Fx/Hit"});
}

TEST_F(ResourcePoolTest, EachInstantiatePlacesOrParentsItsCopyAndAnUnknownKeyIsAnError) {
    MakeFullPool();
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10.f, 0.f, 0.f});

    GameObject* plain = ResourcePool::Instantiate("Panels/Popup_move_bullet");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "Popup_move_bullet(Clone)");
    EXPECT_EQ(plain->parent(), nullptr);
    // Without a position the copy keeps the template's own placement; the overload below replaces
    // it with the given position and angle.
    EXPECT_EQ(plain->transform().position(), (Vector3{1.f, 2.f, 0.f}));
    EXPECT_NE(plain->FindChild("content"), nullptr);

    GameObject* placed = ResourcePool::Instantiate("Effect/Hit", Vector3{-3.f, 4.f, 0.f}, 45.f);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name(), "Hit(Clone)");
    EXPECT_EQ(placed->transform().position(), (Vector3{-3.f, 4.f, 0.f}));
    EXPECT_EQ(placed->transform().eulerZ(), 45.f);

    GameObject* child = ResourcePool::Instantiate("_UI/Popup/Popup_Ask", parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &parent);
    // The local position survives the parenting, so under a parent at x = 10 the copy stands at x
    // = 11 in the world. Keeping the world position instead would give a local x of -9.
    EXPECT_EQ(child->transform().localPosition(), (Vector3{1.f, 2.f, 0.f}));

    const std::function<GameObject*()> unknown[] = {
        [] { return ResourcePool::Instantiate("Panels/Nope"); },
        [] { return ResourcePool::Instantiate("Panels/Nope", Vector3{}, 0.f); },
        [&parent] { return ResourcePool::Instantiate("Panels/Nope", parent); },
    };
    for (const auto& instantiate : unknown) {
        platform::LogCapture log;
        // Counted before the call to show that a failed lookup leaves no half-made object behind,
        // whichever overload was used.
        const std::size_t before = engine().objectCount();
        EXPECT_EQ(instantiate(), nullptr);
        EXPECT_EQ(log.Texts(platform::LogLevel::Error),
                  std::vector<std::string>{"[ResourcePool] 에셋을 찾을 수 없음: Panels/Nope"});
        EXPECT_EQ(engine().objectCount(), before);
    }
}

TEST_F(ResourcePoolTest, LoadAllSpritesPassesOverEntriesWithoutSpritesAndFallsBackToTheBuiltInSheet) {
    const ResourcePool& pool = MakePool([](ResourcePool& p) {
        p.spriteAtlases = {
            {"Building_Atlas", {std::nullopt, std::nullopt}},
            {"Other", {Sprite{"Other_1"}}},
            {"Building_Atlas", {Sprite{"Camp_1"}, std::nullopt, Sprite{"Camp_2"}}},
            {"Building_Atlas", {Sprite{"Never"}}},
            {"Empty_Atlas", {std::nullopt}},
        };
    });
    // The first "Building_Atlas" entry holds no sprites and is skipped, the next one with sprites
    // answers without its gap, and the one holding "Never" is not merged in.
    EXPECT_EQ(pool.LoadAllSprites("Building_Atlas"), (std::vector<Sprite>{{"Camp_1"}, {"Camp_2"}}));
    EXPECT_TRUE(pool.LoadAllSprites("Empty_Atlas").empty());
    // Registered after the empty result above, so the next call shows that a miss is not
    // remembered.
    catalog().Register("Empty_Atlas", {"Built_in_1"});
    EXPECT_EQ(pool.LoadAllSprites("Empty_Atlas"), (std::vector<Sprite>{{"Built_in_1"}}));

    const ResourcePool& plain = MakePool([](ResourcePool&) {});
    EXPECT_EQ(plain.LoadAllSprites("Building_Atlas"), (std::vector<Sprite>{{"Building_1"}, {"Building_2"}}));
    EXPECT_TRUE(plain.LoadAllSprites("Missing").empty());
}

TEST_F(ResourcePoolTest, TheNewestPoolIsInstanceAndADestroyedOneClearsItOnlyWhenItWasInstance) {
    ResourcePool& first = MakeFullPool();
    ResourcePool& second = MakePool([](ResourcePool&) {});
    EXPECT_EQ(ResourcePool::Instance(), &second);

    // Destruction takes effect during the following Step. The first pool is no longer Instance by
    // then, so its destroy hook must leave the pointer to the second alone.
    platform::Object::Destroy(first.gameObject());
    engine().Step();
    EXPECT_EQ(ResourcePool::Instance(), &second);

    // Cleared in the pool's destroy hook, before the object is freed: a later hook of the object sees none.
    const ResourcePool* seenInHook = &second;
    // Added to the object after the pool, so its destroy hook runs after the pool's. The variable
    // it writes starts out pointing at the second pool, so a null afterwards proves that the hook
    // ran and saw no instance.
    struct Watcher : platform::Behaviour {
        const ResourcePool** seen = nullptr;
        void OnDestroy() override { *seen = ResourcePool::Instance(); }
    };
    second.gameObject().AddComponent<Watcher>().seen = &seenInHook;
    platform::Object::Destroy(second.gameObject());
    engine().Step();
    EXPECT_EQ(seenInHook, nullptr);
    EXPECT_EQ(ResourcePool::Instance(), nullptr);
    EXPECT_EQ(ResourcePool::LoadAsset<TemplateRef>("Panels/Popup_move_bullet"),
              TemplateRef{"Panels/Popup_move_bullet"});
}

}  // namespace
