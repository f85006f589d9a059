/*
 * Exercises the object pool inside a small engine: how copies are made up front, handed out, grown
 * and taken back, and what the helper calls do to an object. PoolTest registers simple templates,
 * and MakePool builds a pool from a list and steps the engine once so that the copies exist. A
 * copy in use is active and a free one inactive, which is why releasing a copy makes it available
 * to a later request.
 */
#include "battle/pool/PoolingSystem.h"

#include <gtest/gtest.h>

#include "battle/pool/PoolingSystemExtensions.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

// Notes the position its object had when it was enabled.
class SeesPlace : public platform::Behaviour {
public:
    // Starts at a position that no test asks for, so a copy that was never enabled cannot pass for
    // a placed one.
    platform::Vector3 seen{-1.f, -1.f, -1.f};

protected:
    void OnEnable() override { seen = transform().position(); }
};

struct PoolTest : EngineFixture {
    PoolTest() {
        engine().templates().Register("Effect/Spark",
                                      [](platform::GameObject& root) { root.AddComponent<SeesPlace>(); });
        // Shares the bare name "Spark" with the template above but has no SeesPlace, which lets a
        // test tell which of the two a copy came from.
        engine().templates().Register("Other/Spark", [](platform::GameObject& root) { root.name("other"); });
        engine().templates().Register("Effect/Boom", [](platform::GameObject& root) {
            root.AddComponent<platform::ParticleSystem>();
            platform::AudioSource& source = root.AddComponent<platform::AudioSource>();
            source.clip(platform::AudioClip{"boom", 2.f});
        });
    }
    PoolingSystem& MakePool(std::vector<PoolingSystem::PoolingItems> items, bool expand = true) {
        platform::GameObject& object = platform::GameObject::Create("PoolingSystem");
        PoolingSystem& pool = object.AddComponent<PoolingSystem>();
        pool.poolingItems = std::move(items);
        pool.poolExpand = expand;
        // The pool fills its lists during this frame; before it, pooledItems is not ready to be
        // read.
        engine().Step();
        return pool;
    }
};

TEST_F(PoolTest, CopiesByAmountGrowthByOneAndNoneWithoutExpansion) {
    for (const bool expand : {true, false}) {
        PoolingSystem& pool = MakePool({{{"Effect/Spark"}, 0}, {{"Effect/Boom"}, 1}}, expand);
        ASSERT_EQ(pool.pooledItems.size(), 2u);
        // An amount of 0 is taken as the default of 10, while an amount of 1 is kept as given.
        EXPECT_EQ(pool.pooledItems[0].size(), 10u);
        EXPECT_EQ(pool.pooledItems[1].size(), 1u);
        EXPECT_FALSE(pool.pooledItems[0][0]->activeSelf());
        EXPECT_EQ(pool.pooledItems[0][0]->parent(), &pool.gameObject());
        // Takes all ten copies without giving any back, so the next request can be met just by
        // growing the list.
        for (int i = 0; i < 10; ++i) {
            ASSERT_NE(pool.InstantiateAPS("Spark"), nullptr);
        }
        platform::GameObject* eleventh = pool.InstantiateAPS("Spark");
        EXPECT_EQ(eleventh != nullptr, expand);
        EXPECT_EQ(pool.pooledItems[0].size(), expand ? 11u : 10u);
        if (eleventh != nullptr) {
            EXPECT_TRUE(eleventh->activeSelf());
        }
        EXPECT_EQ(pool.InstantiateAPS("Nothing"), nullptr);
        // Destruction completes during the following step, so the pool of the next round does not
        // meet this one.
        platform::Object::Destroy(pool.gameObject());
        engine().Step();
    }
}

TEST_F(PoolTest, FirstTemplateOfANameWinsAndAReleasedCopyComesBackFirst) {
    PoolingSystem& pool = MakePool({{{"Effect/Spark"}, 2}, {{"Other/Spark"}, 2}});
    platform::GameObject* first = pool.InstantiateAPS("Spark");
    platform::GameObject* second = pool.InstantiateAPS("Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->GetComponent<SeesPlace>(), nullptr) << "the first template's copies only";
    PoolingSystemExtensions::DestroyAPS(*first);
    // The second copy is still out, so the released one is the sole free copy and must be found
    // again without growth.
    EXPECT_EQ(pool.InstantiateAPS("Spark"), first);
    pool.AddPoolingItem({{"Effect/Boom"}, 3});
    EXPECT_EQ(pool.pooledItems.back().size(), 3u);
}

TEST_F(PoolTest, PlacementComesBeforeActivation) {
    PoolingSystem& pool = MakePool({{{"Effect/Spark"}, 1}});
    platform::GameObject& parent = platform::GameObject::Create("parent");
    parent.transform().position({10.f, 0.f, 0.f});
    // The parent stands at x = 10 and the copy still sees (1, 2, 3), so the requested position is
    // a world position and not one relative to the parent.
    platform::GameObject* copy = pool.InstantiateAPS("Spark", {1.f, 2.f, 3.f}, 90.f, &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<SeesPlace>()->seen, (platform::Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_FLOAT_EQ(copy->transform().eulerZ(), 90.f);
    PoolingSystem::DestroyAPS(*copy);
    // The pool finds its copies through its own lists, so moving one under another parent does not
    // lose it.
    EXPECT_EQ(pool.InstantiateAPS("Spark", {4.f, 5.f, 0.f}), copy) << "free again under its new parent";
}

TEST_F(PoolTest, EffectAndSoundCallsActOnlyWhereTheObjectHasTheirPart) {
    PoolingSystem& pool = MakePool({{{"Effect/Boom"}, 1}, {{"Effect/Spark"}, 1}});
    platform::GameObject& boom = *pool.InstantiateAPS("Boom");
    platform::GameObject& spark = *pool.InstantiateAPS("Spark");
    PoolingSystemExtensions::PlayEffect(boom, 7);
    // This object has no particle system, and the call must simply do nothing.
    PoolingSystemExtensions::PlayEffect(spark, 7);
    EXPECT_EQ(boom.GetComponent<platform::ParticleSystem>()->emittedCount(), 7);
    platform::AudioSource& source = *boom.GetComponent<platform::AudioSource>();
    source.Play();
    PoolingSystemExtensions::PlaySound(boom);
    PoolingSystemExtensions::PlaySound(spark);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotsPlaying(), 1u) << "over the clip it plays already";
    // One play comes from Play and one from the one-shot laid over it. The call on the object
    // without a source adds none.
    EXPECT_EQ(engine().System<platform::AudioSystem>().PlayCount("boom"), 2u);
}

}  // namespace
}  // namespace campz::test
