/*
 * Plays whole battles through a driver and checks how the game controller starts, pauses, switches
 * the HUD and ends them. A test fills a BattleContext, builds the driver, adds what the battle
 * must find, and calls Start; then it presses buttons or calls endings and reads the outcome from
 * live objects and the driver's log. Log lines begin with the frame number, so they prove timing
 * too, and scene lines carry the world's counters, which show what an ending booked. Leaving shuts
 * out a later victory or death, while a death may still follow a cancelled victory.
 */
#include "battle/game/CtrGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/PanelPause.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/player/CtrPlayer.h"
#include "battle/tutorial/Play_ResourceDataLink.h"
#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// The tutorial's anchors in a battle scene, noting the actions asked of it.
class RecordingLink : public Play_ResourceDataLink {
public:
    void Action_Replay() override { driver->Note("tutorial replay"); }
    void Action_TimeOut() override { driver->Note("tutorial time-out"); }
    void Action_Bullet() override { driver->Note("tutorial bullet"); }
    // Not owned. AddLink sets it as soon as the component exists, and the actions use it without a
    // check.
    BattleDriver* driver = nullptr;
};

// A stand-in for the time-out panel, which the failure screen builds.
void RegisterTimeOutPanel(BattleDriver& driver) {
    // The builder adds nothing, because the tests count the panel as a child of objPanel and do
    // not look inside it.
    driver.engine().templates().Register(CtrGame::kTimeOutPanel, [](platform::GameObject&) {});
}

// Call it after the driver is built and before Start, so that the link is already there when the
// battle loads.
void AddLink(BattleDriver& driver) {
    platform::GameObject& object = platform::GameObject::Create("Play_ResourceDataLink");
    object.AddComponent<RecordingLink>().driver = &driver;
    // Made before the battle scene loads, it must outlive the load to stand in the battle.
    platform::Object::DontDestroyOnLoad(object);
}

// Loads the battle and runs its first frame.
void Start(BattleDriver& driver) {
    driver.Load();
    driver.Run(2);
    // An ASSERT leaves just this helper, which must return void for it; the calling test goes on
    // after the failure.
    ASSERT_NE(driver.game(), nullptr);
}

TEST(CtrGameStart, LogsStageStartPlaysMusicAndShowsTheArcadeGuideUpToFourteen) {
    struct Case {
        BattleMode_Type mode;
        int32_t best;
        const char* event;
        bool guide;
    };
    // The first row pins the parameters up to the weapon type, whose value stays open. The two
    // arcade rows sit on either side of the guide's limit: a best score of 14 still shows it, 15
    // does not.
    const Case cases[] = {
        {BattleMode_Type::SearchMode, 0,
         "analytics stage_start mode=SearchMode,map_id=101,player_id=4242,weapon_type=", false},
        {BattleMode_Type::ArcadeMode, 14, "analytics stage_start mode=ArcadeMode", true},
        {BattleMode_Type::ArcadeMode, 15, "analytics stage_start mode=ArcadeMode", false},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = c.mode;
        context.arcadeBestScore = c.best;
        context.skills = {SkillData(1106, 5.f, 0.1f, 0.f)};
        // Set beforehand so that the check below sees the start clear the flag and not a flag that
        // was never on.
        context.skills[0].bApply = true;
        BattleDriver driver(context, 1);
        Start(driver);
        EXPECT_EQ(driver.Lines(c.event).size(), 1u) << c.best;
        EXPECT_EQ(driver.Lines("sound bgm_play_common_default").size(), 1u);
        EXPECT_EQ(driver.game()->bArcadeMode, c.mode == BattleMode_Type::ArcadeMode);
        EXPECT_FALSE(MgrSkill::Instance()->skillDatas.at("1106").bApply) << "cleared at the start";
        platform::GameObject* panel = driver.game()->objPanel.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->childCount(), c.guide ? 1u : 0u) << c.best;
        if (c.guide) {
            // 4 x 60 frames, plus two so that the check does not fall on the very frame the guide
            // goes.
            driver.Run(4 * kSecond + 2);
            EXPECT_EQ(panel->childCount(), 0u) << "the guide goes after 4 s";
        }
    }
}

TEST(CtrGameStart, WithoutASurvivorTheStartEventCarriesZeros) {
    BattleContext context;
    context.survivor = false;
    BattleDriver driver(context, 1);
    // Called without Load: the parameters come from the context the driver has set up, not from a
    // running battle. Their order is fixed, with the survivor at index 2 and the weapon type at
    // index 3.
    const std::vector<OrvaneLib::AnalyticsLogParam> params = CtrGame::StartEventParams();
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[2].Key, "player_id");
    EXPECT_EQ(params[2].Value, "0");
    EXPECT_EQ(params[3].Value, "0");
}

TEST(CtrGameStart, ABadContextGoesBackToTheLobbyAndBooksNothing) {
    struct Case {
        const char* name;
        void (*change)(BattleContext&);
        const char* lobby;
    };
    // Each row spoils a context that is otherwise good, so a rejection can be put down to that
    // row's change. The arcade row sets the mode as well, because the mode decides which lobby the
    // player returns to.
    const Case cases[] = {
        {"no survivor", [](BattleContext& c) { c.survivor = false; }, "scene Lobby Main"},
        {"survivor 88", [](BattleContext& c) { c.playerID = 88; }, "scene Lobby Main"},
        {"weapon type 4", [](BattleContext& c) { c.weaponType = 4; }, "scene Lobby Main"},
        {"no map row", [](BattleContext& c) { c.mapID = 999; }, "scene Lobby Main"},
        {"arcade map", [](BattleContext& c) { c.mode = BattleMode_Type::ArcadeMode, c.mapID = 7; },
         "scene Lobby Arcade"},
        {"stage 10", [](BattleContext& c) { c.mode = BattleMode_Type::StageMode, c.stageNumber = 10; },
         "scene Lobby Main"},
        {"difficulty 3", [](BattleContext& c) { c.mode = BattleMode_Type::StageMode, c.stageLevel = 3; },
         "scene Lobby Main"},
        {"map number 0", [](BattleContext& c) { c.mode = BattleMode_Type::StageMode, c.mapNumber = 0; },
         "scene Lobby Main"},
    };
    for (const Case& c : cases) {
        BattleContext context;
        c.change(context);
        BattleDriver driver(context, 1);
        Start(driver);
        EXPECT_TRUE(driver.game()->bContextRejected) << c.name;
        ASSERT_TRUE(driver.RunUntilLogged(c.lobby)) << c.name;
        EXPECT_TRUE(driver.Lines("analytics").empty()) << c.name;
        EXPECT_EQ(driver.Lines("loading screen on").size(), 1u) << c.name;
        // The counters still hold the values the driver began with: no day has passed, and no
        // kill, experience or play was added.
        EXPECT_EQ(driver.WorldCounters(), "day=10 kills=0 total=0 exp=0 victory=true best=100 plays=0")
            << c.name;
    }
    BattleContext wrongRecord;
    wrongRecord.mode = BattleMode_Type::StageMode;
    // Here the context itself is good and the battle is not loaded; the map record is changed
    // under it. The check returns an empty text for a context it accepts and a reason otherwise,
    // so a record for map 102 fails against map 101, and putting 101 back passes.
    BattleDriver driver(wrongRecord, 1);
    MgrData::Instance()->mapInfo->mapID = 102;
    EXPECT_NE(CtrGame::CheckBattleContext(), "");
    MgrData::Instance()->mapInfo->mapID = 101;
    EXPECT_EQ(CtrGame::CheckBattleContext(), "");
}

TEST(CtrGamePause, HeldBackKeyTogglesAtMostEveryHalfSecondOfRealTimeAlsoWhilePaused) {
    BattleDriver driver(BattleContext{}, 1);
    Start(driver);
    // The key is down from frame 10 to frame 72, the last frame being 10 + 63 - 1. Toggles lie 31
    // frames apart, at 10, 41 and 72, so one frame less would lose the third. The second toggle
    // happens while the time scale is 0, which shows that the debounce does not wait on scaled
    // time.
    driver.HoldBack(10, 63);
    driver.Run(80);
    // Pause, resume, pause: the debounce's half second of real time ends after the frame's key test, so
    // the next toggle comes a frame later.
    const std::vector<std::string> scales = driver.Lines("timeScale");
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_EQ(scales[0], "   10 timeScale 0");
    EXPECT_EQ(scales[1], "   41 timeScale 1");
    EXPECT_EQ(scales[2], "   72 timeScale 0");
    EXPECT_TRUE(driver.game()->objPause->activeSelf());
}

TEST(CtrGamePause, NothingPausesWhileDeadAndAppResumePausesOnlyWhileTimeRuns) {
    BattleDriver driver(BattleContext{}, 1);
    Start(driver);
    // Sets the flag alone, without running a death, so that nothing but the flag can refuse the
    // pause.
    driver.player()->bDie = true;
    driver.game()->ClickPause();
    EXPECT_EQ(platform::Time::timeScale(), 1.f);
    driver.player()->bDie = false;

    driver.PauseApp(10);
    driver.ResumeApp(11);
    driver.Run(12);
    EXPECT_EQ(platform::Time::timeScale(), 0.f) << "back from the background during play: paused";
    driver.game()->panelPause->ClickResume();
    platform::Time::timeScale(0.f);  // a panel holds time
    driver.ResumeApp(20);
    driver.Run(10);
    // Time was already stopped by something else, so coming back must not lay the pause menu over
    // it.
    EXPECT_FALSE(driver.game()->objPause->activeSelf());
}

TEST(CtrGamePause, TheHomeButtonShowsOnlyPastTutorialStepTwenty) {
    for (const int32_t step : {20, 21}) {
        BattleContext context;
        context.tutorialStep = step;
        BattleDriver driver(context, 1);
        Start(driver);
        driver.game()->ClickPause();
        EXPECT_EQ(driver.game()->panelPause->objHome->activeSelf(), step > 20) << step;
        // Called directly even where the button is hidden, so step 20 also proves that the handler
        // itself refuses to leave.
        driver.game()->panelPause->ClickHome();
        driver.Run(2 * kSecond);
        EXPECT_EQ(driver.Lines("load begins").size(), step > 20 ? 1u : 0u) << step;
    }
}

TEST(CtrGameHud, SetsFollowTheModeAndTheBombAndSpecialBulletsNeedStockOrTheBuff) {
    struct Case {
        int32_t bullets;
        bool buff;
        bool switches;
    };
    // Neither stock nor buff, the buff alone, and a single bullet: either one is enough to allow
    // the switch.
    for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, true}}) {
        BattleContext context;
        context.countBullet = c.bullets;
        context.bulletBuff = c.buff;
        BattleDriver driver(context, 1);
        Start(driver);
        CtrGame& game = *driver.game();
        // Cleared before EnableGamePlay, which reads it when it shows the normal set. Index 2 of
        // both sets depends on the bomb, so setting the flag again before the switch makes
        // objSpecialUI[2] appear.
        driver.player()->bBattleItem_Bomb = false;
        game.EnableGamePlay();
        EXPECT_TRUE(game.objNormalUI[0]->activeSelf());
        EXPECT_FALSE(game.objNormalUI[2]->activeSelf()) << "no bomb brought";
        EXPECT_FALSE(game.objSpecialUI[0]->activeSelf());
        EXPECT_TRUE(game.objButtonRelaod->activeSelf());
        driver.player()->bBattleItem_Bomb = true;
        game.ClickChangeUI();
        driver.Run(1);
        // The controller, the player and the widget each keep the mode for themselves. All three
        // must agree after a switch, and all three must stay as they were after a refusal.
        EXPECT_EQ(game.bNormalMode, !c.switches);
        EXPECT_EQ(driver.player()->bSpecialBulletMode, c.switches);
        EXPECT_EQ(game._ChangeBullet->isValue, c.switches);
        EXPECT_EQ(driver.Lines("sound sfx_swap").size(), c.switches ? 1u : 0u);
        EXPECT_EQ(driver.Lines("toast bottom 강화 총알이 부족합니다.").size(), c.switches ? 0u : 1u);
        if (c.switches) {
            EXPECT_TRUE(game.objSpecialUI[2]->activeSelf());
            EXPECT_FALSE(game.objNormalUI[0]->activeSelf());
            game.ClickChangeUI();
            EXPECT_TRUE(game.bNormalMode) << "back to normal bullets needs no stock";
            EXPECT_FALSE(game._ChangeBullet->isValue);
        }
        game.DisableUI();
        EXPECT_FALSE(game.objButtonRelaod->activeSelf());
    }
}

TEST(CtrGameEndings, VictoryWaitsOnScaledTimeShiftedByThePause) {
    struct Case {
        BattleMode_Type mode;
        int frames;  // from GameClear to the scene change
    };
    // The waits are 3.5 s after a search battle and 4.5 s after a stage battle, in frames of
    // scaled time.
    for (const Case c : {Case{BattleMode_Type::SearchMode, 210}, Case{BattleMode_Type::StageMode, 270}}) {
        BattleContext context;
        context.mode = c.mode;
        BattleDriver driver(context, 1);
        Start(driver);
        driver.enemies()->countEnermyKill = 12;
        // The call runs inside the next frame, while the pause and the resume lie 30 and 90 frames
        // after it. That is within both waits, so the 60 frames of the pause fall wholly inside
        // them.
        const std::int64_t clear = driver.frame() + 1;
        driver.At(clear, "clear", [&driver] { driver.game()->GameClear(); });
        driver.At(clear + 30, "pause", [&driver] { driver.game()->ClickPause(); });
        driver.At(clear + 90, "resume", [&driver] { driver.game()->panelPause->ClickResume(); });
        ASSERT_TRUE(driver.RunUntilLogged("scene Result Search"));
        const std::vector<std::string> loads = driver.Lines("load begins");
        ASSERT_EQ(loads.size(), 1u);
        // Counted from the frame before the call, the last one whose time GameClear saw.
        EXPECT_EQ(std::stoll(loads[0]), clear - 1 + c.frames + 60) << "the paused second shifts it";
        EXPECT_EQ(driver
                      .Lines("analytics stage_clear mode=" +
                             std::string(c.mode == BattleMode_Type::SearchMode ? "SearchMode" : "StageMode") +
                             ",map_id=101,kill_count=12")
                      .size(),
                  1u);
        EXPECT_TRUE(driver.Lines("loading screen on").empty());
        // Cutting six characters drops the frame number, padded to five places, and the space
        // behind it. The victory has passed a day, from 10 to 11, but its 12 kills are not yet in
        // the world's counters when the result scene opens.
        EXPECT_EQ(driver.Lines("scene Result Search")[0].substr(6),
                  "scene Result Search | day=11 kills=0 total=0 exp=0 victory=true best=100 plays=0");
    }
}

TEST(CtrGameEndings, ADeathCancelsTheVictoryAndEndsInTheResultScene) {
    BattleDriver driver(BattleContext{}, 1);
    Start(driver);
    // The battle's set-up clears the kills and starts the countdown; the test takes over after it.
    ASSERT_TRUE(driver.RunUntil([&driver] { return driver.enemies()->ctrPlayer.alive(); }));
    driver.enemies()->countEnermyKill = 7;
    driver.game()->timer->StartTime(99.9f);
    driver.game()->GameClear();
    EXPECT_TRUE(driver.game()->bVictoryDecided);
    driver.Run(30);
    driver.game()->CancelGameClear();
    EXPECT_FALSE(driver.game()->bVictoryDecided);
    EXPECT_FALSE(driver.game()->timer->bStart);
    // After the cancel neither a new victory nor a time-out may take hold; the single stage_clear
    // line below shows that this second call logged nothing.
    driver.game()->GameClear();
    driver.game()->GameTimeOut();
    // With the 30 frames before the cancel this makes 210, the frame at which an uncancelled
    // search victory would load its scene.
    driver.Run(3 * kSecond);
    EXPECT_TRUE(driver.Lines("load begins").empty()) << "the victory was cancelled";
    driver.game()->GameFail();
    // The second call must add nothing: one stage_fail line, and 7 kills booked instead of 14.
    driver.game()->GameFail();
    ASSERT_TRUE(driver.RunUntilLogged("scene Result Search"));
    EXPECT_EQ(
        driver.Lines("analytics stage_fail mode=SearchMode,map_id=101,kill_count=7,fail_reason=player_death")
            .size(),
        1u);
    // The cancel does not take back what the first GameClear had already logged.
    EXPECT_EQ(driver.Lines("analytics stage_clear").size(), 1u);
    // The cancelled victory had already passed a day; the death passes another.
    EXPECT_EQ(driver.Lines("scene Result Search")[0].substr(6),
              "scene Result Search | day=12 kills=7 total=7 exp=0 victory=false best=100 plays=0");
}

TEST(CtrGameEndings, AnEarlyDayDeathWithTheTutorialLinkBooksNothing) {
    // Day 7 is the last day on which the link takes the death over: a replay is asked for, and
    // neither the 3 kills nor a day is booked. On day 8 the same death is booked as usual, and the
    // day moves to 9.
    for (const int32_t day : {7, 8}) {
        BattleContext context;
        context.day = day;
        context.stateReborn = 0;
        BattleDriver driver(context, 1);
        AddLink(driver);
        Start(driver);
        driver.enemies()->countEnermyKill = 3;
        driver.game()->GameFail();
        driver.Run(kSecond);
        EXPECT_EQ(driver.Lines("tutorial replay").size(), day == 7 ? 1u : 0u) << day;
        EXPECT_EQ(driver.world().countEnermyKill, day == 7 ? 0 : 3) << day;
        EXPECT_EQ(driver.world().CountDay(), day == 7 ? 7 : 9) << day;
    }
}

TEST(CtrGameEndings, ArcadeDeathBooksPerTheTable) {
    struct Case {
        int32_t score;
        bool token;
        const char* best;  // the best score reported, or none
    };
    // The starting best is 100. Beating it with 150 reports the score when signed in; without a
    // token the new best is kept but not reported; a score equal to the best does not count as
    // beaten.
    const Case cases[] = {{150, true, "leaderboard 150"}, {150, false, nullptr}, {100, true, nullptr}};
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = BattleMode_Type::ArcadeMode;
        context.bearerToken = c.token;
        BattleDriver driver(context, 1);
        // The test keeps a share of the transport so that it can read the sent requests after the
        // battle. Transport and settings are in place before Start, as the battle must find both.
        const auto transport = std::make_shared<platform::ScriptedHttpTransport>();
        platform::WebRequestService::Current().UseTransport(transport);
        driver.engine().resources().AddText("GameServerSettings.json",
                                            R"({"arcadeHost":"http://127.0.0.1:1"})");
        Start(driver);
        driver.enemies()->countEnermyKill = 150;
        driver.player()->ctrPlayerAttack->scoreArcade = c.score;
        driver.game()->GameFail();
        ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Arcade"));
        EXPECT_EQ(driver.Lines("leaderboard").size(), c.best != nullptr ? 1u : 0u) << c.score << c.token;
        // The play record goes out with every death while signed in, a beaten best or not.
        const std::vector<platform::HttpRequest> records =
            transport->SentTo(platform::HttpMethod::Post, "/api/arcade/record");
        ASSERT_EQ(records.size(), c.token ? 1u : 0u) << c.score;
        if (c.token) {
            EXPECT_NE(records[0].body.find("\"score\":" + std::to_string(c.score)), std::string::npos);
        }
        EXPECT_EQ(driver.Lines("loading screen on").size(), 1u);
        // Follows from the starting best: 150 gives 150, and 100 leaves 100. The 150 kills go into
        // the total in full, while kills and experience each gain 100.
        const std::string best = std::to_string(std::max(c.score, 100));
        EXPECT_EQ(
            driver.Lines("scene Lobby Arcade")[0].substr(6),
            "scene Lobby Arcade | day=10 kills=100 total=150 exp=100 victory=true best=" + best + " plays=1");
    }
}

TEST(CtrGameEndings, TimeOutOpensThePanelAtTimeScaleZeroOrHandsTheTutorialDaysOver) {
    for (const bool tutorialDay : {false, true}) {
        BattleContext context;
        // Day and rebirth state are the sole difference between the two runs. Panel and link are
        // present in both, so the outcome shows which of them the controller picks.
        context.day = tutorialDay ? 3 : 10;
        context.stateReborn = tutorialDay ? 0 : 1;
        BattleDriver driver(context, 1);
        RegisterTimeOutPanel(driver);
        AddLink(driver);
        Start(driver);
        driver.game()->timer->StartTime(0.5f);
        // Twice the half second on the timer, so the run-out falls well inside. On a tutorial day
        // time keeps running, as the recording link notes the call and does not touch the time
        // scale.
        driver.Run(kSecond);
        EXPECT_EQ(driver.game()->objPanel->childCount(), tutorialDay ? 0u : 1u);
        EXPECT_EQ(platform::Time::timeScale(), tutorialDay ? 1.f : 0.f);
        EXPECT_EQ(driver.player()->bLock, tutorialDay);
        EXPECT_EQ(driver.Lines("tutorial time-out").size(), tutorialDay ? 1u : 0u);
        EXPECT_TRUE(driver.Lines("analytics stage_fail").empty());
    }
}

TEST(CtrGameEndings, LeavingBooksOnceAndNoOtherEndingRunsAfterIt) {
    struct Case {
        BattleMode_Type mode;
        const char* scene;
        const char* counters;
    };
    const Case cases[] = {
        {BattleMode_Type::SearchMode, "scene Lobby Main", "day=11 kills=20 total=20 exp=20"},
        {BattleMode_Type::StageMode, "scene Lobby Main", "day=11 kills=30 total=0 exp=30"},
        {BattleMode_Type::ArcadeMode, "scene Lobby Arcade", "day=10 kills=20 total=20 exp=20"},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = c.mode;
        BattleDriver driver(context, 1);
        Start(driver);
        // Two different counts show which one is booked. A stage battle takes stageMode_KillCount,
        // 30, and leaves the total at 0; the other modes take the enemies' count, 20, into the
        // total as well. The day passes in all but the arcade.
        driver.enemies()->countEnermyKill = 20;
        MgrData::Instance()->stageMode_KillCount = 30;
        driver.game()->timer->StartTime(99.9f);
        driver.game()->ClickPause();
        driver.game()->panelPause->ClickHome();
        // A second way out right after the first: booking twice would show 40 kills or day 12 in
        // the search row.
        driver.game()->ClickLobby();
        EXPECT_TRUE(driver.player()->bLock);
        EXPECT_FALSE(driver.game()->timer->bStart);
        driver.game()->GameClear();
        driver.game()->GameFail();
        ASSERT_TRUE(driver.RunUntilLogged(c.scene));
        EXPECT_TRUE(driver.Lines("analytics stage_clear").empty());
        EXPECT_TRUE(driver.Lines("analytics stage_fail").empty());
        EXPECT_TRUE(driver.Lines("leaderboard").empty());
        EXPECT_NE(driver.Lines(c.scene)[0].find(c.counters), std::string::npos) << driver.Lines(c.scene)[0];
        // Leaving does not count as a play, unlike an arcade death, which sets plays to 1.
        EXPECT_NE(driver.Lines(c.scene)[0].find("plays=0"), std::string::npos);
    }
}

// The whole script twice from one seed: pause by the back key, resume, leave; identical logs.
TEST(BattleDriverReplay, OneSeedGivesIdenticalLogs) {
    // The driver dies at the end of each run and the log is returned as a copy, so the second run
    // starts anew and the first log can still be compared.
    auto run = [] {
        BattleDriver driver(BattleContext{}, 99);
        driver.Load();
        // Two one-frame presses 60 frames apart, wider than the debounce of half a second, so the
        // first pauses and the second resumes before the exit at frame 100.
        driver.HoldBack(20, 1);
        driver.HoldBack(80, 1);
        driver.At(100, "home", [&driver] {
            driver.game()->ClickPause();
            driver.game()->panelPause->ClickHome();
        });
        driver.RunUntilLogged("scene Lobby Main");
        return driver.log();
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(first, run());
    // Two empty logs would be equal too.
    EXPECT_FALSE(first.empty());
}

}  // namespace
}  // namespace campz::test
