/*
 * Tests the loading screen's fades, its random picture with a tip, and the loading word in each
 * language. LoadingOn and LoadingOff share the flag _isAnim: it is up while the screen fades to
 * black, turns away both calls during that time, and is down again once the panel has been
 * switched, while the fade back still runs. The fixture's random source records the bounds of each
 * draw, which shows whether a call took effect, and plays back queued numbers to pick a picture.
 */
#include "game_state/loading/PanelLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/loading/LocalizedLoadingText.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

class LoadingScreen : public campz::test::GameManagerFixture {
protected:
    platform::Localization& localization() { return engine().System<platform::Localization>(); }
    // A LoadingOn that gets through draws one picture, so this counts the calls that were not
    // turned away.
    std::size_t Draws() { return random->intBounds.size(); }
};

TEST_F(LoadingScreen, TheFirstFadeOfEitherCallShutsOutBothAndTheOffFadeResetsThePanel) {
    PanelLoading& panel = loading();
    random->ClearBounds();
    panel.LoadingOn();
    engine().RunFrames(10);
    panel.LoadingOn();
    panel.LoadingOff();
    EXPECT_EQ(Draws(), 1u);  // one picture drawn: the second LoadingOn did nothing
    engine().RunFrames(9);   // 0.3 s (19 frames, as 0.3 is a float a little over): the panel shows
    EXPECT_TRUE(panel.loadingPanel->activeSelf());
    EXPECT_FALSE(panel._isAnim);
    engine().RunFrames(19);
    EXPECT_FLOAT_EQ(panel.blackdim->alpha(), 0.f);  // LoadingOff above left no fade behind

    panel.loadingBar->value(0.7f);
    panel.LoadingOff();
    EXPECT_TRUE(panel._isAnim);
    engine().RunFrames(5);
    panel.LoadingOff();
    panel.LoadingOn();
    // LoadingOff draws no picture, so the count stays at 1 unless the LoadingOn just above got
    // through.
    EXPECT_EQ(Draws(), 1u);
    // 5 + 14 = 19 frames: the screen is fully black, and the panel is hidden and reset behind it.
    engine().RunFrames(14);
    EXPECT_FALSE(panel._isAnim);
    EXPECT_FALSE(panel.loadingPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel.loadingBar->value(), 0.03f);
    EXPECT_FLOAT_EQ(panel.textLoading->alpha(), 0.f);
    EXPECT_EQ(panel.textLoading->text(), "로딩 중...0%");
    EXPECT_FLOAT_EQ(panel.blackdim->alpha(), 1.f);
    engine().RunFrames(19);
    EXPECT_FLOAT_EQ(panel.blackdim->alpha(), 0.f);

    // LoadingDone pulses the word until the next LoadingOn stops it.
    panel.LoadingDone();
    engine().RunFrames(42);  // 0.7 s: at its peak
    EXPECT_NEAR(panel.textLoading->alpha(), 1.f, 1e-4f);
    engine().RunFrames(42);  // and back
    EXPECT_NEAR(panel.textLoading->alpha(), 0.f, 1e-4f);
    panel.LoadingOn();
    // 0.15 s is nine frames, and the tenth leaves room for rounding. A pulse still running would
    // keep the word's alpha moving and IsTweening true.
    engine().RunFrames(19 + 10);  // the first fade, then 0.15 s of the word's own fade in
    EXPECT_FLOAT_EQ(panel.textLoading->alpha(), 1.f);
    EXPECT_FALSE(platform::Tween::IsTweening(*panel.textLoading));
}

TEST_F(LoadingScreen, APictureAndItsTipAreDrawnFromAllFifteenEndsIncluded) {
    PanelLoading& panel = loading();
    // Only term 14 gets a text, so the draw of 0 shows what happens without one.
    localization().AddText("English", "Loading_14", "Barricade the doors before nightfall.");
    ASSERT_TRUE(localization().currentLanguage("English"));
    random->ClearBounds();
    random->QueueRangeInt({0, 14});
    panel.LoadingImageChange();
    EXPECT_EQ(panel.loadingImage->sprite(), "loading_image_0");
    EXPECT_EQ(panel.textInfo->text(), "Loading_0");  // no English text: the term itself
    panel.LoadingImageChange();
    EXPECT_EQ(panel.loadingImage->sprite(), "loading_image_14");
    EXPECT_EQ(panel.textInfo->text(), "Barricade the doors before nightfall.");
    // The upper bound is exclusive: bounds of 0 and 15 give pictures 0 to 14.
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int32_t, int32_t>>{{0, 15}, {0, 15}}));

    // A template with fewer pictures shows none for a draw past its list.
    panel.spriteLoadings.resize(3);
    random->QueueRangeInt({9});
    panel.LoadingImageChange();
    EXPECT_EQ(panel.loadingImage->sprite(), "");
}

TEST_F(LoadingScreen, TheLoadingWordFollowsTheLanguageAndTheDotsStayInRange) {
    const std::pair<const char*, const char*> words[] = {
        {"Korean", "로딩 중...37%"},        {"English", "LOADING...37%"},     {"Chinese", "加载中...37%"},
        {"Taiwan", "載入中...37%"},         {"Japanese", "読み込み中...37%"}, {"Spanish", "Cargando...37%"},
        {"Portuguese", "Carregando...37%"}, {"German", "Laden...37%"},        {"French", "Chargement...37%"},
        {"Russian", "Загрузка...37%"},
    };
    for (const auto& [language, text] : words) {
        // FormatPercent takes no language and goes by the current one, so that has to be set
        // first.
        ASSERT_TRUE(localization().currentLanguage(language));
        EXPECT_EQ(LocalizedLoadingText::FormatPercent(37), text);
    }
    // An empty or unlisted language falls back to the English word.
    for (const char* unknown : {"", "Italian"}) {
        EXPECT_EQ(LocalizedLoadingText::WordOf(unknown), "LOADING");
    }
    ASSERT_TRUE(localization().currentLanguage("English"));
    // Index 0 to 2 gives one to three dots. An index outside that range gives a single dot and
    // does not wrap round: 5 would otherwise show three.
    const std::pair<int32_t, const char*> dots[] = {{-1, "LOADING."},  {0, "LOADING."}, {1, "LOADING.."},
                                                    {2, "LOADING..."}, {3, "LOADING."}, {5, "LOADING."}};
    for (const auto& [index, text] : dots) {
        EXPECT_EQ(LocalizedLoadingText::FormatDots(index), text) << index;
    }
}

}  // namespace
