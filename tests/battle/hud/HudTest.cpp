/*
 * Checks what the player sees during and after a battle: lives, hit flash, magazine and arcade
 * texts, the bullet switch, the stage counter and the victory banner. Most tests start a real
 * battle through StartBattle, change a value or call a method on the player or the game, step
 * frames and read the widgets. The counter's tests build their widget by hand on a bare engine,
 * and reach it through the shared MgrData count it listens to. Animated values are read while they
 * move and again once they have settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/hud/UIVelkrastCounter.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/player/CtrPlayer.h"
#include "battle/popups/PopupVictoryStage.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// Prepare runs after the driver has set up the world and before the battle loads, so changes to
// items or armour are there when the player is initialised. An empty function means no changes.
// The wait tests for a null player first, as there may be none in the early frames. EXPECT is used
// because ASSERT cannot stand in a function that returns a value. The caller owns the battle.
std::unique_ptr<BattleDriver> StartBattle(BattleContext context,
                                          const std::function<void(World&)>& prepare = {}) {
    auto driver = std::make_unique<BattleDriver>(std::move(context), 5);
    if (prepare) {
        prepare(driver->world());
    }
    driver->Load();
    EXPECT_TRUE(
        driver->RunUntil([&] { return driver->player() != nullptr && driver->player()->bInit; }, kSecond));
    return driver;
}

int ActiveCount(const std::vector<platform::Ref<platform::GameObject>>& objects) {
    int count = 0;
    for (const auto& object : objects) {
        count += object->activeSelf() ? 1 : 0;
    }
    return count;
}

TEST(ViewPlayerLives, OneLifeShowsNoDisplayAndMoreShowTheLivesLeftAfterHits) {
    auto single = StartBattle({});
    ASSERT_EQ(single->player()->totalHealth, 1) << "survivor 0 takes one hit";
    const ViewPlayer& none = *single->player()->viewPlayer;
    EXPECT_FALSE(none.bShowPlayerLife);
    EXPECT_FALSE(none.objPlayerLife->activeSelf());
    // Ends the first battle before the next one starts; the references taken from it must not be
    // used afterwards.
    single.reset();

    auto armoured = StartBattle({}, [](World& world) {
        // Armour in the first slot at level 1 raises the one hit of survivor 0 to three.
        world.currentPlayerInfo->playerItemSlot01 = 0;
        world.LevelArmor(1);
    });
    CtrPlayer& player = *armoured->player();
    const ViewPlayer& view = *player.viewPlayer;
    ASSERT_EQ(player.totalHealth, 3);
    EXPECT_TRUE(view.objPlayerLife->activeSelf());
    EXPECT_EQ(ActiveCount(view.objLifes), 3);
    EXPECT_EQ(ActiveCount(view.objLifes_PlayerTotal), 3);
    player.PlayerDamage(1.f);
    EXPECT_EQ(ActiveCount(view.objLifes), 2);
    EXPECT_EQ(ActiveCount(view.objLifes_Player), 2);
    EXPECT_EQ(ActiveCount(view.objLifes_PlayerTotal), 3) << "the totals stay";
}

TEST(ViewPlayerFlash, TheFlashFadesInHoldsFadesOutAndANewHitRestartsIt) {
    auto driver = StartBattle({}, [](World& world) {
        world.currentPlayerInfo->playerItemSlot01 = 0;
        // Enough armour for the player to outlive both hits.
        world.LevelArmor(3);
    });
    CtrPlayer& player = *driver->player();
    platform::Image& flash = *player.viewPlayer->imgDmg;
    player.PlayerDamage(1.f);
    EXPECT_TRUE(flash.gameObject().activeSelf());
    EXPECT_EQ(flash.alpha(), 0.f);
    // 15 frames in, the fade is still on its way, so the second hit has something to interrupt.
    driver->Run(kSecond / 4);
    EXPECT_GT(flash.alpha(), 0.f);
    EXPECT_LT(flash.alpha(), 1.f);
    player.PlayerDamage(1.f);
    EXPECT_EQ(flash.alpha(), 0.f) << "restarted";
    driver->Run(kSecond / 2);
    EXPECT_FLOAT_EQ(flash.alpha(), 1.f);
    driver->Run(kSecond / 2);
    EXPECT_FLOAT_EQ(flash.alpha(), 1.f) << "held";
    // 60 x 3 / 10 gives 18 frames, and one more lets the object be switched off. The
    // multiplication has to come first, because 3 / 10 alone is 0 in integers.
    driver->Run(kSecond * 3 / 10 + 1);
    EXPECT_FALSE(flash.gameObject().activeSelf());
}

TEST(ViewPlayerTexts, TheGaugeLightsByQuartersTheBulletsAreGroupedAndArcadeCountsKills) {
    auto driver = StartBattle({});
    ViewPlayer& view = *driver->player()->viewPlayer;
    struct Case {
        int32_t count;
        int32_t total;
        int bars;
    };
    // A bar lights as soon as its lower quarter is reached: 3 of 12 is exactly one quarter and
    // shows two bars, 2 of 12 shows one, and 9 of 12 already shows all four. An empty magazine
    // shows none. With a total of 0 there is no share to work out, and any bullets left light all
    // four.
    const Case cases[] = {{12, 12, 4}, {9, 12, 4}, {6, 12, 3}, {3, 12, 2},
                          {2, 12, 1},  {0, 12, 0}, {5, 0, 4},  {0, 0, 0}};
    for (const Case& c : cases) {
        view.UpdateMagazine(c.count, c.total);
        EXPECT_EQ(view.textMagazine->text(), std::to_string(c.count) + "/" + std::to_string(c.total));
        EXPECT_EQ(ActiveCount(view.objMagazineGauges), c.bars) << c.count << "/" << c.total;
        // Together with the count above this also proves that the higher bars are off.
        for (int i = 0; i < c.bars; ++i) {
            EXPECT_TRUE(view.objMagazineGauges[static_cast<std::size_t>(i)]->activeSelf()) << "lowest first";
        }
    }
    view.UpdateBullet(1234567);
    EXPECT_EQ(view.textBullet01->text(), "1,234,567");
    driver.reset();

    BattleContext arcade;
    arcade.mode = BattleMode_Type::ArcadeMode;
    auto arcadeDriver = StartBattle(arcade);
    ViewPlayer_Arcade* texts = arcadeDriver->player()->gameObject().GetComponent<ViewPlayer_Arcade>();
    ASSERT_NE(texts, nullptr);
    // In the arcade the player carries the arcade texts in place of the usual view, so this
    // reference is null there.
    EXPECT_EQ(arcadeDriver->player()->viewPlayer.get(), nullptr);
    texts->UpdateKill(17);
    texts->UpdateScore(2500);
    texts->UpdateCombo(3);
    EXPECT_EQ(texts->textKill->text(), "KILL : 17");
    EXPECT_EQ(texts->textScore->text(), "2500");
    EXPECT_EQ(texts->score, 2500);
    EXPECT_EQ(texts->textCombo->text(), "3");
}

TEST(ChangeBulletSwitch, TheWidgetEndsOnTheModeInForceAfterAnySequenceOfPresses) {
    struct Case {
        std::vector<int> pressFrames;  // presses of the switch, by frame from the start
        bool special;
    };
    // An odd number of presses ends on special bullets, an even number on normal ones. The gaps of
    // 4 frames press again soon after the last switch, the gap of 39 much later.
    const Case cases[] = {{{1}, true}, {{1, 5}, false}, {{1, 5, 9}, true}, {{1, 40}, false}};
    for (const Case& c : cases) {
        BattleContext context;
        // Stock for the switch, which would otherwise be refused.
        context.countBullet = 10;
        auto driver = StartBattle(context);
        // SwitchBullets takes frames of the driver's own count, so the presses are shifted by the
        // frames already run.
        const std::int64_t base = driver->frame();
        for (const int f : c.pressFrames) {
            driver->SwitchBullets(base + f);
        }
        // A full second after the last press lets the animation end before the resting values are
        // read.
        driver->Run(c.pressFrames.back() + kSecond);
        const ChangeBullet& change = *driver->game()->_ChangeBullet;
        EXPECT_EQ(driver->player()->bSpecialBulletMode, c.special);
        EXPECT_EQ(change.isValue, c.special);
        EXPECT_FALSE(change.isAnim);
        const auto& chosen = c.special ? change.specialBulletBgRect : change.normalBulletBgRect;
        const auto& left = c.special ? change.normalBulletBgRect : change.specialBulletBgRect;
        EXPECT_FLOAT_EQ(chosen->transform().anchoredPosition().y, 0.f);
        EXPECT_FLOAT_EQ(left->transform().anchoredPosition().y, ChangeBullet::kLeftBehindY);
        EXPECT_FLOAT_EQ((c.special ? change.canvasGroupSpecial : change.canvasGroupNoraml)->alpha(), 1.f);
        EXPECT_FLOAT_EQ((c.special ? change.canvasGroupNoraml : change.canvasGroupSpecial)->alpha(), 0.5f);
        EXPECT_FLOAT_EQ(
            (c.special ? change.specialBulletBg : change.normalBulletBg)->transform().localScale().x, 1.f);
        EXPECT_FLOAT_EQ(
            (c.special ? change.normalBulletBg : change.specialBulletBg)->transform().localScale().x,
            ChangeBullet::kSmallScale);
        EXPECT_EQ(change.arrow->sprite(), c.special ? change.spriteArrowActive : change.spriteArrowNormal);
        EXPECT_EQ((c.special ? change.specialBulletBg : change.normalBulletBg)->sprite(), change.selectImage);
        // Each press turns the arrow by another half turn in the same direction, and the angle is
        // not wrapped: three presses end at -540, not at -180.
        const float turns = -180.f * static_cast<float>(c.pressFrames.size());
        EXPECT_FLOAT_EQ(change.arrow->transform().localEulerZ(), turns);
    }
}

class VelkrastCounterTest : public EngineFixture {
protected:
    UI::UISystem::UIVelkrastCounter& Make(BattleMode_Type mode) {
        // Mode and count are set before the counter exists, so its first text comes from reading
        // the count and not from a change.
        World::Instance()->battleType = mode;
        MgrData::Instance()->stageMode_VeelkrastCount(4);
        platform::GameObject& root = platform::GameObject::Create("Counter");
        // Kept inactive while the display and the label are wired, so that the component does not
        // come alive before its references are set.
        root.SetActive(false);
        auto& counter = root.AddComponent<UI::UISystem::UIVelkrastCounter>();
        platform::GameObject& display = platform::GameObject::Create("Display", &root);
        counter.objCounter = display;
        platform::Text& text = platform::GameObject::Create("Text", &display).AddComponent<platform::Text>();
        // A colour unlike white or the flash, so that its return after the flash can be told apart
        // from a default.
        text.color(platform::Color(0.2f, 0.4f, 0.6f, 1.f));
        counter.textCount = text;
        root.SetActive(true);
        return counter;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine().Step();
        }
    }
    // One plus the widest swing of the label's scale over the frames.
    float Peak(const platform::Text& label, int frames) {
        // Without any swing the result is exactly 1, which the check for a lower value relies on.
        float peak = 1.f;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            peak = std::max(peak, 1.f + std::abs(label.transform().localScale().x - 1.f));
        }
        return peak;
    }
};

TEST_F(VelkrastCounterTest, OneMorePunchesOnceSeveralFlashYellowAndPunchHarderALowerValueJustShows) {
    auto& counter = Make(BattleMode_Type::StageMode);
    const platform::Text& label = *counter.textCount;
    EXPECT_EQ(label.text(), "4");
    EXPECT_TRUE(counter.objCounter->activeSelf());
    MgrData& data = *MgrData::Instance();

    // From 4 to 5 is a single step: the text changes at once, before any frame runs, and the scale
    // may swing by at most 0.3 and must be back at 1 within the 15 frames.
    data.stageMode_VeelkrastCount(5);
    EXPECT_EQ(label.text(), "5");
    const float single = Peak(label, 15);
    EXPECT_GT(single, 1.05f);
    EXPECT_LE(single, 1.3f + 1e-4f);
    EXPECT_EQ(label.transform().localScale(), platform::Vector3::one());

    // Three more at once. Scale and colour are sampled in one loop, since a separate Peak run
    // would use up the frames in which the flash shows.
    data.stageMode_VeelkrastCount(8);
    float several = 1.f;
    bool yellow = false;
    for (int i = 0; i < 30; ++i) {
        Run(1);
        several = std::max(several, 1.f + std::abs(label.transform().localScale().x - 1.f));
        const platform::Color now = label.color();
        yellow = yellow ||
                 (std::abs(now.r - 1.f) < 1e-3f && std::abs(now.b - counter.multiVelkrastColor.b) < 1e-3f);
    }
    EXPECT_TRUE(yellow);
    EXPECT_GT(several, 1.02f) << "it punches";
    EXPECT_LE(several, 1.f + 0.5f * 1.4f + 1e-4f) << "0.5 x (1 + 0.2 x (4 - 2))";
    EXPECT_EQ(label.color(), platform::Color(0.2f, 0.4f, 0.6f, 1.f));

    // A fall from 8 to 2 changes the text but must not move the label at all.
    data.stageMode_VeelkrastCount(2);
    EXPECT_EQ(label.text(), "2");
    EXPECT_EQ(Peak(label, 10), 1.f);
    data.stageMode_VeelkrastCount(3);
    counter.gameObject().SetActive(false);  // leaving stops the running punch at once
    EXPECT_EQ(label.transform().localScale(), platform::Vector3::one());
    // The disabled counter no longer follows the count, so its label keeps the last value it
    // showed.
    data.stageMode_VeelkrastCount(9);
    EXPECT_EQ(label.text(), "3");
}

TEST_F(VelkrastCounterTest, OutsideStageBattlesTheCounterIsHiddenAndDeaf) {
    for (const BattleMode_Type mode : {BattleMode_Type::SearchMode, BattleMode_Type::ArcadeMode}) {
        auto& counter = Make(mode);
        EXPECT_FALSE(counter.objCounter->activeSelf());
        // Changed after the counter came alive, so this tests that it does not listen, beyond
        // being hidden.
        MgrData::Instance()->stageMode_VeelkrastCount(6);
        EXPECT_EQ(counter.textCount->text(), "");
    }
}

TEST(PopupVictoryStageMarks, StarsAndMarksFollowTheClearTheTimeAndTheHeadHitsThenTheBannerPlays) {
    struct Case {
        float seconds;
        int32_t headHits;
        bool time;
        bool heads;
    };
    // The rows sit on the limits: 150 s still earns the time mark and 151 s does not, while 50
    // head hits earn theirs and 49 do not.
    const Case cases[] = {
        {150.f, 49, true, false}, {151.f, 50, false, true}, {90.f, 70, true, true}, {200.f, 0, false, false}};
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = BattleMode_Type::StageMode;
        auto driver = StartBattle(context);
        CountDown& timer = *driver->countdown();
        // Stopped first, or the running count would eat into the time left set below. The played
        // time is the difference of the two fields: with 300 in total and 150 left, the banner
        // sees 150 s.
        timer.StopTimer();
        timer.totalTime = 300.f;
        timer.timeLeft = 300.f - c.seconds;
        MgrData::Instance()->stageMode_VeelkrastCount(c.headHits);
        platform::GameObject& root = *driver->game()->popupVictoryStage;
        // Activated once the time and the hits are set, as the banner takes them when it opens.
        root.SetActive(true);
        driver->Run(1);
        const PopupVictoryStage& banner = *root.GetComponent<PopupVictoryStage>();
        // The first mark stands for the clear itself and is given in each row.
        const bool marks[] = {true, c.time, c.heads};
        const int stars = 1 + (c.time ? 1 : 0) + (c.heads ? 1 : 0);
        EXPECT_EQ(PopupVictoryStage::Stars(c.seconds, c.headHits), stars);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(banner.objCheckBoxs[i]->activeSelf(), marks[i]) << c.seconds << " " << i;
            EXPECT_EQ(banner.textInfos[i]->color() == platform::Color::white(), marks[i]);
            // Marks belong to their goals, but stars fill from the left. At 151 s with 50 hits,
            // marks 1 and 3 are lit while stars 1 and 2 show.
            EXPECT_EQ(banner.objStars[i]->activeSelf(), static_cast<int>(i) < stars);
        }
        // The marks are ready from the first frame, but the panel that holds the information stays
        // hidden until the sound plays.
        EXPECT_FALSE(banner.objInfo->activeSelf());
        EXPECT_TRUE(driver->Lines("sound play_common_sfx_victory").empty());
        ASSERT_TRUE(driver->RunUntilLogged("sound play_common_sfx_victory", kSecond));
        EXPECT_TRUE(banner.stopEffectBoom->activeSelf());
        EXPECT_TRUE(banner.objInfo->activeSelf());
        EXPECT_FLOAT_EQ(banner.textVictory->transform().localPosition().x, 0.f);
        // Another second lets the white panel and the text behind fade out completely, the latter
        // having grown to five times its size.
        driver->Run(kSecond);
        EXPECT_FLOAT_EQ(banner.whitePanel->alpha(), 0.f);
        EXPECT_FLOAT_EQ(banner.backText->alpha(), 0.f);
        EXPECT_FLOAT_EQ(banner.backText->transform().localScale().x, 5.f);
    }
}

}  // namespace
}  // namespace campz::test
