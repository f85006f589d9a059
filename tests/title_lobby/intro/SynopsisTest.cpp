#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/world/World.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"
#include "tests/title_lobby/intro/IntroFixture.h"

namespace campz::test {
namespace {

using SynopsisTest = IntroFixture;

float TextAlpha(std::size_t page) {
    return IntroFixture::Page(page).text_1->alpha();
}

bool HintShown() {
    return IntroFixture::Controller()->skipObj->activeSelf();
}

TEST_F(SynopsisTest, TheIntroStopsTheOldMusicPlaysItsOwnAndTakesTheLoadingScreenAway) {
    SoundManager::Instance()->PlayBGM("bgm_lobby_default");
    SoundManager::Instance()->PlaySubBGM("common_bgsfx_search");
    World::Instance()->LoadScene(std::string(SynopsisScene::kName), true);
    ASSERT_TRUE(driver.RunUntilScene(SynopsisScene::kName));
    driver.Run(30);

    EXPECT_EQ(Music(), "bgm_synopsis_default");
    EXPECT_FALSE(SoundManager::Instance()->activeSubBGM.alive());
    const std::vector<std::string> screen = driver.Lines("loading screen");
    ASSERT_FALSE(screen.empty());
    EXPECT_NE(screen.back().find("loading screen off"), std::string::npos);
    EXPECT_FALSE(driver.Lines("scene Synopsis | loading screen on").empty());
}

TEST_F(SynopsisTest, APageStartsWithItsHintShownAndItsTextFadingInOverASecond) {
    OpenIntro();
    EXPECT_TRUE(HintShown());
    EXPECT_LT(TextAlpha(0), 0.1f);
    // The short first page ends by its own key frame and the second starts.
    ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 1; }, 60));
    EXPECT_FALSE(Page(0).gameObject().activeSelf());
    EXPECT_TRUE(Page(1).gameObject().activeSelf());
    EXPECT_FALSE(Controller()->isSkip);
    EXPECT_TRUE(HintShown());
    const std::int64_t shown = driver.frame();
    ASSERT_TRUE(driver.RunUntil([] { return TextAlpha(1) >= 1.f; }, 120));
    EXPECT_NEAR(driver.frame() - shown, 60, 1);
}

// A tap fast-forwards the page that plays, once; the key frames still decide when it ends, and the next
// page plays at its own pace again.
TEST_F(SynopsisTest, ATapFastForwardsOnlyThePageThatPlays) {
    OpenIntro();
    ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 1; }, 60));
    driver.Step();
    platform::Animator& second = *Page(1).anim;
    EXPECT_FLOAT_EQ(second.speed(), Synopsis::kFastSpeed);  // "SpeedUp" at its start

    Tap();
    driver.Step();
    EXPECT_TRUE(Controller()->isSkip);
    EXPECT_FLOAT_EQ(second.speed(), SynopsisController::kSkipSpeed);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Controller()->_activeCount, 1);
    second.ClearLog();
    Tap();
    driver.Step();
    // Nor does "SpeedDown" slow a page that is being fast-forwarded.
    ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 2; }, 60));
    EXPECT_TRUE(second.log().entries().empty());

    EXPECT_FALSE(Controller()->isSkip);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(Page(2).anim->speed(), 1.f);
    // The last page is long: it speeds up at its start and slows down at its key frame.
    ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 3; }, 60));
    driver.Step();
    platform::Animator& last = *Page(3).anim;
    EXPECT_FLOAT_EQ(last.speed(), Synopsis::kFastSpeed);
    driver.Run(static_cast<int>(kSpeedDownAt / Synopsis::kFastSpeed * 60.f) + 1);
    EXPECT_FLOAT_EQ(last.speed(), Synopsis::kSlowSpeed);
}

// The page that ends fades its text out over half a second, or clears it at once when it was
// fast-forwarded.
TEST_F(SynopsisTest, TheEndingPagesTextFadesOutOrVanishesWhenFastForwarded) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        OpenIntro();
        if (skip) {
            Tap();
        }
        ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 1; }, 60));
        if (skip) {
            EXPECT_EQ(TextAlpha(0), 0.f);
            continue;
        }
        EXPECT_GT(TextAlpha(0), 0.3f);
        driver.Run(15);
        EXPECT_GT(TextAlpha(0), 0.f);
        driver.Run(16);
        EXPECT_EQ(TextAlpha(0), 0.f);
    }
}

// Through the last page to the first-weapon screen: fast-forwarded, the whole sound fades out and the
// music stops with the volume whole again; played out, the music runs on into the next scene.
TEST_F(SynopsisTest, TheLastPageOpensTheFirstWeaponScreenAndAFastForwardFadesTheSoundOut) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        const std::size_t loads = driver.Lines("scene GunSelect | loading screen on").size();
        OpenIntro();
        ASSERT_TRUE(driver.RunUntil([] { return Controller()->_activeCount == 3; }, 600));
        if (skip) {
            Tap();
        }
        ASSERT_TRUE(driver.RunUntil([] { return Controller() == nullptr; }, 600));
        driver.Run(45);
        if (skip) {
            EXPECT_GT(platform::AudioListener::volume(), 0.f);
            EXPECT_LT(platform::AudioListener::volume(), 1.f);
            EXPECT_EQ(Music(), "bgm_synopsis_default");
            driver.Run(46);
            EXPECT_EQ(Music(), "");
        } else {
            EXPECT_EQ(Music(), "bgm_synopsis_default");
        }
        EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 1.f);
        ASSERT_TRUE(driver.RunUntilScene("GunSelect"));
        EXPECT_EQ(driver.Lines("scene GunSelect | loading screen on").size(), loads + 1);
        EXPECT_EQ(Music(), skip ? "" : "bgm_synopsis_default");
    }
}

TEST_F(SynopsisTest, TheLobbysCopyGivesTheScreenBackToTheLobbyWithoutASceneLoad) {
    driver.LoadScene("Lobby Main");
    driver.Step();
    platform::GameObject& holder = platform::GameObject::Create("Main Camera");
    holder.tag("MainCamera");
    platform::Camera& camera = holder.AddComponent<platform::Camera>();
    camera.enabled(false);
    ASSERT_NE(platform::Object::Instantiate(SynopsisScene::kLobbyTemplate, platform::Vector3{}, 0.f),
              nullptr);
    driver.Step();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->isLobby);
    const std::size_t loadsBefore = driver.Lines("load begins").size();

    for (std::size_t n = 0; n < SynopsisPages::kPages.size(); ++n) {
        Tap();
        ASSERT_TRUE(driver.RunUntil(
            [n] { return Controller() == nullptr || Controller()->_activeCount > static_cast<int>(n); },
            300));
    }
    driver.Step();
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_TRUE(camera.enabled());
    EXPECT_EQ(Music(), "bgm_lobby_default");
    EXPECT_EQ(SceneName(), "Lobby Main");
    EXPECT_EQ(driver.Lines("load begins").size(), loadsBefore);
}

// The shipped pages, played out untouched: each paces itself by its key frames and the last one leads
// on, with the music running into the next scene.
TEST(SynopsisContent, TheShippedPagesPlayThroughToTheFirstWeaponScreen) {
    ScreenDriver driver;
    SynopsisPages::RegisterClips(driver.engine().System<platform::AnimationContent>());
    driver.LoadScene(SynopsisScene::kName);
    driver.Step();
    std::vector<float> speeds;
    for (std::size_t n = 0; n < SynopsisPages::kPages.size(); ++n) {
        SCOPED_TRACE(n);
        const platform::Ref<platform::Animator> anim = IntroFixture::Page(n).anim;
        std::vector<float> pageSpeeds;
        // The page's speeds as they stand each frame, until the page (or the whole intro) is gone.
        ASSERT_TRUE(driver.RunUntil(
            [n, &anim, &pageSpeeds] {
                if (anim) {
                    pageSpeeds.clear();
                    for (const auto& record : anim->log().entries()) {
                        if (record.call == platform::AnimatorCall::Speed) {
                            pageSpeeds.push_back(static_cast<float>(record.value));
                        }
                    }
                }
                const SynopsisController* controller = IntroFixture::Controller();
                return controller == nullptr || controller->_activeCount > static_cast<int>(n);
            },
            1'200));
        speeds.insert(speeds.end(), pageSpeeds.begin(), pageSpeeds.end());
    }
    EXPECT_EQ(IntroFixture::Controller(), nullptr);
    ASSERT_TRUE(driver.RunUntilScene("GunSelect"));
    EXPECT_EQ(IntroFixture::Music(), "bgm_synopsis_default");
    const std::vector<float> paced = {1.f, Synopsis::kFastSpeed, Synopsis::kSlowSpeed};
    std::vector<float> expected;
    for (std::size_t n = 0; n < SynopsisPages::kPages.size(); ++n) {
        expected.insert(expected.end(), paced.begin(), paced.end());
    }
    EXPECT_EQ(speeds, expected);
}

}  // namespace
}  // namespace campz::test
