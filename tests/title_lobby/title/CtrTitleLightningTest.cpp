#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/random/ScriptedRandom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "tests/title_lobby/title/CtrTitleFixture.h"

namespace campz::test {
namespace {

class CtrTitleLightningTest : public CtrTitleFixture {
protected:
    CtrTitleLightningTest()
        : CtrTitleFixture({}, std::make_unique<platform::ScriptedRandom>(1)),
          random(&static_cast<platform::ScriptedRandom&>(driver().engine().random())) {}

    // The title with a fourth sky panel and a fourth bolt, held at its login so that nothing else draws.
    void OpenHeldTitle() {
        account().holdLogin = true;
        OpenTitle();
        // The road's spawns and the loose objects draw too; only the lightning may here.
        for (const char* scenery : {"IntroMap", "LooseObject_0", "LooseObject_1"}) {
            ASSERT_NE(platform::GameObject::Find(scenery), nullptr) << scenery;
            platform::GameObject::Find(scenery)->SetActive(false);
        }
        for (auto* sprites : {&title()->lightingPanel, &title()->lightingSprite}) {
            platform::GameObject& extra = platform::GameObject::Create("extra");
            sprites->emplace_back(extra.AddComponent<platform::SpriteRenderer>());
        }
    }
    std::vector<float> PanelAlphas() {
        std::vector<float> alphas;
        for (const auto& panel : title()->lightingPanel) {
            alphas.push_back(panel->alpha());
        }
        return alphas;
    }
    std::vector<std::string> Thunder() { return driver().Lines("sound title_Lighting"); }

    platform::ScriptedRandom* random = nullptr;
};

TEST_F(CtrTitleLightningTest, AFlashLightsThePanelsBySlotAndSoundsItsBoltUnlessItIsTheFourth) {
    OpenHeldTitle();
    // No routine of its own: the flashes here are the test's.
    platform::Tween::Kill(*title()->blackFade);
    const struct {
        int bolt;
        const char* sound;
    } cases[] = {{0, "title_Lighting_01"}, {1, "title_Lighting_02"}, {2, "title_Lighting_03"}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bolt);
        const std::size_t before = Thunder().size();
        random->QueueRangeFloat({0.3f});
        random->QueueRangeInt({c.bolt});
        title()->LightEffectOne();
        EXPECT_EQ(PanelAlphas(), (std::vector<float>{1.f, 0.1f, 1.f, 1.f}));
        for (std::size_t n = 0; n < title()->lightingSprite.size(); ++n) {
            EXPECT_EQ(title()->lightingSprite[n]->gameObject().activeSelf(), static_cast<int>(n) == c.bolt);
        }
        for (const auto& sprite : title()->spriteObject) {
            EXPECT_EQ(sprite->alpha(), 1.f);
        }
        driver().Run(30);
        // Faded out after the drawn 0.3 s.
        EXPECT_EQ(PanelAlphas(), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
        const std::vector<std::string> thunder = Thunder();
        ASSERT_EQ(thunder.size(), before + (c.sound != nullptr ? 1 : 0));
        if (c.sound != nullptr) {
            EXPECT_NE(thunder.back().find(c.sound), std::string::npos);
        }
    }
}

TEST_F(CtrTitleLightningTest, StrikesComeSingleOrDoubleEveryFourToSixSecondsUntilTheTitleGoes) {
    OpenHeldTitle();
    // The black cover's fade ends at 2 s and starts the routine: a single strike, 4 s, then a double one
    // 0.3 s apart, 6 s, and the next.
    // Each of the scene's own bolts draws its place, mirror and fade as it is shown; the fourth has none.
    random->QueueRangeFloat({0.2f, 0.f, 0.3f, 4.f, 0.2f, 0.f, 0.3f, 0.2f, 0.f, 0.3f, 6.f, 0.2f});
    random->QueueRangeInt({0, 0, 4, 1, 0, 9, 2, 0, 3, 0});
    ASSERT_TRUE(driver().RunUntil([this] { return !Thunder().empty(); }, 200));
    const std::int64_t first = driver().frame();
    driver().Run(240 + 18 + 360 + 10);
    // The fourth strike, at about 618, shows the fourth bolt: no sound.
    const std::vector<long> expected = {0, 240, 258};
    const std::vector<std::string> thunder = Thunder();
    ASSERT_EQ(thunder.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_NEAR(std::stol(thunder[n].substr(0, 5)) - first, expected[n], 1) << thunder[n];
    }
    EXPECT_TRUE(title()->lightingSprite[3]->gameObject().activeSelf());

    const std::size_t heard = Thunder().size();
    driver().LoadScene("Synopsis");
    driver().Run(600);
    EXPECT_EQ(Thunder().size(), heard);
}

}  // namespace
}  // namespace campz::test
