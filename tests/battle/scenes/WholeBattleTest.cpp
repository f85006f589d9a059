#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/game/CountDown.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;
constexpr std::int32_t kArmour = 0;
constexpr std::int32_t kBomb = 1;
// A survivor of tier 5 with a fast rifle.
constexpr std::int32_t kZeta = 41;
// A frame of the first stage's second wave, and the seconds its countdown is cut to there so that it runs
// out before the bot clears the wave.
constexpr std::int64_t kCountdownCutAt = 40 * kSecond;
constexpr float kTimeLeftAfterCut = 45.f;

// The survivor's weapon stats rolled from its weapon row, as at its recruitment.
void RollWeapon(BattleDriver& driver) {
    driver.world().currentPlayerInfo->SetRandomValue();
}

// One whole battle from scene load: a context, the bot from the first frame, and its cues.
struct Scenario {
    BattleContext context;
    std::function<void(BattleDriver&)> script;
    // Notes what the run left beyond the log, once it has ended.
    std::function<void(BattleDriver&)> finish;
    // The line the run ends at (a scene load or a panel's request).
    std::string end;
    int maxFrames = 200 * kSecond;
};

// What one run left: the driver's log, the engine's warnings and errors, and (through the result screens)
// each stock the save on the device holds otherwise than the screens paid it.
struct Outcome {
    std::vector<std::string> log;
    std::vector<std::string> problems;
    std::vector<std::string> unsaved;
    bool ended = false;

    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The text after the frame number of the only line containing the text, or "" (with a failure).
    std::string Only(const std::string& text) const {
        const std::vector<std::string> found = Lines(text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.size() == 1 ? found[0].substr(6) : std::string();
    }
};

Outcome Play(const Scenario& scenario, std::uint32_t seed) {
    platform::LogCapture capture;
    BattleDriver driver(scenario.context, seed);
    driver.Load();
    driver.Bot(1);
    if (scenario.script) {
        scenario.script(driver);
    }
    Outcome run;
    run.ended = driver.RunUntilLogged(scenario.end, scenario.maxFrames);
    // A little more, so that nothing runs on behind the ending's request.
    driver.Run(kSecond);
    if (scenario.finish) {
        scenario.finish(driver);
    }
    run.log = driver.log();
    if (scenario.context.resultScreens) {
        run.unsaved = driver.SavedUnlikePaid();
    }
    for (const platform::LogLine& line : capture.Lines()) {
        if (line.level != platform::LogLevel::Info) {
            run.problems.push_back(line.text);
        }
    }
    for (const std::string& line : driver.Lines("pooled copy left active")) {
        run.problems.push_back(line);
    }
    return run;
}

// Plays the scenario twice with one seed and once with another: the same seed gives the same log, the
// other another one, and no run logs a warning or an error (a missing template, an animation or clip
// without its length) or keeps a pooled copy past its lifetime. Through the result screens the save on
// the device holds what they paid. The first run is returned.
Outcome PlayChecked(const Scenario& scenario) {
    const Outcome first = Play(scenario, 11);
    EXPECT_TRUE(first.ended) << scenario.end;
    EXPECT_EQ(first.problems, std::vector<std::string>{});
    EXPECT_EQ(first.unsaved, std::vector<std::string>{});
    const Outcome again = Play(scenario, 11);
    EXPECT_EQ(first.log, again.log) << "one seed, one log";
    const Outcome other = Play(scenario, 12);
    EXPECT_NE(first.log, other.log) << "another seed, another log";
    EXPECT_EQ(other.problems, std::vector<std::string>{});
    return first;
}

TEST(WholeBattle, ASearchBattleClearedByTheBotBooksEveryKillShowsTheBannerAndPassesTheDayOnce) {
    Scenario cleared;
    cleared.context.playerID = kZeta;
    cleared.context.itemSlots = {kArmour, -1, -1};
    cleared.context.levelArmor = 20;
    cleared.script = RollWeapon;
    cleared.end = "scene Result Search";
    const Outcome run = PlayChecked(cleared);
    EXPECT_EQ(run.Lines("place t=").size(), 20u) << "the quota of map 101";
    EXPECT_EQ(run.Only("analytics stage_clear"),
              "analytics stage_clear mode=SearchMode,map_id=101,kill_count=20");
    EXPECT_TRUE(run.Lines("analytics stage_fail").empty());
    ASSERT_EQ(run.Lines("banner PopupVictory").size(), 1u);
    EXPECT_LT(run.Lines("banner PopupVictory")[0], run.Lines("scene Result Search")[0]);
    EXPECT_EQ(run.Only("scene Result Search"),
              "scene Result Search | day=11 kills=20 total=20 exp=0 victory=true best=100 plays=0");
}

// The first stage of map 1 fought by the bot behind armour that outlasts its three waves.
Scenario StageBattle() {
    Scenario stage;
    stage.context.mode = BattleMode_Type::StageMode;
    stage.context.playerID = kZeta;
    stage.context.itemSlots = {kArmour, -1, -1};
    stage.context.levelArmor = 80;
    stage.script = RollWeapon;
    stage.end = "scene Result Search";
    stage.maxFrames = 400 * kSecond;
    return stage;
}

TEST(WholeBattle, AStageBattleRunsItsThreeWavesThroughTheGateAndRecordsTheStage) {
    Scenario stage = StageBattle();
    stage.finish = [](BattleDriver& driver) {
        const MapItemInfo& map = *MgrData::Instance()->mapInfo;
        driver.Note(fmt::format("record stars={} clear={} next={} bullets={}",
                                map.listStageInfo_Easy[0].countStar, map.listStageInfo_Easy[0].stateClear,
                                map.listStageInfo_Easy[1].stateClear, driver.world().CountBullet()));
    };
    const Outcome run = PlayChecked(stage);
    EXPECT_EQ(run.Lines("bot gate").size(), 2u);
    EXPECT_EQ(run.Lines("place t=").size(), 75u) << "20, 25 and 30";
    EXPECT_EQ(run.Only("analytics stage_clear"),
              "analytics stage_clear mode=StageMode,map_id=101,kill_count=30");
    ASSERT_EQ(run.Lines("banner PopupVictoryStage").size(), 1u);
    EXPECT_EQ(run.Only("scene Result Search"),
              "scene Result Search | day=11 kills=30 total=75 exp=0 victory=true best=100 plays=0");
    // Stars: one for the clear, one for at most 150 s of fighting, one for 50 head hits.
    const std::string record = run.Only("record stars=");
    ASSERT_GT(record.size(), 13u);
    EXPECT_GE(record[13], '1');
    EXPECT_LE(record[13], '3');
    EXPECT_NE(record.find("clear=1 next=1 bullets=40"), std::string::npos)
        << record << ": the stage cleared, the next one open, and the first clear's 30 special bullets";
    EXPECT_EQ(run.Lines("toast middle").size(), 1u);
}

TEST(WholeBattle, AnArcadeRunToDeathReportsItsScorePostsItsRecordAndGoesBackToTheArcadeLobby) {
    Scenario arcade;
    arcade.context.mode = BattleMode_Type::ArcadeMode;
    // No best score yet: the guide shows, and any score beats the best.
    arcade.context.arcadeBestScore = 0;
    arcade.context.bearerToken = true;
    // Each run its own stand-in of the arcade host, which takes the record.
    const auto transport = std::make_shared<std::shared_ptr<platform::ScriptedHttpTransport>>();
    arcade.context.playerID = kZeta;
    arcade.script = [transport](BattleDriver& driver) {
        RollWeapon(driver);
        *transport = std::make_shared<platform::ScriptedHttpTransport>();
        platform::WebRequestService::Current().UseTransport(*transport);
        driver.engine().resources().AddText(
            "GameServerSettings.json",
            R"({"arcadeHost":"http://127.0.0.1:1","publisherHost":"http://127.0.0.1:1",)"
            R"("serviceKey":"5f3c1a9e7b2d4c6e8a0b1d3f5e7c9a2b"})");
    };
    arcade.finish = [transport](BattleDriver& driver) {
        for (const platform::HttpRequest& record :
             (*transport)->SentTo(platform::HttpMethod::Post, "/api/arcade/record")) {
            driver.Note("record " + record.body);
        }
    };
    arcade.end = "scene Lobby Arcade";
    const Outcome run = PlayChecked(arcade);
    const std::string fail = run.Only("analytics stage_fail");
    EXPECT_NE(fail.find("mode=ArcadeMode"), std::string::npos);
    const std::string best = run.Only("leaderboard ");
    ASSERT_GT(best.size(), 12u);
    const std::string score = best.substr(12);
    EXPECT_GT(std::stoi(score), 0);
    EXPECT_NE(run.Only("record ").find("\"score\":" + score), std::string::npos);
    EXPECT_NE(run.Only("scene Lobby Arcade").find("best=" + score + " plays=1"), std::string::npos);
}

TEST(WholeBattle, ASearchBattleLostBooksTheKillsPassesTheDayAndAsksForTheResultScene) {
    Scenario lost;
    lost.end = "scene Result Search";
    const Outcome run = PlayChecked(lost);
    ASSERT_FALSE(run.Lines("survivor hit").empty());
    EXPECT_NE(run.Lines("survivor hit").back().find("health=0"), std::string::npos);
    const std::string fail = run.Only("analytics stage_fail");
    const std::string kills =
        fail.substr(fail.find("kill_count=") + 11, fail.find(",fail_reason") - fail.find("kill_count=") - 11);
    EXPECT_EQ(fail, "analytics stage_fail mode=SearchMode,map_id=101,kill_count=" + kills +
                        ",fail_reason=player_death");
    EXPECT_TRUE(run.Lines("analytics stage_clear").empty());
    EXPECT_EQ(run.Only("scene Result Search"), "scene Result Search | day=11 kills=" + kills + " total=" +
                                                   kills + " exp=0 victory=false best=100 plays=0");
    EXPECT_TRUE(run.Lines("loading screen on").empty());
}

TEST(WholeBattle, ASearchBattleTimedOutAsksForThePanelAtTimeScaleZeroAndBooksNothing) {
    // A hard map the survivor's rifle cannot clear in time, behind armour that outlasts it; on cue the
    // bot spends its special bullets and its bomb.
    Scenario timedOut;
    timedOut.context.mapID = 306;
    timedOut.context.day = 60;
    timedOut.context.itemSlots = {kArmour, kBomb, -1};
    timedOut.context.levelArmor = 400;
    timedOut.script = [](BattleDriver& driver) {
        driver.BotSpecialBullets(10 * kSecond);
        driver.BotBomb(20 * kSecond);
    };
    timedOut.end = "panel time-out";
    const Outcome run = PlayChecked(timedOut);
    ASSERT_EQ(run.Lines("bot special bullets").size(), 1u);
    EXPECT_EQ(run.Lines("mode=special").size(), 10u) << "the ten special bullets";
    ASSERT_EQ(run.Lines("bot bomb").size(), 1u);
    EXPECT_EQ(run.Lines("sound play_common_sfx_bomb").size(), 1u);
    EXPECT_EQ(run.Only("panel time-out"),
              "panel time-out | day=60 kills=0 total=0 exp=0 victory=true best=100 plays=0");
    const std::vector<std::string> scales = run.Lines("timeScale");
    ASSERT_FALSE(scales.empty());
    EXPECT_EQ(scales.back().substr(6), "timeScale 0");
    EXPECT_TRUE(run.Lines("analytics stage_fail").empty());
    EXPECT_TRUE(run.Lines("analytics stage_clear").empty());
    EXPECT_TRUE(run.Lines("scene Result").empty());
    EXPECT_TRUE(run.Lines("load begins").empty());
}

// The first stock change at or after the line, or "" when none follows before the next press.
std::string PaidAfter(const Outcome& run, std::size_t line) {
    for (std::size_t i = line + 1; i < run.log.size(); ++i) {
        const std::string text = run.log[i].substr(6);
        if (text.rfind("press ", 0) == 0) {
            break;
        }
        if (text.rfind("pays ", 0) == 0) {
            return text;
        }
    }
    return {};
}

// Each box opened pays into World what it shows (its amount; five special bullets when bought); the
// number of boxes opened.
std::size_t ExpectBoxesPayWhatTheyShow(const Outcome& run, const std::string& boughtBox) {
    std::size_t boxes = 0;
    for (std::size_t i = 0; i < run.log.size(); ++i) {
        const std::string& line = run.log[i];
        const std::size_t count = line.find(" count=");
        if (line.find("press ItemBox_") == std::string::npos || count == std::string::npos) {
            continue;
        }
        ++boxes;
        const std::string paid = PaidAfter(run, i);
        EXPECT_NE(paid.find("+" + line.substr(count + 7)), std::string::npos) << line << " then " << paid;
        EXPECT_EQ(paid.find("bullet-5") != std::string::npos,
                  line.find("press " + boughtBox + " ") != std::string::npos)
            << line << " then " << paid;
    }
    return boxes;
}

// A run that goes on from the result scene into the lobby: the presses in order, each taken once it is
// offered, then the lobby scene. A step "until TEXT" waits instead for a log line containing TEXT.
std::function<void(BattleDriver&)> Presses(std::vector<std::string> paths) {
    return [paths = std::move(paths)](BattleDriver& driver) {
        constexpr std::string_view kUntil = "until ";
        for (const std::string& path : paths) {
            if (path.rfind(kUntil, 0) == 0) {
                if (!driver.RunUntilLogged(path.substr(kUntil.size()), 200 * kSecond)) {
                    driver.Note("not logged " + path);
                }
            } else if (!driver.PressWhenReady(path)) {
                driver.Note("not pressed " + path);
            }
        }
        driver.RunUntilLogged("scene Lobby Main", 20 * kSecond);
    };
}

TEST(WholeBattle, AWonSearchBattleOpensItsBoxesWatchesTheAdvertsTakesTheGiftAndGoesHomeThroughTheUpkeep) {
    Scenario won;
    won.context.playerID = kZeta;
    won.context.itemSlots = {kArmour, -1, -1};
    won.context.levelArmor = 20;
    won.context.resultScreens = true;
    won.script = [](BattleDriver& driver) {
        RollWeapon(driver);
        driver.AnswerAdverts({true, true});
    };
    won.end = "scene Result Search";
    // One free box, the advert's two boxes, the gift for an advert, the other free boxes, one bought box.
    won.finish = Presses({"ItemBox_0/Box", "Button_Ad_Gift", "Button_Ad_GiftItem", "ItemBox_1/Box",
                          "ItemBox_2/Box", "ItemBox_3/Box", "ItemBox_4/Box", "ItemBox_5/Box", "Button_Home"});
    const Outcome run = PlayChecked(won);
    EXPECT_TRUE(run.Lines("not pressed").empty());
    EXPECT_EQ(run.Lines("advert earned").size(), 2u);
    EXPECT_EQ(ExpectBoxesPayWhatTheyShow(run, "ItemBox_5/Box"), 6u);
    // The screen pays the battle's experience as it opens.
    const std::vector<std::string> scene = run.Lines("scene Result Search");
    ASSERT_EQ(scene.size(), 1u);
    const auto at = std::find(run.log.begin(), run.log.end(), scene[0]);
    EXPECT_NE(PaidAfter(run, static_cast<std::size_t>(at - run.log.begin())).find("exp+"), std::string::npos);
    // The gift pays something once its advert is watched, and the second advert counts a VIP point.
    const std::vector<std::string> gift = run.Lines("press Button_Ad_GiftItem");
    ASSERT_EQ(gift.size(), 1u);
    const auto giftAt = std::find(run.log.begin(), run.log.end(), gift[0]);
    EXPECT_NE(PaidAfter(run, static_cast<std::size_t>(giftAt - run.log.begin())), "");
    EXPECT_EQ(run.Lines("scene Lobby Main").size(), 1u);
}

TEST(WholeBattle, ALostSearchBattleInfectsTheSurvivorAndGoesHomeFromTheFailurePanelStillInfected) {
    Scenario lost;
    lost.context.resultScreens = true;
    lost.end = "scene Result Search";
    lost.finish = Presses({"ObjFailMode/Button_Home"});
    const Outcome run = PlayChecked(lost);
    EXPECT_TRUE(run.Lines("not pressed").empty());
    EXPECT_EQ(run.Lines("infected+1").size(), 1u);
    EXPECT_TRUE(run.Lines("infected-1").empty());
    EXPECT_TRUE(run.Lines("press ItemBox").empty());
    EXPECT_EQ(run.Lines("scene Lobby Main").size(), 1u);
}

TEST(WholeBattle, AStageBattleEndToEndPaysItsFirstClearAndItsBoxAndArrivesInTheLobby) {
    Scenario stage = StageBattle();
    stage.context.resultScreens = true;
    // The one free box, then a bought one.
    stage.finish = Presses({"ItemBox_0/Box", "ItemBox_1/Box", "Button_Home"});
    const Outcome run = PlayChecked(stage);
    EXPECT_TRUE(run.Lines("not pressed").empty());
    EXPECT_EQ(run.Lines("bullet+30").size(), 1u) << "the first clear's special bullets";
    EXPECT_EQ(ExpectBoxesPayWhatTheyShow(run, "ItemBox_1/Box"), 2u);
    EXPECT_EQ(run.Lines("scene Lobby Main").size(), 1u);
}

// The first stage's other endings through the result screens: each row a run from the battle scene to
// the lobby, with the lines it shows exactly once and those it never shows.
struct StageEnding {
    const char* name;
    Scenario scenario;
    std::vector<std::string> once;
    std::vector<std::string> never;
};

std::vector<StageEnding> StageEndings() {
    // Lost by the first survivor without armour: the cure's advert closed before its reward changes
    // nothing, and home leaves the survivor infected.
    StageEnding lost{"lost", StageBattle(), {}, {}};
    lost.scenario.context.resultScreens = true;
    lost.scenario.context.playerID = 0;
    lost.scenario.context.itemSlots = {-1, -1, -1};
    lost.scenario.context.levelArmor = 0;
    lost.scenario.script = [](BattleDriver& driver) { driver.AnswerAdverts({false}); };
    lost.scenario.finish = Presses({"ObjFailMode/Button_Heal01", "ObjFailMode/Button_Home"});
    lost.once = {"analytics stage_fail", "infected+1", "advert not earned", "scene Lobby Main"};
    lost.never = {"infected-1", "press ItemBox", "analytics stage_clear", "not pressed", "not logged"};

    // The countdown, cut short, runs out before the bot clears the stage: ten special bullets buy 60 s,
    // and it clears.
    StageEnding timedOut{"timed out", StageBattle(), {}, {}};
    timedOut.scenario.context.resultScreens = true;
    timedOut.scenario.script = [](BattleDriver& driver) {
        RollWeapon(driver);
        driver.At(kCountdownCutAt, "countdown cut",
                  [&driver] { driver.countdown()->timeLeft = kTimeLeftAfterCut; });
    };
    timedOut.scenario.end = "panel time-out";
    // The battle goes on from behind its pause panel.
    timedOut.scenario.finish = Presses({"ObjTimeOutMode/Button_Time02", "Panel_Pause/Button_Resume",
                                        "until scene Result Search", "ItemBox_0/Box", "Button_Home"});
    timedOut.once = {"panel time-out",           "bullet-10",           "analytics stage_clear",
                     "banner PopupVictoryStage", "scene Result Search", "scene Lobby Main"};
    timedOut.never = {"analytics stage_fail", "infected+1", "not pressed", "not logged"};
    return {lost, timedOut};
}

TEST(WholeBattle, AStageLostGoesHomeInfectedAndAStageTimedOutBuysSixtySecondsAndClears) {
    for (const StageEnding& ending : StageEndings()) {
        SCOPED_TRACE(ending.name);
        const Outcome run = PlayChecked(ending.scenario);
        for (const std::string& line : ending.once) {
            EXPECT_EQ(run.Lines(line).size(), 1u) << line;
        }
        for (const std::string& line : ending.never) {
            EXPECT_TRUE(run.Lines(line).empty()) << line;
        }
    }
}

}  // namespace
}  // namespace campz::test
