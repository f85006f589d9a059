/*
 * Creates the base camp panel from its template on the lobby's canvas and checks what it shows,
 * how its pieces slide in and what a close leaves behind. The three resources get different counts
 * before the lobby opens, so a label wired to the wrong one would show. Tests run frames until the
 * unscaled clock has moved on, then read offsets and alphas from the pieces. Starting offsets must
 * be read before the first RunSeconds, while nothing has moved yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camp/buildings/PanelBaseCamp.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/time/Time.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/ui/UICanvasView.h"

namespace campz::test {
namespace {

class PanelBaseCampTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        world().CountWood(10);
        world().CountFence(20);
        world().CountCap(30);
        OpenLobby();
    }

    camp::PanelBaseCamp& Create() {
        platform::GameObject* copy =
            ResourcePool::Instantiate(camp::PanelBaseCamp::kTemplate, *lobby().canvasPanels);
        EXPECT_NE(copy, nullptr);
        return *copy->GetComponent<camp::PanelBaseCamp>();
    }
    // The end is fixed before the first frame, so the run covers at least the given time and may
    // overshoot by part of a frame.
    void RunSeconds(double seconds) {
        const double end = platform::Time::unscaledTime() + seconds;
        driver().RunUntil([end] { return platform::Time::unscaledTime() >= end; });
    }
    // Where the slides have moved a piece (its layout place is its anchored position).
    static float X(const platform::Ref<platform::GameObject>& piece) {
        return piece->transform().localPosition().x;
    }
    static float Y(const platform::Ref<platform::GameObject>& piece) {
        return piece->transform().localPosition().y;
    }
    bool LobbyViewOn() { return lobby().canvasViewLobby_->Canvas.front()->enabled(); }
};

TEST_F(PanelBaseCampTest, ShownItRefreshesAndSlidesInThenHidesTheLobbyViewWhenTheRightPanelArrives) {
    camp::PanelBaseCamp& panel = Create();
    EXPECT_EQ(panel.resourceInfo->textWood->text(), "10");
    EXPECT_EQ(panel.resourceInfo->textFence->text(), "20");
    EXPECT_EQ(panel.resourceInfo->textCap->text(), "30");
    EXPECT_EQ(panel.itemWaterInven->textPrice->text(), "10");
    EXPECT_EQ(panel.background->alpha(), 0.f);
    EXPECT_EQ(X(panel.rightPanel), 1500.f);
    EXPECT_EQ(Y(panel.topBar), 100.f);
    // 0.16 s falls between two arrivals: the left panel and the top bar are in place while the
    // delayed right panel still moves. The lobby view may go only once that last piece covers it.
    RunSeconds(0.16);
    EXPECT_EQ(X(panel.leftPanel), 0.f);
    EXPECT_EQ(Y(panel.topBar), 0.f);
    EXPECT_GT(X(panel.rightPanel), 0.f) << "its delay of 0.05 s";
    EXPECT_TRUE(LobbyViewOn());
    RunSeconds(0.1);
    EXPECT_EQ(X(panel.rightPanel), 0.f);
    EXPECT_EQ(panel.background->alpha(), 1.f);
    EXPECT_FALSE(LobbyViewOn());
}

TEST_F(PanelBaseCampTest, ADirectUpgradeInThePanelRefreshesAllItsRows) {
    camp::PanelBaseCamp& panel = Create();
    // The 10 wood from SetUp is exactly the price, so the stock falls to 0 and the well's row,
    // which nobody pressed, must turn to its disabled button.
    panel.itemWaterInven->ClickUpgrade();
    EXPECT_EQ(world().CountWood(), 0);
    EXPECT_TRUE(panel.itemWell->objDisableButton->activeSelf());
    EXPECT_EQ(panel.resourceInfo->textWood->text(), "0");
}

TEST_F(PanelBaseCampTest, ClosingGivesTheLobbyItsViewBackAndTakesTheOutPositionAgain) {
    camp::PanelBaseCamp& panel = Create();
    RunSeconds(0.3);
    SoundsSince();
    panel.ClosePanel();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(LobbyViewOn());
    EXPECT_EQ(X(panel.leftPanel), 1500.f);
    EXPECT_EQ(panel.background->alpha(), 0.f);

    // Showing the same object again replays the slide from the out position that the close
    // restored.
    panel.gameObject().SetActive(true);
    RunSeconds(0.3);
    SoundsSince();
    panel.ClickStore();
    const std::vector<std::string> sounds = SoundsSince();
    // Going to the store also hides the panel, but without the close button's sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "common_btn_close"), 0);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(CallsOf(&lobby().panelStore->gameObject()), std::vector<std::string>{"OpenStore 2"});
}

}  // namespace
}  // namespace campz::test
