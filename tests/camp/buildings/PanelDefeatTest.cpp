/*
 * Checks the defeat panel: which cause it names, how it fades and pulses, and what its two ways
 * out, a refill paid in bullets and a restart, do to the world. SetUp builds a lost game with
 * empty water and food and tank capacities of 300 and 400. A panel comes either from the lobby's
 * entry step or straight from the template, and one frame runs before a test looks at it. Both
 * ways out clear the defeat flag and remove the panel a frame later, so clicks made within the
 * same frame still reach it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camp/buildings/PanelDefeat.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/time/Time.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

class PanelDefeatTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        // Set before the lobby opens, so that the lobby starts with the tutorial already over.
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        OpenLobby();
        world().TotalCountWater(300);
        world().TotalCountFood(400);
        world().CountWater(0);
        world().CountFood(0);
        world().CountDay(20);
        world().CountParts(7);
        world().CountBullet(0);
        Survivors(2, 1, 1, 2);
        world().bDefeat = true;
    }

    // The panel as the lobby makes it at its entry, after its first frame.
    camp::PanelDefeat* Open() {
        lobby().InitData();
        camp::PanelDefeat* panel = Panel();
        driver().Step();
        return panel;
    }
    // The panel again, from its template (the lobby makes its entry panel once a scene).
    camp::PanelDefeat* Create() {
        platform::GameObject* copy =
            ResourcePool::Instantiate(camp::PanelDefeat::kTemplate, *lobby().canvasPanels);
        driver().Step();
        return copy != nullptr ? copy->GetComponent<camp::PanelDefeat>() : nullptr;
    }
    // Inactive children are searched too, so null means the panel is gone and not merely hidden.
    camp::PanelDefeat* Panel() {
        return lobby().canvasPanels->GetComponentInChildren<camp::PanelDefeat>(true);
    }
    void RunSeconds(double seconds) {
        const double end = platform::Time::unscaledTime() + seconds;
        driver().RunUntil([end] { return platform::Time::unscaledTime() >= end; });
    }
    // Gives the active flags in the order of the panel's own list: food, water, wall.
    static std::vector<bool> Views(const camp::PanelDefeat& panel) {
        std::vector<bool> shown;
        for (const auto& view : panel.panels) {
            shown.push_back(view->activeSelf());
        }
        return shown;
    }
    static bool Has(const std::vector<std::string>& sounds, const std::string& clip) {
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
};

TEST_F(PanelDefeatTest, TheCauseIsTheWaterThenTheFoodThenTheWallWithoutARefill) {
    struct Row {
        const char* name;
        int water, food;
        std::vector<bool> views;
        bool refill;
        std::string label;
        bool isWater;
    };
    // With both supplies out only the water view shows, because water is tested before food. With
    // 50 of each left neither supply is the cause, so the wall is named and there is nothing to
    // refill.
    const std::vector<Row> rows = {
        {"both out", 0, 0, {false, true, false}, true, "식수 MAX", true},
        {"food out", 50, 0, {true, false, false}, true, "식량 MAX", false},
        {"wall fell", 50, 50, {false, false, true}, false, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world().CountWater(row.water);
        world().CountFood(row.food);
        camp::PanelDefeat* made = Create();
        ASSERT_NE(made, nullptr);
        const camp::PanelDefeat& panel = *made;
        EXPECT_EQ(Views(panel), row.views);
        EXPECT_EQ(panel.buttonRight->activeSelf(), row.refill);
        if (row.refill) {
            EXPECT_EQ(panel.textRightMax->text(), row.label);
            EXPECT_EQ(panel.isWater, row.isWater);
        }
        // The parts depend on the day and not on the cause: ten for each day, so day 20 gives 200
        // in every row.
        EXPECT_EQ(panel.countParts, 200);
        EXPECT_EQ(panel.textParts->parameter("value"), "200");
        // The destroyed panel is gone after the next frame, so each row starts without the one
        // before it.
        platform::Object::Destroy(made->gameObject());
        driver().Step();
    }
}

TEST_F(PanelDefeatTest, ThePanelFadesInWithItsMusicAndTheRedDimPulsesWithoutEnd) {
    SoundsSince();
    camp::PanelDefeat& panel = *Open();
    EXPECT_TRUE(Has(SoundsSince(), "bgm_lobby_gameover"));
    // Open has already run a frame, so the dim may have begun to rise; the bottom group is still
    // waiting and must be exactly 0.
    EXPECT_LT(panel.backDim->alpha(), 0.1f);
    EXPECT_EQ(panel.bottomGroup->alpha(), 0.f);
    // 0.9 s is still inside the delay. The further 1.2 s bring the total to about 2.1 s, when the
    // dim and the title must be fully shown.
    RunSeconds(0.9);
    EXPECT_EQ(panel.bottomGroup->alpha(), 0.f) << "its delay of 1 s";
    RunSeconds(1.2);
    EXPECT_EQ(panel.backDim->alpha(), 1.f);
    EXPECT_EQ(panel.titleObject->alpha(), 1.f);
    float lowest = 1.f;
    float highest = 0.f;
    // Forty samples 0.1 s apart cover about 4 s of the pulse. They need not hit its turning points
    // exactly, hence the tolerance of 0.05 on both ends.
    for (int k = 0; k < 40; ++k) {
        RunSeconds(0.1);
        lowest = std::min(lowest, panel.redDim->alpha());
        highest = std::max(highest, panel.redDim->alpha());
    }
    EXPECT_NEAR(lowest, 0.5f, 0.05f);
    EXPECT_NEAR(highest, 1.f, 0.05f);
    // Half a minute later the alpha must still lie between 0.5 and 1, with a tiny margin for float
    // rounding.
    RunSeconds(30.0);
    EXPECT_LT(panel.redDim->alpha(), 1.f + 1e-6f);
    EXPECT_GE(panel.redDim->alpha(), 0.5f - 1e-6f);
}

TEST_F(PanelDefeatTest, ARefillShortOfBulletsWarnsAndChangesNothing) {
    // One bullet short of the price of 100.
    world().CountBullet(99);
    camp::PanelDefeat& panel = *Open();
    SoundsSince();
    panel.ClickMax();
    // The middle toast sounds too.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"lobby_sfx_relay", "common_sfx_tooltip_warning",
                                                       "common_sfx_tooltip"}));
    EXPECT_EQ(MiddleToast(), "강화 총알이 부족합니다.");
    EXPECT_EQ(world().CountBullet(), 99);
    EXPECT_EQ(world().CountWater(), 0);
    EXPECT_TRUE(world().bDefeat);
    // A removed panel disappears only with a frame, so one is run before checking that the very
    // same panel is still there.
    driver().Step();
    EXPECT_EQ(Panel(), &panel);
}

TEST_F(PanelDefeatTest, ARefillForExactlyOneHundredBulletsFillsTheTanksCuresAndActsOnceBeforeThePanelGoes) {
    world().CountBullet(200);
    camp::PanelDefeat& panel = *Open();
    SoundsSince();
    // All three clicks arrive before a frame can remove the panel. The 200 bullets would pay for
    // two refills, so 100 left proves that the second click was ignored; day 20 and 7 parts prove
    // the same for the restart.
    panel.ClickMax();
    panel.ClickMax();
    panel.ClickRestart();
    EXPECT_EQ(world().CountBullet(), 100);
    EXPECT_EQ(world().CountWater(), 300);
    EXPECT_EQ(world().CountFood(), 400);
    EXPECT_EQ(world().CountDay(), 20);
    EXPECT_EQ(world().CountParts(), 7);
    // A refill also cures: no survivor may keep an infection state.
    for (const auto& survivor : world().listPlayer) {
        EXPECT_EQ(survivor->stateSerum, 0);
    }
    EXPECT_FALSE(world().bDefeat);
    const std::vector<std::string> sounds = SoundsSince();
    EXPECT_TRUE(Has(sounds, "bgm_lobby_default"));
    EXPECT_TRUE(Has(sounds, "lobby_amb_default"));
    EXPECT_FALSE(Has(sounds, "lobby_sfx_restart"));
    driver().Step();
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PanelDefeatTest, ARestartTakesThirtyDaysAtMostToDayOnePaysTheDaysPartsAndActsOnce) {
    struct Row {
        int day, dayAfter, parts;
    };
    // Day 20 minus 30 would fall below the first day, so it stops at 1, while day 45 goes to 15.
    // The parts are counted from the day before the restart, 20 x 10 and 45 x 10, and are added to
    // the 7 already owned.
    for (const Row& row : {Row{20, 1, 200}, Row{45, 15, 450}}) {
        SCOPED_TRACE(row.day);
        world().CountDay(row.day);
        world().CountParts(7);
        // The previous row's restart filled the tanks and cleared the flag, so the defeat is set
        // up again before the next panel is made.
        world().CountWater(0);
        world().bDefeat = true;
        // The total grows across the rows, so each row compares with its own starting value.
        const int gameOvers = world().groupInfo.totalCount_GameOver;
        camp::PanelDefeat& panel = *Create();
        SoundsSince();
        panel.ClickRestart();
        panel.ClickRestart();
        panel.ClickMax();
        EXPECT_EQ(world().CountDay(), row.dayAfter);
        EXPECT_EQ(world().CountParts(), 7 + row.parts);
        EXPECT_EQ(world().groupInfo.totalCount_GameOver, gameOvers + 1);
        EXPECT_EQ(world().CountWater(), 300);
        EXPECT_EQ(world().CountFood(), 400);
        EXPECT_FALSE(world().bDefeat);
        const std::vector<std::string> sounds = SoundsSince();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "lobby_sfx_restart"), 1);
        EXPECT_TRUE(Has(sounds, "bgm_lobby_default"));
        driver().Step();
        EXPECT_EQ(Panel(), nullptr);
    }
}

}  // namespace
}  // namespace campz::test
