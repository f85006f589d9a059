#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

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

// What one run left: the driver's log and the engine's warnings and errors.
struct Outcome {
    std::vector<std::string> log;
    std::vector<std::string> problems;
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
// without its length) or keeps a pooled copy past its lifetime. The first run is returned.
Outcome PlayChecked(const Scenario& scenario) {
    const Outcome first = Play(scenario, 11);
    EXPECT_TRUE(first.ended) << scenario.end;
    EXPECT_EQ(first.problems, std::vector<std::string>{});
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

TEST(WholeBattle, AStageBattleRunsItsThreeWavesThroughTheGateAndRecordsTheStage) {
    Scenario stage;
    stage.context.mode = BattleMode_Type::StageMode;
    stage.context.playerID = kZeta;
    stage.context.itemSlots = {kArmour, -1, -1};
    stage.context.levelArmor = 80;
    stage.script = RollWeapon;
    stage.finish = [](BattleDriver& driver) {
        const MapItemInfo& map = *MgrData::Instance()->mapInfo;
        driver.Note(fmt::format("record stars={} clear={} next={} bullets={}",
                                map.listStageInfo_Easy[0].countStar, map.listStageInfo_Easy[0].stateClear,
                                map.listStageInfo_Easy[1].stateClear, driver.world().CountBullet()));
    };
    stage.end = "scene Result Search";
    stage.maxFrames = 400 * kSecond;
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

}  // namespace
}  // namespace campz::test
