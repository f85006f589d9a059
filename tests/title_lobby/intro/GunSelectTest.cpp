#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/result/PanelFindPlayer.h"
#include "game_state/data/MgrData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"
#include "tests/title_lobby/intro/IntroFixture.h"
#include "title_lobby/intro/FirstGun.h"
#include "title_lobby/intro/FirstGunControl.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/PanelFindPlayerAnim.h"

namespace campz::test {
namespace {

constexpr const char* kScreen = "Canvas_GunSelect/FirstGunControl";

class GunSelectTest : public IntroFixture {
protected:
    GunSelectTest() {
        World& world = *World::Instance();
        world.bStart = true;
        world.InitializeData();
        // A help map with odds, so that a rescue draw of the card's own would show.
        MgrData::Instance()->mapIdHelp = 101;
    }

    static FirstGunControl& Control() {
        return *ScreenDriver::Find(kScreen)->GetComponent<FirstGunControl>();
    }
    static FirstGun& Gun(std::size_t n) { return *Control().guns.at(n).get(); }
    static float StripX() { return Control().content->transform().anchoredPosition().x; }
    static PanelFindPlayer& Found() { return *Control().panelFindPlayer; }
    static RecordingCard& Card() { return *Found().ctrPlayerCard->GetComponent<RecordingCard>(); }
    static std::optional<GameData::WorldData> Saved() {
        return UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    }

    // A fresh screen for a fresh group.
    void OpenScreen() {
        World& world = *World::Instance();
        world.listPlayer.clear();
        world.indexFavoriteWeapon = -1;
        driver.LoadScene(GunSelectScene::kName);
        driver.Step();
        ASSERT_NE(ScreenDriver::Find(kScreen), nullptr);
    }
    // A horizontal swipe over the middle of the screen, where the centred card's picture is.
    void SwipeBy(float dx) {
        const platform::Vector2 centre =
            platform::PointerInput::Current().RectOf(*ScreenDriver::Find(kScreen)).center();
        driver.Swipe(centre, {centre.x + dx, centre.y});
    }
    std::size_t Sounds(const std::string& name) const { return driver.Lines("sound " + name).size(); }
    // The card panel shows the survivor with grade 0 and tier 1, its figures and tier frame filled, and
    // has drawn no survivor of its own: no other card, no rescue sound, no rescued count.
    void ExpectCardOf(int32_t survivor) const {
        EXPECT_TRUE(Found().gameObject().activeSelf());
        EXPECT_EQ(Card().shown, (std::vector<RecordingCard::Shown>{{survivor, 0, 1}}));
        EXPECT_EQ(std::tie(Found().id, Found().grade, Found().tier), std::make_tuple(survivor, 0, 1));
        EXPECT_FALSE(Found().textDamage->text().empty());
        EXPECT_FALSE(Found().textPerShot->text().empty());
        EXPECT_NE(Found().textPenetration->text().find('%'), std::string::npos);
        EXPECT_EQ(Found().imgChain->sprite(), "chain_tier_1");
        EXPECT_EQ(Sounds("play_explore_sfx_rescue"), 0u);
        EXPECT_EQ(World::Instance()->groupInfo.totalCount_SavePlayer, 0);
        EXPECT_TRUE(driver.Lines("[PanelFindPlayer]").empty());
    }
    // Frames until the value first reaches the target.
    int FramesUntil(const std::function<float()>& value, float target, int limit = 120) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (std::abs(value() - target) < 1e-5f) {
                return frames;
            }
            driver.Step();
        }
        return -1;
    }
};

TEST_F(GunSelectTest, TheScreenUncoversOverASecondAndTakesTheLoadingScreenAway) {
    World::Instance()->LoadScene(std::string(GunSelectScene::kName), true);
    ASSERT_TRUE(driver.RunUntilScene(GunSelectScene::kName));
    driver.Step();
    platform::Image& cover = *Control().blackDim;
    EXPECT_GT(cover.alpha(), 0.9f);
    EXPECT_NEAR(FramesUntil([&cover] { return cover.alpha(); }, 0.f), 59, 1);
    const std::vector<std::string> screen = driver.Lines("loading screen");
    ASSERT_FALSE(screen.empty());
    EXPECT_NE(screen.back().find("loading screen off"), std::string::npos);
}

// Left of the touch-down moves on to the next card, right of it back; not past either end and not
// while a move runs.
TEST_F(GunSelectTest, ASwipeMovesTheStripOneCardAndIsRefusedAtTheEndsAndDuringAMove) {
    OpenScreen();
    const struct {
        float dx;
        int32_t card;
        float stripX;
        std::size_t flicks;
    } swipes[] = {
        {300.f, 0, 0.f, 0},      {-300.f, 1, -650.f, 1},  {-300.f, 2, -1300.f, 2},
        {-300.f, 3, -1950.f, 3}, {-300.f, 3, -1950.f, 3}, {300.f, 2, -1300.f, 4},
    };
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.stripX);
        const bool moves = s.flicks > Sounds("title_sfx_flicking");
        SwipeBy(s.dx);
        driver.Step();
        EXPECT_EQ(Control().contentNum, s.card);
        EXPECT_EQ(Sounds("title_sfx_flicking"), s.flicks);
        EXPECT_EQ(Control().isDown, moves);
        if (moves) {
            SwipeBy(-300.f);
            SwipeBy(300.f);
            EXPECT_EQ(Control().contentNum, s.card);
        }
        // 0.4 s from the swipe, one frame of it gone.
        EXPECT_NEAR(FramesUntil(StripX, s.stripX), moves ? 23 : 0, 1);
        driver.Step();
        EXPECT_FALSE(Control().isDown);
    }
    // The card left behind hides its select button at once; the centred one shows it.
    EXPECT_EQ(Gun(3).mySelectButton->transform().localScale().x, 0.f);
    EXPECT_EQ(Gun(2).mySelectButton->transform().localScale().x, 1.f);
}

TEST_F(GunSelectTest, CenteringOnAndOffReachEachLookAfterItsDelayAndDuration) {
    OpenScreen();
    driver.Run(60);
    FirstGun& gun = Gun(1);
    const struct {
        const char* look;
        std::function<float()> value;
        float on, onSeconds, off, offSeconds;
    } looks[] = {
        {"select button width", [&gun] { return gun.mySelectButton->transform().localScale().x; }, 1.f, 0.4f,
         0.f, 0.f},
        {"picture scale", [&gun] { return gun.defaultImage->transform().localScale().y; }, 1.f, 0.3f, 0.7f,
         0.4f},
        {"back light width", [&gun] { return gun.backLight->transform().localScale().x; }, 1.f, 0.4f, 0.f,
         0.1f},
        {"back light", [&gun] { return gun.backLight->alpha(); }, 1.f, 0.4f, 0.f, 0.1f},
        {"gun text", [&gun] { return gun.gunText->alpha(); }, 1.f, 0.3f, 0.1f, 0.4f},
        {"active picture", [&gun] { return gun.actvieImage->alpha(); }, 1.f, 0.3f, 0.f, 0.4f},
    };
    for (const bool on : {true, false}) {
        on ? gun.CenterOn() : gun.CenterOff();
        std::vector<int> reached(std::size(looks), -1);
        for (int frames = 0; frames <= 60; ++frames) {
            for (std::size_t n = 0; n < std::size(looks); ++n) {
                const float target = on ? looks[n].on : looks[n].off;
                if (reached[n] < 0 && std::abs(looks[n].value() - target) < 1e-5f) {
                    reached[n] = frames;
                }
            }
            driver.Step();
        }
        for (std::size_t n = 0; n < std::size(looks); ++n) {
            SCOPED_TRACE(std::string(looks[n].look) + (on ? " on" : " off"));
            const float seconds = on ? looks[n].onSeconds : looks[n].offSeconds;
            EXPECT_NEAR(reached[n], std::lround(seconds * 60.f), 1);
        }
    }
}

// Every gun of the table and one that is none: the one first survivor, the favourite weapon, the card,
// the save and the end of swipes.
TEST_F(GunSelectTest, APickAddsTheFirstSurvivorOfItsGunFillsTheCardSavesAndEndsTheSwipes) {
    const struct {
        int32_t gun;
        int32_t survivor;
    } picks[] = {{0, 36}, {1, 2}, {2, 0}, {3, 11}, {7, 0}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.gun);
        OpenScreen();
        const std::size_t buttons = Sounds("btn_default");
        if (pick.gun < 4) {
            Gun(static_cast<std::size_t>(pick.gun)).SelectGun(pick.gun);
        } else {
            Control().SelectGun(pick.gun);
        }
        driver.Step();
        EXPECT_EQ(Sounds("btn_default"), buttons + (pick.gun < 4 ? 1 : 0));
        EXPECT_FALSE(Control().particle->activeSelf());
        World& world = *World::Instance();
        ASSERT_EQ(world.listPlayer.size(), 1u);
        EXPECT_EQ(world.listPlayer[0]->playerID, pick.survivor);
        EXPECT_EQ(world.listPlayer[0]->playerTier, 1);
        EXPECT_EQ(world.listPlayer[0]->playerGrade, 0);
        EXPECT_EQ(world.indexFavoriteWeapon, pick.gun);
        ExpectCardOf(pick.survivor);
        const std::optional<GameData::WorldData> saved = Saved();
        ASSERT_TRUE(saved && saved->listPlayer);
        ASSERT_EQ(saved->listPlayer->size(), 1u);
        EXPECT_EQ(saved->indexFavoriteWeapon, pick.gun);

        SwipeBy(-300.f);
        driver.Step();
        EXPECT_EQ(Control().contentNum, 0);
        EXPECT_FALSE(Control().isDown);
    }
    EXPECT_EQ(Sounds("title_sfx_flicking_select"), std::size(picks));
    EXPECT_EQ(Sounds("title_sfx_flicking"), std::size(picks));  // the pick's sound; never a swipe's
}

// A second pick, by a card or by the screen itself, adds no survivor, keeps the favourite weapon and
// saves nothing; the cards' buttons take no press any more.
TEST_F(GunSelectTest, ASecondPickChangesNothing) {
    OpenScreen();
    driver.Run(30);
    ASSERT_TRUE(driver.Press(std::string(kScreen) + "/content/Gun_0/btnSelect"));
    World& world = *World::Instance();
    const int32_t savedDay = Saved()->countDay;
    world.CountDay(savedDay + 4);  // unsaved, so that a second save would show
    EXPECT_FALSE(driver.Press(std::string(kScreen) + "/content/Gun_0/btnSelect"));
    Gun(1).SelectGun(1);
    Control().SelectGun(3);
    driver.Step();

    ASSERT_EQ(world.listPlayer.size(), 1u);
    EXPECT_EQ(world.listPlayer[0]->playerID, 36);
    EXPECT_EQ(world.indexFavoriteWeapon, 0);
    EXPECT_EQ(Card().shown.size(), 1u);
    EXPECT_EQ(Saved()->countDay, savedDay);
    EXPECT_EQ(Saved()->listPlayer->size(), 1u);
    EXPECT_EQ(Sounds("title_sfx_flicking_select"), 1u);
    for (std::size_t n = 0; n < Control().guns.size(); ++n) {
        EXPECT_FALSE(Gun(n).mySelectButton->interactable()) << n;
    }
}

// The card comes in from the left and its OK sends it off to the right, its parts one after another,
// with the lobby loading behind the loading screen at once.
TEST_F(GunSelectTest, TheSurvivorCardSlidesInAndItsOkOpensTheLobbyBehindTheLoadingScreen) {
    OpenScreen();
    Control().SelectGun(2);
    PanelFindPlayerAnim& slides = *Control()._PanelFindPlayerAnim;
    const std::vector<platform::GameObject*> parts = {slides.title.get(), slides.playerPanel.get(),
                                                      slides.button.get()};
    for (platform::GameObject* part : parts) {
        EXPECT_EQ(part->transform().anchoredPosition().x, -PanelFindPlayerAnim::kOffX);
    }
    for (const float to : {0.f, PanelFindPlayerAnim::kOffX}) {
        if (to > 0.f) {
            driver.Run(30);  // past the loading screen's own fade-out, which would swallow a new one
            const std::size_t buttons = Sounds("btn_default");
            ASSERT_TRUE(driver.Press(std::string(kScreen) + "/PanelFindPlayer/btnOK"));
            driver.Step();
            EXPECT_EQ(Sounds("btn_default"), buttons + 1);
            EXPECT_FALSE(driver.Lines("load begins").empty());
        }
        const std::int64_t start = driver.frame();
        for (std::size_t n = 0; n < parts.size(); ++n) {
            SCOPED_TRACE(n);
            platform::GameObject* part = parts[n];
            ASSERT_TRUE(
                driver.RunUntil([part, to] { return part->transform().anchoredPosition().x == to; }, 60));
            EXPECT_NEAR(driver.frame() - start, std::lround((0.15f + 0.05f * static_cast<float>(n)) * 60.f),
                        1);
        }
    }
    ASSERT_TRUE(driver.RunUntilScene(FirstGunControl::kLobbyScene));
    EXPECT_FALSE(driver.Lines("scene Lobby Main | loading screen on").empty());
}

}  // namespace
}  // namespace campz::test
