/*
 * Plays pooled battle effects, tracers and sounds and measures how many frames pass until their
 * copies are switched off, which is how a copy goes back to the pool. The fixture registers small
 * templates with known durations, lists them in a PoolingSystem and steps once. A test then
 * fetches a copy by name, starts it through its component and counts frames with FramesOut, so a
 * duration in seconds turns into a count at 60 a second.
 */
#include <gtest/gtest.h>

#include "battle/effects/CtrBulletTrail.h"
#include "battle/effects/CtrBulletTrailEffect.h"
#include "battle/effects/CtrEffect.h"
#include "battle/effects/CtrEffectAnimation.h"
#include "battle/effects/CtrEffect_Floor.h"
#include "battle/effects/CtrSound.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/animation/AnimationContent.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// Each effect kind as a pool template, and the pool holding one copy of each.
struct EffectsTest : EngineFixture {
    // The pool's list is filled after the component is added, and the step comes last so that the
    // first frame finds both the templates and the complete list.
    EffectsTest() {
        auto& templates = engine().templates();
        templates.Register("Effect/Blast", [](platform::GameObject& root) {
            platform::GameObject& child = platform::GameObject::Create("particles", &root);
            platform::ParticleSystem& particles = child.AddComponent<platform::ParticleSystem>();
            particles.duration = 0.5f;
            CtrEffect& effect = root.AddComponent<CtrEffect>();
            // One second here against half a second for the particles shows which of the two
            // decides the return.
            effect.fDuration = 1.f;
            effect.arrayParticle = {particles};
        });
        templates.Register("Effect/Blood", [](platform::GameObject& root) {
            platform::ParticleSystem& particles = root.AddComponent<platform::ParticleSystem>();
            particles.duration = 2.f;
            CtrEffect_Floor& effect = root.AddComponent<CtrEffect_Floor>();
            effect.arrayParticle = {particles};
            effect.tfFloor = platform::GameObject::Create("floor", &root);
        });
        templates.Register("Effect/Spark", [](platform::GameObject& root) {
            // The name ties the skeleton to the 0.4 s clip registered below under the same
            // "spark"; with it a play takes 24 frames.
            root.AddComponent<platform::SkeletonAnimation>().skeletonDataName = "spark";
            root.AddComponent<CtrEffectAnimation>();
        });
        templates.Register("BulletTrail",
                           [](platform::GameObject& root) { root.AddComponent<CtrBulletTrailEffect>(); });
        templates.Register("Line", [](platform::GameObject& root) {
            root.AddComponent<CtrBulletTrail>().lineRenderer = root.AddComponent<platform::LineRenderer>();
        });
        templates.Register("s03_06_01 hit", [](platform::GameObject& root) {
            root.AddComponent<platform::AudioSource>().clip(platform::AudioClip{"hit", 0.5f});
            root.AddComponent<CtrSound>();
        });
        engine().System<platform::AnimationContent>().Register("animation", 0.4f, "spark");
        platform::GameObject& object = platform::GameObject::Create("PoolingSystem");
        pool = &object.AddComponent<PoolingSystem>();
        for (const char* path :
             {"Effect/Blast", "Effect/Blood", "Effect/Spark", "BulletTrail", "Line", "s03_06_01 hit"}) {
            pool->poolingItems.push_back({{path}, 1});
        }
        engine().Step();
    }
    // Frames until the copy is back in the pool.
    int FramesOut(const platform::GameObject& copy) {
        // The copy must have been fetched already: an inactive one gives 0. The cap of 600 frames
        // turns a copy that stays out into a failed comparison rather than an endless loop.
        int frames = 0;
        while (copy.activeSelf() && frames < 10 * kSecond) {
            engine().Step();
            ++frames;
        }
        return frames;
    }

    PoolingSystem* pool = nullptr;
};

TEST_F(EffectsTest, ParticleEffectsLastTheLongerOfTemplateAndParticlesAndFace) {
    // Copies are fetched by the bare name, while the template was registered under the path with
    // its folder.
    platform::GameObject& blast = *pool->InstantiateAPS("Blast", {3.f, 2.f, 0.f});
    blast.GetComponent<CtrEffect>()->StartEffect(false);
    EXPECT_EQ(blast.transform().position().z, 2.f) << "depth by height";
    EXPECT_EQ(blast.transform().localEulerY(), 180.f);
    EXPECT_EQ(FramesOut(blast), kSecond) << "the template's 1 s over the particles' 0.5 s";

    platform::GameObject& blood = *pool->InstantiateAPS("Blood", {1.f, 4.f, 0.f});
    blood.GetComponent<CtrEffect_Floor>()->StartEffect(true, -3.f);
    EXPECT_EQ(blood.transform().localScale(), (platform::Vector3{-1.f, 1.f, 1.f}));
    EXPECT_EQ(blood.transform().localEulerY(), 0.f);
    // The floor height is a world height: the root stands at 4 and the child still ends at -3, not
    // at 4 - 3 = 1.
    EXPECT_FLOAT_EQ(blood.FindChild("floor")->transform().position().y, -3.f);
    EXPECT_EQ(FramesOut(blood), 2 * kSecond) << "the particles' 2 s";
}

TEST_F(EffectsTest, TheFirstSkeletalPlayIsLateAndLaterOnesAreNot) {
    platform::GameObject& spark = *pool->InstantiateAPS("Spark", {0.f, 0.f, 0.f});
    platform::SkeletonAnimation& skeleton = *spark.GetComponent<platform::SkeletonAnimation>();
    spark.GetComponent<CtrEffectAnimation>()->StartEffect(true);
    EXPECT_EQ(skeleton.GetCurrent(0), nullptr);
    engine().RunFrames(3);
    ASSERT_NE(skeleton.GetCurrent(0), nullptr) << "0.05 s late";
    // Counting starts after the three late frames, so the copy was out for 27 in total: the delay
    // is added to the clip and does not eat into it.
    EXPECT_EQ(FramesOut(spark), 24) << "the whole 0.4 s after the late start";
    // The copy is woken directly instead of fetched anew, so the same component, with its first
    // play behind it, is started again.
    spark.SetActive(true);
    spark.GetComponent<CtrEffectAnimation>()->StartEffect(false);
    ASSERT_NE(skeleton.GetCurrent(0), nullptr) << "at once";
    EXPECT_EQ(spark.transform().localEulerY(), 180.f);
    EXPECT_EQ(FramesOut(spark), 24);
}

TEST_F(EffectsTest, TracersAndSoundsGoBackWhenDone) {
    platform::GameObject& trail = *pool->InstantiateAPS("BulletTrail");
    trail.GetComponent<CtrBulletTrailEffect>()->StartEffect({0.f, 0.f, 0.f}, {6.f, 0.f, 0.f});
    EXPECT_EQ(FramesOut(trail), 6) << "the 0.1 s move";
    EXPECT_EQ(trail.transform().position().x, 6.f);

    platform::GameObject& line = *pool->InstantiateAPS("Line");
    CtrBulletTrail& tracer = *line.GetComponent<CtrBulletTrail>();
    tracer.StartEffect({0.f, 0.f, 0.f}, {1.f, 1.f, 0.f});
    EXPECT_FLOAT_EQ(tracer.lineRenderer->GetMaterialColor(CtrBulletTrail::kTintColor).a, 0.5f);
    EXPECT_EQ(FramesOut(line), 12);
    // The tint is read after the copy has gone back; 12 frames, or 0.2 s, took its alpha from 0.5
    // to 0.
    EXPECT_FLOAT_EQ(tracer.lineRenderer->GetMaterialColor(CtrBulletTrail::kTintColor).a, 0.f);

    platform::GameObject& sound = *pool->InstantiateAPS("s03_06_01 hit");
    sound.GetComponent<CtrSound>()->StartSound();
    EXPECT_TRUE(sound.GetComponent<platform::AudioSource>()->isPlaying());
    EXPECT_EQ(FramesOut(sound), 30) << "exactly the clip's length";
}

}  // namespace
}  // namespace campz::test
