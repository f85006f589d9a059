/*
 * Drives the lobby's warning banner, the game-over panel and the help popup frame by frame and
 * checks their flags, texts, fades, sounds and closing. The fixture opens a lobby, drains the
 * sounds made so far and gives the world two survivors with known needs. The banner tests then set
 * the stocks with Last and the wall with WallOn before they switch the panel on, because the
 * warnings are read one frame after that. SoundsSince hands out the clips since its previous call,
 * so a bare call to it marks the point from which the next check listens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_state/missions/MgrMission.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/menu/PanelHelp.h"
#include "title_lobby/lobby/menu/PanelLobbyGameOver.h"
#include "title_lobby/lobby/menu/PanelLobbyWarring.h"

namespace campz::test {
namespace {

// The frame counts below assume that the driver advances 1/60 s a frame: Run(2 * kFramesPerSecond)
// is 120 frames, or two seconds.
constexpr int kFramesPerSecond = 60;
// Serves both as a request to Last and as the value expected back from LeftDayFood and
// LeftDayWater when the yield covers the use, so it has to equal what World returns in that case.
constexpr int kNever = -9999;

enum class Wall { Fine, Low, Critical };

class LobbyBannerTest : public LobbyFixture {
protected:
    // gtest calls this once per test, but the table test below calls it again by hand after each
    // Restart(), so it has to build its whole state from scratch.
    void SetUp() override {
        // The tests show the banner themselves.
        world().bSearchVictory = false;
        OpenLobby();
        // Two seconds let the lobby's own entry run out before the sounds are drained, so that its
        // clips don't count as the banner's.
        driver().Run(2 * kFramesPerSecond);
        SoundsSince();
        world().listPlayer.clear();
        for (int n = 0; n < 2; ++n) {
            auto survivor = std::make_shared<PlayerInfo>();
            survivor->wasteFood = 10;
            survivor->wasteWater = 10;
            world().listPlayer.push_back(survivor);
        }
        world().ResetPlayerList();
        // With the farm and the well at level 0 each case starts from the same low yield; Last
        // raises a level only where the stock shall never run out.
        world().LevelFarm(0);
        world().LevelWell(0);
    }

    PanelLobbyWarring& banner() { return *lobby().panelLobbyWarring->GetComponent<PanelLobbyWarring>(); }

    // The stocks for the nights left (kNever: the yield covers the use).
    void Last(int foodDays, int waterDays) {
        // The levels are set first because the net daily use read further down depends on them. A
        // stock is days times net use: with a use of 20 and a yield of 5, four days need 4 * 15 =
        // 60. For kNever the day count is clamped to 0 and the net use to at least 1, so the stock
        // is 0 and never negative. The asserts then confirm that World computes the same days
        // back. The function must stay void, as gtest's fatal assertions return without a value.
        World& w = world();
        if (foodDays == kNever) {
            w.LevelFarm(1000);
        }
        if (waterDays == kNever) {
            w.LevelWell(1000);
        }
        w.CountFood(std::max(foodDays, 0) * std::max(w.GetWasteFood() - w.GetAddFood(), 1));
        w.CountWater(std::max(waterDays, 0) * std::max(w.GetWasteWater() - w.GetAddWater(), 1));
        ASSERT_EQ(w.LeftDayFood(), foodDays);
        ASSERT_EQ(w.LeftDayWater(), waterDays);
    }
    // The first day from which the wall stands as asked: fine (today above 10, tomorrow above 0), low
    // (today at most 10, tomorrow above 0) or critical (tomorrow at 0).
    void WallOn(Wall wall) {
        // Searches the days from 1 upwards and leaves the world's day count on the first match, so
        // the caller gets a changed date as well as a changed wall level.
        World& w = world();
        // A strong wall falls by less than a point a day, so each state has its days.
        w.LevelDefenceWall(30);
        for (int day = 1; day < 10000; ++day) {
            const float today = w.DefenceWallRate(day);
            const float tomorrow = w.DefenceWallRate(day + 1);
            // Critical is tested first because a wall that is gone tomorrow is normally also at 10
            // or below today. Today 8 and tomorrow 7.5 gives Low; today 0.4 and tomorrow 0 gives
            // Critical.
            const Wall found = tomorrow <= 0.f ? Wall::Critical : today <= 10.f ? Wall::Low : Wall::Fine;
            if (found == wall) {
                w.CountDay(day);
                return;
            }
        }
        FAIL() << "no such day";
    }
    // Compares the localization term and not the displayed text, so the expectations don't depend
    // on a language.
    static std::string TermOf(const platform::Ref<platform::LocalizedText>& text) { return text->term(); }
};

TEST_F(LobbyBannerTest, TheWarningsFollowTheirEdges) {
    // An empty term means that no warning is expected for that resource; the expected flags,
    // toasts and sounds are all derived from this.
    struct Case {
        const char* name;
        int foodDays, waterDays;
        Wall wall;
        std::string food, water, defence;  // the terms raised, or none
    };
    using B = PanelLobbyWarring;
    // The rows mark the limits: 0 days left is critical, 1 to 3 days are low, and 4 days raise
    // nothing.
    const Case cases[] = {
        {"nothing short", 4, kNever, Wall::Fine, "", "", ""},
        {"food none, water for two", 0, 2, Wall::Fine, std::string(B::kFoodCritical),
         std::string(B::kWaterLow), ""},
        {"food for three, water none", 3, 0, Wall::Fine, std::string(B::kFoodLow),
         std::string(B::kWaterCritical), ""},
        {"food for one, water plenty", 1, 40, Wall::Fine, std::string(B::kFoodLow), "", ""},
        {"weak wall", kNever, 4, Wall::Low, "", "", std::string(B::kWallLow)},
        {"broken tomorrow", 5, 5, Wall::Critical, "", "", std::string(B::kWallCritical)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine and lobby, so flags, toasts and sounds of the case before
        // can't leak into it.
        Restart();
        SetUp();
        Last(c.foodDays, c.waterDays);
        WallOn(c.wall);
        lobby().panelLobbyWarring->SetActive(true);
        // One frame is enough for the banner to have judged the stocks and set its texts.
        driver().Step();
        PanelLobbyWarring& b = banner();
        EXPECT_EQ(b.isWarring_Food, !c.food.empty());
        EXPECT_EQ(b.isWarring_Water, !c.water.empty());
        EXPECT_EQ(b.isWarring_Wall, !c.defence.empty());
        EXPECT_EQ(b.isWarring, !c.food.empty() || !c.water.empty() || !c.defence.empty());
        if (!c.food.empty()) {
            EXPECT_EQ(TermOf(b.textWarning_Food), c.food);
        }
        if (!c.water.empty()) {
            EXPECT_EQ(TermOf(b.textWarning_Water), c.water);
        }
        if (!c.defence.empty()) {
            EXPECT_EQ(TermOf(b.textWarning_Defence), c.defence);
        }
        // The toasts are ordered water, food, wall, which differs from the food, water, defence
        // order of the case fields.
        EXPECT_EQ(b.objectToast[0]->activeSelf(), !c.water.empty());
        EXPECT_EQ(b.objectToast[1]->activeSelf(), !c.food.empty());
        EXPECT_EQ(b.objectToast[2]->activeSelf(), !c.defence.empty());
        const std::vector<std::string> sounds = SoundsSince();
        const auto count = [&sounds](const char* clip) {
            return std::count(sounds.begin(), sounds.end(), clip);
        };
        // Both clips play once however many warnings there are: the second case has food and water
        // short and still expects a count of 1.
        EXPECT_EQ(count("lobby_sfx_warning"), b.isWarring ? 1 : 0);
        EXPECT_EQ(count("common_sfx_warning"), b.isWarring ? 1 : 0);
    }
}

TEST_F(LobbyBannerTest, TheDaySlidesAcrossAndTheWarningsPulseThenThePanelCloses) {
    // The empty food stock is what brings in the pulsing stage; without a warning the panel would
    // close right after the day has slid out.
    Last(0, 40);
    WallOn(Wall::Fine);
    platform::GameObject& panel = *lobby().panelLobbyWarring;
    PanelLobbyWarring& b = banner();
    const platform::Transform& day = b.dayObject->transform();
    panel.SetActive(true);
    // Checked before any frame has run, so switching the panel on must itself put the day off
    // screen and clear the toasts.
    EXPECT_FLOAT_EQ(day.localPosition().x, PanelLobbyWarring::kOffX);
    EXPECT_FLOAT_EQ(b.canvasGroupToast->alpha(), 0.f);
    driver().Step();
    EXPECT_EQ(b.textDay->parameter("leftday"),
              std::optional<std::string>(std::to_string(world().CountDay())));
    // Drops the warning clips of the first frame, so that the next check hears only the day's own
    // sound.
    SoundsSince();
    driver().Run(13);  // the slide in
    EXPECT_FLOAT_EQ(day.localPosition().x, 0.f);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"lobby_sfx_play_day"});
    driver().Run(kFramesPerSecond);  // the toasts have faded in
    EXPECT_FLOAT_EQ(b.canvasGroupToast->alpha(), 1.f);
    // Ends 148 frames after the panel came on (1 + 13 + 60 + 74): the day object is off, but the
    // panel stays for the pulses.
    driver().Run(kFramesPerSecond + 14);  // the hold and the slide out
    EXPECT_FALSE(b.dayObject->activeSelf());
    EXPECT_TRUE(panel.activeSelf());
    // Ten half-pulses of the blood dim, 5 s in all, ending clear.
    driver().Run(2 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(b.myCanvasGroup->alpha(), 1.f);
    // Now at frame 328, about 5.5 s in: the dim has ended clear and the whole panel is already
    // fading out.
    driver().Run(kFramesPerSecond);
    EXPECT_NEAR(b.bloodDim->alpha(), 0.f, 1e-3);
    EXPECT_LT(b.myCanvasGroup->alpha(), 1.f);
    driver().Run(kFramesPerSecond + 5);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(LobbyBannerTest, WithoutWarningsThePanelClosesOnceTheDayHasSlidOutAndReportsTheDaysLived) {
    Last(10, 10);
    WallOn(Wall::Fine);
    MgrMission& missions = *MgrMission::Instance();
    // The mission list is filled only if nothing has done so yet.
    if (missions.listMission.empty()) {
        missions.InitMissionInfo();
        missions.SetData();
    }
    ASSERT_FALSE(missions.listMission.empty());
    // Cleared so that a true value at the end can only come from the banner's run.
    missions.listMission[0].bShowNotice = false;
    // Enough days for the first achievement's target, whatever its level.
    world().groupInfo.totalCount_Day = 1'000'000;
    platform::GameObject& panel = *lobby().panelLobbyWarring;
    panel.SetActive(true);
    // Brackets the closing moment: still open after 140 frames, closed by frame 150.
    driver().Run(2 * kFramesPerSecond + 20);
    EXPECT_TRUE(panel.activeSelf());
    driver().Run(10);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(banner().isWarring);
    // Nothing has been drained since SetUp, so the day's clip being first also means that no
    // warning clip came before it.
    EXPECT_EQ(SoundsSince().front(), "lobby_sfx_play_day");
    EXPECT_TRUE(missions.listMission[0].bShowNotice);
}

TEST_F(LobbyBannerTest, TheGameOverNamesTheCauseWaterFirstAndFadesIn) {
    struct Case {
        const char* name;
        int water, food;
        // An index into over.panels; exactly that one may be active after the first frame.
        std::size_t panel;  // 0 food, 1 water, 2 wall
    };
    // The first row has both stocks at 0 and expects panel 1, which shows that water is looked at
    // before food. The wall is the cause left when neither stock is empty.
    const Case cases[] = {
        {"no water and no food", 0, 0, 1},
        {"no food", 5, 0, 0},
        {"the wall", 5, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().CountWater(c.water);
        world().CountFood(c.food);
        platform::GameObject& root = platform::GameObject::Create("gameover");
        // The root stays inactive while its references are filled in, so the panel finds them all
        // set when it is activated.
        root.SetActive(false);
        PanelLobbyGameOver& over = root.AddComponent<PanelLobbyGameOver>();
        const auto group = [&root](const char* name) {
            return platform::Ref<platform::CanvasGroup>(
                platform::GameObject::Create(name, &root).AddComponent<platform::CanvasGroup>());
        };
        over.backDim = group("backDim");
        over.titleObject = group("titleObject");
        over.redDim = group("redDim");
        over.bottomGroup = group("bottomGroup");
        over.titleObject->alpha(0.f);
        over.redDim->alpha(0.f);
        over.buttonLeft = platform::GameObject::Create("buttonLeft", &root);
        over.buttonRight = platform::GameObject::Create("buttonRight", &root);
        for (auto& panel : over.panels) {
            panel = platform::GameObject::Create("panel", &root);
        }
        root.SetActive(true);
        // The test sets the title and the red dim to 0 itself, but not the back dim, so this 0
        // comes from the panel's activation.
        EXPECT_FLOAT_EQ(over.backDim->alpha(), 0.f);
        driver().Step();
        for (std::size_t n = 0; n < over.panels.size(); ++n) {
            EXPECT_EQ(over.panels[n]->activeSelf(), n == c.panel);
        }
        EXPECT_TRUE(over.buttonLeft->activeSelf());
        // The right button is offered for food and water only; a fallen wall leaves just the left
        // one.
        EXPECT_EQ(over.buttonRight->activeSelf(), c.panel != 2);
        // The checks sample one sequence at frames 61, 126, 156 and 216: the title appears while
        // the red dim is still clear, back dim and title are full, the red dim rises to at most
        // 0.5, and last the bottom group is in.
        driver().Run(kFramesPerSecond);
        EXPECT_GT(over.titleObject->alpha(), 0.f);
        EXPECT_FLOAT_EQ(over.redDim->alpha(), 0.f);
        driver().Run(kFramesPerSecond + 5);
        EXPECT_FLOAT_EQ(over.backDim->alpha(), 1.f);
        EXPECT_FLOAT_EQ(over.titleObject->alpha(), 1.f);
        driver().Run(kFramesPerSecond / 2);
        EXPECT_GT(over.redDim->alpha(), 0.f);
        EXPECT_LE(over.redDim->alpha(), 0.5f);
        driver().Run(kFramesPerSecond);
        EXPECT_FLOAT_EQ(over.bottomGroup->alpha(), 1.f);
        platform::Object::Destroy(root);
        // A frame passes after the Destroy before the next case builds its own root.
        driver().Step();
    }
}

TEST_F(LobbyBannerTest, TheHelpPopsInIsTheBackKeysCloneAndClosesWithItsSound) {
    platform::GameObject* copy =
        platform::Object::Instantiate(PanelHelp::kTemplate, lobby().canvasPanels.get());
    ASSERT_NE(copy, nullptr);
    PanelHelp& help = *copy->GetComponent<PanelHelp>();
    // The popup starts at scale 0 as soon as it is instantiated and reaches full size within 13
    // frames.
    EXPECT_FLOAT_EQ(help.popup->transform().localScale().x, 0.f);
    driver().Run(13);
    EXPECT_FLOAT_EQ(help.popup->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(help.backDim->alpha(), PanelHelp::kDimAlpha);
    EXPECT_EQ(popups().objPopupClone.get(), copy);
    // The raw pointer can't be used once the popup is destroyed; the Ref can still be asked
    // whether its object is alive.
    const platform::Ref<platform::GameObject> object = *copy;
    SoundsSince();
    // The path carries the (Clone) suffix because the popup was instantiated from a template, and
    // the press needs the popup at full size first.
    ASSERT_TRUE(driver().Press("Canvas_Panels/Popup_help(Clone)/popup/btnClose"));
    driver().Step();
    EXPECT_FALSE(object.alive());
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
}

TEST_F(LobbyBannerTest, TheBackKeyDestroysTheHelpWithoutASound) {
    platform::GameObject* copy =
        platform::Object::Instantiate(PanelHelp::kTemplate, lobby().canvasPanels.get());
    ASSERT_NE(copy, nullptr);
    const platform::Ref<platform::GameObject> object = *copy;
    driver().Run(13);
    SoundsSince();
    // The key is scheduled for a frame still ahead, and the five frames that follow cover both the
    // press and the removal.
    driver().HoldBack(driver().frame() + 1, 1);
    driver().Run(5);
    EXPECT_FALSE(object.alive());
    EXPECT_TRUE(SoundsSince().empty());
}

}  // namespace
}  // namespace campz::test
