/*
 * Checks the battle's floating numbers and banners: how a value is turned into text, how large the
 * text grows and when the copy leaves. The fixture takes its templates from EnermyContent, pools
 * one copy of each and steps once; tests set a number on a copy and count frames until it is
 * switched off. The last test bypasses the pool and follows a directly made copy to its
 * destruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/content/EnermyContent.h"
#include "battle/effects/CtrTextDamage.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/effects/CtrTextEffectUI.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// The number and banner templates in a pool of one copy each.
struct TextsTest : EngineFixture {
    TextsTest() {
        EnermyContent::RegisterTemplates(engine().templates());
        pool = &platform::GameObject::Create("PoolingSystem").AddComponent<PoolingSystem>();
        for (platform::TemplateRef& text : EnermyContent::PooledTemplates()) {
            pool->poolingItems.push_back({std::move(text), 1});
        }
        pool->poolingItems.push_back({{"Effect/text_doublekill"}, 1});
        engine().Step();
    }
    int FramesOut(const platform::GameObject& copy) {
        int frames = 0;
        while (copy.activeSelf() && frames < 10 * kSecond) {
            engine().Step();
            ++frames;
        }
        return frames;
    }

    PoolingSystem* pool = nullptr;
};

TEST(CtrTextDamage, CheckStringTestsEachBoundOnTheValueItself) {
    // The thresholds look at the value before rounding. 9999.6 is below 10000 and keeps the plain
    // form although it rounds to 10,000; 999999 stays in thousands and shows 1,000.0K rather than
    // 1.0M. From 1e36 up the text is empty, and a negative number shows as 1 while 0.4 shows as 0.
    const std::pair<double, const char*> cases[] = {
        {0., "0"},          {0.4, "0"},        {9999.4, "9,999"},
        {9999.6, "10,000"}, {10000., "10.0K"}, {999999., "1,000.0K"},
        {1e6, "1.0M"},      {2.5e6, "2.5M"},   {1e33, "1.0g"},
        {1e36, ""},         {1e40, ""},        {-5., "1"},
    };
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(CtrTextDamage::CheckString(value), shown) << value;
    }
}

TEST_F(TextsTest, APlainNumberPopsFadesAndReturnsAfterOneAndAHalfSecondsAtScaleZero) {
    platform::GameObject& copy = *pool->InstantiateAPS("text_dmg", {1.f, 2.f, 0.f});
    CtrTextDamage& text = *copy.GetComponent<CtrTextDamage>();
    text.SetDamage(12345.);
    EXPECT_EQ(text.textDmg->text(), "12.3K");
    EXPECT_EQ(text.textDmg->alpha(), 1.f);
    for (int i = 0; i < kSecond / 10 + 1; ++i) {
        engine().Step();
    }
    EXPECT_NEAR(copy.transform().localScale().x, 2.f, 1e-3f) << "popped";
    // The seven frames stepped above are added back, since FramesOut counts from its own call; the
    // sum is compared with 90.
    const int frames = FramesOut(copy) + kSecond / 10 + 1;
    EXPECT_NEAR(frames, kSecond * 3 / 2, 2);
    EXPECT_EQ(copy.transform().localScale().x, 0.f) << "the next use pops from nothing";

    text.SetDamage(-3.);
    EXPECT_EQ(text.textDmg->text(), "1");
}

TEST_F(TextsTest, HeadAndScoreNumbersReturnAfterHalfASecondAndBannersAfterTheirDuration) {
    platform::GameObject& copy = *pool->InstantiateAPS("text_velkrast");
    CtrTextDamageAni& text = *copy.GetComponent<CtrTextDamageAni>();
    text.SetScore(12345);
    EXPECT_EQ(text.textDmg->text(), "12345");
    EXPECT_EQ(text.textDmg02->text(), "12345");
    EXPECT_NEAR(FramesOut(copy), kSecond / 2, 2);

    platform::GameObject& critical = *pool->InstantiateAPS("text_critical");
    // SetDamage shortens 12345 to 12.3K, where SetScore above writes the digits in full.
    critical.GetComponent<CtrTextDamageAni>()->SetDamage(12345.);
    EXPECT_EQ(critical.GetComponent<CtrTextDamageAni>()->textDmg01->text(), "12.3K");
    EXPECT_NEAR(FramesOut(critical), kSecond / 2, 2);

    platform::GameObject& banner = *pool->InstantiateAPS("text_doublekill");
    banner.GetComponent<CtrTextEffectUI>()->StartEffect();
    EXPECT_NEAR(FramesOut(banner), kSecond, 2);
}

TEST_F(TextsTest, ADummyTextIsDestroyedAfterFiveSeconds) {
    engine().templates().Register("DummyText", [](platform::GameObject& root) {
        EnermyContent::BuildTextDamage(root);
        // The flag is part of the template, so the copy has it from its creation, before its first
        // frame.
        root.GetComponent<CtrTextDamage>()->bDummy = true;
    });
    platform::Ref<platform::GameObject> ref = platform::Object::Instantiate("DummyText");
    ASSERT_TRUE(ref.alive());
    // 298 frames must leave the copy alive and four more must destroy it, which brackets the 300
    // frames of five seconds with two to spare on both sides.
    for (int i = 0; i < 5 * kSecond - 2; ++i) {
        engine().Step();
    }
    EXPECT_TRUE(ref.alive());
    for (int i = 0; i < 4; ++i) {
        engine().Step();
    }
    EXPECT_FALSE(ref.alive());
}

}  // namespace
}  // namespace campz::test
