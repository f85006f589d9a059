#include "game_state/loading/GameManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_state/loading/PanelLoading.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

using platform::LogLevel;

constexpr std::int64_t kFrameNs = platform::ManualClock::kDefaultStepNs;

class SceneLoading : public campz::test::GameManagerFixture {
protected:
    SceneLoading() {
        for (const char* name : {"Lobby", "Battle"}) {
            engine().sceneRegistry().Register(name, [this, name](platform::Scene&) {
                ++builds[name];
                platform::GameObject::Create(std::string(name) + " root");
            });
        }
    }

    std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }
    float Bar() { return loading().loadingBar->value(); }
    std::string Percent() { return loading().textLoading->text(); }
    float Dim() { return loading().blackdim->alpha(); }
    bool PanelShown() { return loading().loadingPanel->activeSelf(); }

    // Runs frames until the load ends, noting each frame's bar value when it changed.
    std::vector<float> RunLoad(int maxFrames = 1000) {
        std::vector<float> bars{Bar()};
        for (int frame = 0; frame < maxFrames && manager().bLoading; ++frame) {
            engine().Step();
            if (Bar() != bars.back()) {
                bars.push_back(Bar());
            }
        }
        EXPECT_FALSE(manager().bLoading);
        return bars;
    }

    std::map<std::string, int> builds;
};

TEST_F(SceneLoading, TheLoadingScreenFadesSavesOnceAfterASecondFollowsTheLoadAndSwitchesAfter200Ms) {
    manager();
    const std::int64_t called = engine().time().unscaledNs;
    manager().SceneLoad("Lobby", true);
    EXPECT_TRUE(manager().bLoading);

    // 0.3 s to black, then the panel and 0.3 s back; the bar starts at 0.03. (0.3 as a float is a little
    // over 0.3 s, so each fade takes 19 frames.)
    engine().RunFrames(18);
    EXPECT_FALSE(PanelShown());
    EXPECT_GT(Dim(), 0.5f);
    engine().Step();
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Dim(), 1.f);
    EXPECT_FLOAT_EQ(Bar(), 0.03f);
    engine().RunFrames(19);
    EXPECT_FLOAT_EQ(Dim(), 0.f);
    EXPECT_FLOAT_EQ(loading().textLoading->alpha(), 1.f);
    EXPECT_TRUE(countingWorld().saves.empty());

    // The save, once, in the first frame a second of unscaled time after the call; the load begins there.
    std::optional<std::int64_t> fullFrame;
    std::optional<std::int64_t> switchFrame;
    std::vector<float> bars{Bar()};
    while (manager().bLoading && engine().time().frameCount < 1000) {
        engine().Step();
        if (Bar() != bars.back()) {
            bars.push_back(Bar());
        }
        if (!fullFrame && Bar() == 1.f) {
            fullFrame = engine().time().frameCount;
            EXPECT_EQ(Percent(), "로딩 중...100%");
        }
        if (!switchFrame && ActiveScene() == "Lobby") {
            switchFrame = engine().time().frameCount;
        }
    }
    ASSERT_EQ(countingWorld().saves.size(), 1u);
    const std::int64_t sinceCall = countingWorld().saves[0].unscaledNs - called;
    EXPECT_GE(sinceCall, 1'000'000'000);
    EXPECT_LT(sinceCall, 1'000'000'000 + kFrameNs);
    // Loaded in the frame after the request: from 0.03 straight to full, no value in between.
    EXPECT_EQ(bars, (std::vector<float>{0.03f, 1.f}));
    ASSERT_TRUE(fullFrame && switchFrame);
    EXPECT_EQ(*fullFrame, countingWorld().saves[0].frame + 1);
    EXPECT_EQ(*switchFrame - *fullFrame, 12);  // 200 ms at 1/60 s a frame
    EXPECT_EQ(builds["Lobby"], 1);
    EXPECT_NE(platform::GameObject::Find("Lobby root"), nullptr);
    // The panel stays up for the new scene to take down; the loading word pulses meanwhile.
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(platform::Tween::IsTweening(*loading().textLoading));
}

TEST_F(SceneLoading, AtTimeScaleZeroTheSaveStillComesAfterASecondOfUnscaledTime) {
    manager();
    platform::Time::timeScale(0.f);
    const std::int64_t called = engine().time().unscaledNs;
    manager().SceneLoad("Lobby", true);
    RunLoad();
    ASSERT_EQ(countingWorld().saves.size(), 1u);
    EXPECT_GE(countingWorld().saves[0].unscaledNs - called, 1'000'000'000);
    EXPECT_LT(countingWorld().saves[0].unscaledNs - called, 1'000'000'000 + kFrameNs);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(Dim(), 0.f);  // the fade itself runs on game time and has not moved
}

TEST_F(SceneLoading, WithoutTheLoadingScreenNothingFadesWaitsOrSavesYetThe200MsComeBeforeTheSwitch) {
    manager();
    loading().loadingBar->value(0.5f);
    loading().textLoading->text("untouched");
    manager().SceneLoad("Battle", false);
    EXPECT_FALSE(platform::Tween::IsTweening(*loading().blackdim));

    engine().RunFrames(12);  // the load is ready in frame 1; 200 ms more end in frame 13
    EXPECT_NE(ActiveScene(), "Battle");
    engine().Step();
    EXPECT_EQ(ActiveScene(), "Battle");
    EXPECT_TRUE(manager().bLoading);
    engine().Step();
    EXPECT_FALSE(manager().bLoading);

    EXPECT_TRUE(countingWorld().saves.empty());
    EXPECT_EQ(Dim(), 0.f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Percent(), "untouched");
    EXPECT_TRUE(platform::Tween::IsTweening(*loading().textLoading));  // LoadingDone ran
}

TEST_F(SceneLoading, ASecondLoadWhileOneRunsIsDroppedAndAFailedLoadLeavesNothingBehind) {
    manager().SceneLoad("Lobby", false);
    manager().SceneLoad("Battle", false);  // the same frame: a double tap
    RunLoad();
    engine().RunFrames(100);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(builds["Battle"], 0);

    // A scene that does not exist fails after the save; the loading screen it showed comes down.
    platform::LogCapture log;
    manager().SceneLoad("Nowhere", true);
    RunLoad();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GameManager] SceneLoad \"Nowhere\" failed"));
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    engine().RunFrames(38);  // LoadingOff: 0.3 s to black, 0.3 s back
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Dim(), 0.f);
    EXPECT_EQ(ActiveScene(), "Lobby");

    manager().SceneLoad("Battle", false);
    RunLoad();
    EXPECT_EQ(ActiveScene(), "Battle");
}

TEST_F(SceneLoading, AManagerDestroyedDuringALoadEndsItWithAWarning) {
    platform::LogCapture log;
    manager().SceneLoad("Lobby", true);
    engine().RunFrames(30);
    platform::Object::Destroy(manager().gameObject());
    engine().Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GameManager] SceneLoad \"Lobby\" was cancelled"));
    engine().RunFrames(100);
    EXPECT_TRUE(countingWorld().saves.empty());
    EXPECT_EQ(builds["Lobby"], 0);
}

TEST_F(SceneLoading, TheBarFollowsProgressButNeverGoesBelow3PercentAndThePercentIsTruncated) {
    struct Case {
        float progress;  // of the engine's load, 0 to 0.9
        float bar;
        const char* text;
    };
    const Case cases[] = {
        {0.45f, 0.5f, "로딩 중...50%"}, {0.01f, 0.03f, "로딩 중...1%"},     {0.f, 0.03f, "로딩 중...0%"},
        {0.9f, 1.f, "로딩 중...100%"},  {0.3f, 1.f / 3.f, "로딩 중...33%"},
    };
    for (const Case& c : cases) {
        manager().UpdateLoadingProgressUI(true, c.progress / 0.9f);
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.progress;
        EXPECT_EQ(Percent(), c.text) << c.progress;
    }
    manager().UpdateLoadingProgressUI(false, 0.7f);
    EXPECT_EQ(Percent(), "로딩 중...33%");
}

}  // namespace
