/*
 * Drives the countdown of a loaded battle frame by frame and checks its label, its pausing and its
 * run-out, together with the skill windows that open when it starts. The fixture loads a fresh
 * battle for each test, waits until the battle has started its own count and lets the opening
 * windows close, so a test begins from its own StartTime. The time scale and the skill data live
 * outside the timer, and the tests set or read them directly.
 */
#include "battle/game/CountDown.h"

#include <gtest/gtest.h>

#include "battle/game/CtrGame.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/time/Time.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// Frames the driver steps for one second of game time at time scale 1.
constexpr int kSecond = 60;

struct CountDownTest : ::testing::Test {
    CountDownTest() : driver(Context(), 1) {
        // Registered before Load so that the panel can be built when a count reaches zero. An
        // empty body is enough, as the tests just count the child.
        driver.engine().templates().Register(CtrGame::kTimeOutPanel, [](platform::GameObject&) {});
        driver.Load();
        // The battle's set-up starts the countdown itself; the tests take over once its opening windows
        // have closed.
        EXPECT_TRUE(driver.RunUntil([this] { return timer().bStart; }));
        driver.Run(3 * kSecond);
    }
    static BattleContext Context() {
        BattleContext context;
        // Armour to outlast the long runs: the units reach the survivor and hit.
        context.itemSlots = {0, -1, -1};
        context.levelArmor = 100000;
        context.skills = {SkillData(1106, 2.f, 0.1f, 0.f), SkillData(1304, 0.f, 0.1f, 0.f),
                          SkillData(9901, 9.f, 0.f, 0.f)};
        return context;
    }
    CountDown& timer() { return *driver.countdown(); }
    bool Applies(const char* id) { return MgrSkill::Instance()->skillDatas.at(id).bApply; }

    BattleDriver driver;
};

TEST_F(CountDownTest, TheLabelIsWrittenOnTheFirstRunningFrameThenOncePerTenth) {
    timer().StartTime(99.9f);
    std::vector<std::string> labels;
    // Thirteen frames take in the first one and two tenths of six frames each, which gives three
    // labels.
    for (int i = 0; i < 13; ++i) {
        driver.Step();
        const std::string text = timer().textTime->text();
        if (labels.empty() || labels.back() != text) {
            labels.push_back(text);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"99.9", "99.8", "99.7"}));
    timer().StartTime(1234.5f);
    driver.Step();
    EXPECT_EQ(timer().textTime->text(), "1,234.5");
}

TEST_F(CountDownTest, PausingKeepsTheTimeAndTimeScaleZeroFreezesCountAndWindows) {
    timer().StartTime(180.f);
    EXPECT_TRUE(Applies("1106"));
    EXPECT_TRUE(Applies("1304"));
    driver.Step();
    EXPECT_FALSE(Applies("1304")) << "a window without a length closes on the next frame";
    timer().PauseTimer();
    const float held = timer().timeLeft;
    driver.Run(2 * kSecond);
    EXPECT_EQ(timer().timeLeft, held);
    EXPECT_FALSE(Applies("1106")) << "the windows run on game time, not on the count";
    // A new start opens the windows again. The five frozen seconds would outlast the 2 s of 1106
    // if windows ran on real time.
    timer().StartTime(180.f);
    platform::Time::timeScale(0.f);
    driver.Run(5 * kSecond);
    EXPECT_EQ(timer().timeLeft, 180.f);
    EXPECT_TRUE(Applies("1106"));
    platform::Time::timeScale(1.f);
    driver.Run(120 * kSecond);
    EXPECT_NEAR(timer().GetTotalTime(), 120.f, 1e-3f);
    EXPECT_FALSE(Applies("1106"));
    EXPECT_EQ(MgrSkill::Instance()->skillDatas.count("1206"), 0u) << "no entry is made for a missing skill";
}

TEST_F(CountDownTest, ARunOutCallsTheTimeOutOnceAndAddTimeRunsOnWithPlayedSecondsKept) {
    timer().StartTime(1.f);
    // Two spare frames let the float count reach zero.
    driver.Run(kSecond + 2);
    EXPECT_FALSE(timer().bStart);
    EXPECT_EQ(timer().timeLeft, 0.f);
    EXPECT_EQ(driver.game()->objPanel->childCount(), 1u);
    EXPECT_EQ(platform::Time::timeScale(), 0.f);
    const float played = timer().GetTotalTime();
    EXPECT_FLOAT_EQ(played, 1.f);
    driver.Run(10);
    EXPECT_EQ(driver.game()->objPanel->childCount(), 1u) << "once per run-out";
    timer().AddTime(60.f);
    platform::Time::timeScale(1.f);
    EXPECT_TRUE(timer().bStart);
    EXPECT_EQ(timer().GetTotalTime(), played);
    driver.Run(kSecond);
    EXPECT_NEAR(timer().timeLeft, 59.f, 1e-3f);
}

}  // namespace
}  // namespace campz::test
