#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/sound/SoundManager.h"
#include "platform/animation/AnimationContent.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/intro/Synopsis.h"
#include "title_lobby/intro/SynopsisController.h"
#include "title_lobby/intro/SynopsisPages.h"
#include "title_lobby/intro/SynopsisScene.h"

namespace campz::test {

// The survivor card as the camp would register it, keeping what it is asked to show.
class RecordingCard final : public platform::Behaviour, public ICtrPlayerCard {
public:
    struct Shown {
        int32_t id, grade, tier;
        bool operator==(const Shown&) const = default;
    };
    void SetPlayerData(PlayerInfo& info) override {
        shown.push_back({info.playerID, info.playerGrade, info.playerTier});
    }
    std::vector<Shown> shown;
};

// The intro's scenes under the screen driver, with page clips of the test's own: short pages (0.5 s,
// only "Skip" at the end) and long ones (3 s: "SpeedUp" at the start, "SpeedDown" at 1 s, "Skip" at the
// end) in turn, the last one also with "TextOut" at its end, before "Skip".
class IntroFixture : public ::testing::Test {
public:
    static constexpr float kShort = 0.5f;
    static constexpr float kLong = 3.f;
    static constexpr float kSpeedDownAt = 1.f;

    IntroFixture() {
        driver.engine().templates().Register(
            std::string(ICtrPlayerCard::kTemplate),
            [](platform::GameObject& root) { root.AddComponent<RecordingCard>(); });
        auto& content = driver.engine().System<platform::AnimationContent>();
        const std::size_t pages = SynopsisPages::kPages.size();
        for (std::size_t n = 0; n < pages; ++n) {
            const std::string clip(SynopsisPages::kPages[n].clip);
            const bool isLong = n % 2 == 1;
            content.Register(clip, isLong ? kLong : kShort);
            if (isLong) {
                content.AddEvent(clip, SynopsisPages::kSpeedUp, 0.f);
                content.AddEvent(clip, SynopsisPages::kSpeedDown, kSpeedDownAt);
            }
            if (n + 1 == pages) {
                content.AddEvent(clip, SynopsisPages::kTextOut, isLong ? kLong : kShort);
            }
            content.AddEvent(clip, SynopsisPages::kSkip, isLong ? kLong : kShort);
        }
    }

    static SynopsisController* Controller() {
        return platform::Object::FindFirstObjectByType<SynopsisController>();
    }
    static Synopsis& Page(std::size_t n) { return *Controller()->_Synopsis.at(n).get(); }
    static std::string Music() {
        const platform::AudioSource* source = SoundManager::Instance()->activeBGM.get();
        return source != nullptr && source->clip() ? source->clip()->name : std::string();
    }
    static std::string SceneName() { return platform::SceneManager::GetActiveScene().name(); }

    // Opens the intro and runs its first frame.
    void OpenIntro() {
        driver.LoadScene(SynopsisScene::kName);
        driver.Step();
        ASSERT_NE(Controller(), nullptr);
    }
    void Tap() { driver.Tap({960.f, 540.f}); }

    ScreenDriver driver;
};

}  // namespace campz::test
