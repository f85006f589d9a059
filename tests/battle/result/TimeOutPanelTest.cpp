/*
 * Plays a battle until its countdown runs out, then checks what the time-out panel shows, pays and
 * changes through its three buttons. SetUp leaves the panel open and the time scale at 0, so each
 * test starts from that state and presses buttons by name. A press starts an action, and the
 * driver must then step frames before deferred effects such as the panel's removal can be checked.
 * Adverts stay pending until Answer settles them, which lets a test put another press in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/result/PanelSearchFail.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "tests/battle/result/ResultFixture.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// Counted in frames, as BattleDriver::Run takes frames.
constexpr int kSecond = 60;

// A search battle on day 10 whose countdown ran out with 20 kills; the world still holds 3 from an
// earlier battle.
class TimeOutPanel : public ::testing::Test {
protected:
    // The advert manager is registered before the battle loads, on an object that outlives scene
    // changes. The kill counts 3, 20 and 30 differ on purpose, so a payout shows which counter it
    // came from.
    void SetUp() override {
        driver = std::make_unique<BattleDriver>(context(), 1);
        platform::GameObject& services = platform::GameObject::Create("Scripted ads");
        platform::Object::DontDestroyOnLoad(services);
        ads = &services.AddComponent<ScriptedAds>();
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
        driver->Load();
        driver->Run(2);
        ASSERT_NE(driver->game(), nullptr);
        driver->Run(kSecond);  // past the spawn list's set-up
        driver->world().countEnermyKill = 3;
        driver->enemies()->countEnermyKill = 20;
        MgrData::Instance()->stageMode_KillCount = 30;
        // Half a second runs out well within the frames stepped next, so the panel is open when
        // the lookup below runs.
        driver->game()->timer->StartTime(0.5f);
        driver->Run(kSecond);
        panel_ = *platform::Object::FindFirstObjectByType<PanelSearchFail>();
        ASSERT_NE(panel_.get(), nullptr);
    }
    // Called from SetUp, not from a constructor, so a derived fixture's override takes effect.
    virtual BattleContext context() { return BattleContext{}; }
    PanelSearchFail& panel() { return *panel_.get(); }
    // Searches only below the time-out half of the panel. False means that the button is missing
    // or that it refused the press.
    bool Press(const char* name) {
        platform::GameObject* button = panel().objTimeOutMode->FindChild(name);
        return button != nullptr && button->GetComponent<platform::Button>()->Press();
    }
    // Needs a pending advert, so press the advert button first. The extra frames let the code
    // waiting on the answer finish.
    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        driver->Run(3);
    }
    bool PanelGone() { return platform::Object::FindFirstObjectByType<PanelSearchFail>() == nullptr; }

    std::unique_ptr<BattleDriver> driver;
    // Not owned: the component belongs to its game object.
    ScriptedAds* ads = nullptr;

private:
    platform::Ref<PanelSearchFail> panel_;
};

TEST_F(TimeOutPanel, OpeningFreezesTheBattleBlocksTheBackKeyAndPaysThisBattlesExperience) {
    PanelSearchFail& p = panel();
    EXPECT_FALSE(p.bFailMode);
    EXPECT_TRUE(p.gameObject().IsChildOf(*driver->game()->objPanel));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.f);
    EXPECT_TRUE(driver->game()->bClickButton);
    EXPECT_FALSE(driver->game()->objPause->activeSelf());
    EXPECT_FALSE(p.objFailMode->activeSelf());
    EXPECT_TRUE(p.objTimeOutMode->activeSelf());
    EXPECT_EQ(p.exp, 20) << "from the battle's own kills, not the world's stale count";
    EXPECT_EQ(driver->world().Exp(), 20);
    EXPECT_EQ(p.textCountBullet_TimeOut->text(), "보유 10");
    EXPECT_EQ(driver->Lines("sound play_explore_sfx_result_timeover").size(), 1u);
    EXPECT_EQ(driver->Lines("sound btn_warning_timeover_infection").size(), 1u);
    EXPECT_EQ(driver->world().currentPlayerInfo->stateSerum, 0) << "no infection at a time-out";
    EXPECT_EQ(driver->world().PayBattleExp(), 0) << "a later result screen pays only what is left";
}

// The price is ten: with 9 bullets the press is taken but nothing is spent, with 10 the count
// drops to 0.
TEST_F(TimeOutPanel, TenBulletsBuySixtySecondsFewerOnlyWarn) {
    driver->world().CountBullet(9);
    ASSERT_TRUE(Press("Button_Time02"));
    driver->Run(1);
    EXPECT_EQ(driver->Lines("toast middle " + std::string(PanelSearchFail::kNoBulletsTerm)).size(), 1u);
    EXPECT_EQ(driver->world().CountBullet(), 9);
    EXPECT_FALSE(PanelGone());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.f);

    driver->world().CountBullet(10);
    // Time stands still here, so the sum below can be exact although frames are run after the
    // press.
    const float left = driver->countdown()->timeLeft;
    ASSERT_TRUE(Press("Button_Time02"));
    driver->Run(2);
    EXPECT_EQ(driver->world().CountBullet(), 0);
    EXPECT_FLOAT_EQ(driver->countdown()->timeLeft, left + 60.f);
    EXPECT_TRUE(PanelGone());
    EXPECT_FALSE(driver->game()->bClickButton);
    EXPECT_TRUE(driver->game()->objPause->activeSelf()) << "the battle waits behind its pause panel";
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.f);
}

TEST_F(TimeOutPanel, ARewardedAdvertGivesThirtySecondsHidesTheFadeAndFreesTheBackKey) {
    platform::Image& fade = *driver->game()->imgFadeInOut;
    // Shown beforehand, as the check that the reward hides it would otherwise prove nothing.
    fade.gameObject().SetActive(true);
    const float left = driver->countdown()->timeLeft;
    ASSERT_TRUE(Press("Button_Time01"));
    ASSERT_EQ(ads->shows, 1);
    Answer(false);
    EXPECT_FALSE(PanelGone()) << "no reward: the panel stays";
    EXPECT_FLOAT_EQ(driver->countdown()->timeLeft, left);
    EXPECT_TRUE(fade.gameObject().activeSelf());
    ASSERT_TRUE(Press("Button_Time01"));
    Answer(true);
    EXPECT_TRUE(PanelGone());
    EXPECT_FLOAT_EQ(driver->countdown()->timeLeft, left + 30.f);
    EXPECT_FALSE(fade.gameObject().activeSelf());
    EXPECT_FALSE(driver->game()->bClickButton) << "the back key works again";
    EXPECT_TRUE(driver->game()->objPause->activeSelf());
}

// Both presses are taken, but only the first books: the total stays 20 instead of 40 and the day
// moves from 10 to 11, not 12.
TEST_F(TimeOutPanel, HomeBooksTheKillsAndTheDayOnceLocksTheSurvivorAndLoadsTheLobby) {
    const int32_t day = driver->world().CountDay();
    ASSERT_TRUE(Press("Button_Home"));
    ASSERT_TRUE(Press("Button_Home"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.f);
    EXPECT_TRUE(driver->player()->bLock);
    EXPECT_EQ(driver->world().groupInfo.totalCount_Kill, 20) << "once";
    EXPECT_EQ(driver->world().CountDay(), day + 1) << "once";
    ASSERT_TRUE(driver->RunUntilLogged("scene Lobby Main"));
    EXPECT_EQ(driver->Lines("loading screen on").size(), 1u);
    EXPECT_NE(driver->Lines("scene Lobby Main")[0].find("day=11 kills=20 total=20 exp=20"), std::string::npos)
        << driver->Lines("scene Lobby Main")[0];
}

// The answer arrives while the lobby is loading. The time scale is 1 again by then, so an
// unchanged timeLeft also shows that the countdown no longer runs.
TEST_F(TimeOutPanel, AnAdvertEarnedAfterHomeWasPressedGivesNoExtraTime) {
    const float left = driver->countdown()->timeLeft;
    ASSERT_TRUE(Press("Button_Time01"));
    ASSERT_TRUE(Press("Button_Home"));
    Answer(true);
    EXPECT_FLOAT_EQ(driver->countdown()->timeLeft, left);
    EXPECT_FALSE(driver->game()->objPause->activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.f);
    ASSERT_TRUE(driver->RunUntilLogged("scene Lobby Main"));
}

TEST_F(TimeOutPanel, LeavingStopsTheEnemyManagersRoutinesWhileTheLobbyLoads) {
    // Without routines running beforehand, the zero below would hold trivially. No frame is
    // stepped after the press, so the press itself must stop them.
    ASSERT_GT(driver->enemies()->runningRoutines(), 0u);
    ASSERT_TRUE(Press("Button_Home"));
    EXPECT_EQ(driver->enemies()->runningRoutines(), 0u);
    EXPECT_FALSE(driver->enemies()->IsInvoking());
}

class StageTimeOutPanel : public TimeOutPanel {
protected:
    BattleContext context() override {
        BattleContext c;
        c.mode = BattleMode_Type::StageMode;
        return c;
    }
};

// 30 is stageMode_KillCount, not the enemy manager's 20, and it also replaces the 3 in the world.
TEST_F(StageTimeOutPanel, AStageTakesItsExperienceFromTheStagesKills) {
    EXPECT_EQ(panel().exp, 30);
    EXPECT_EQ(driver->world().countEnermyKill, 30);
}

}  // namespace
}  // namespace campz::test
