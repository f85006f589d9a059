#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/world_map/road/NewPlayerRoad.h"
#include "world_map/arcade/ArcadeLobbyScene.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"

namespace campz::test {
namespace {

constexpr auto kLimit = std::chrono::seconds(10);
constexpr const char* kDayButton =
    "Canvas_Arcade/rightpanel/PanelArcadeLobby_RewardInfo_Day/objProcessDailyReward/btnDailyReward";
constexpr int32_t kServerBullets = 30;
constexpr int kPlays = 7;

PanelArcadeLobby_RewardInfo_Day* Day() {
    return PanelArcadeLobby_RewardInfo_Day::Instance();
}

bool Shown(const platform::Ref<platform::GameObject>& view) {
    return view && view->activeInHierarchy();
}

std::optional<int32_t> SavedDayState() {
    const auto world = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    if (!world || !world->arcadeInfo) {
        return std::nullopt;
    }
    return world->arcadeInfo->stateReceiveDailyReward;
}

// What a run shows, without what differs between runs by the clock and the server alone: the frame at
// the head of each line, the dev server's port, the token and user key it chose, and the test's own
// presses that found the button still covered.
std::vector<std::string> Comparable(const std::vector<std::string>& lines) {
    static const std::regex frame("^\\s*\\d+\\s*");
    static const std::regex port("127\\.0\\.0\\.1:\\d+");
    static const std::regex chosen("(token|user key) [0-9a-f]+");
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (line.ends_with("(no effect)")) {
            continue;
        }
        std::string plain = std::regex_replace(line, frame, "");
        plain = std::regex_replace(plain, port, "127.0.0.1:PORT");
        kept.push_back(std::regex_replace(plain, chosen, "$1 ****"));
    }
    return kept;
}

// The lines a player's steps make, in their order: scenes, loads, presses and toasts. Lines that follow a
// server's reply may fall a frame earlier or later from run to run.
std::vector<std::string> Steps(const std::vector<std::string>& lines) {
    std::vector<std::string> steps;
    for (const std::string& line : lines) {
        for (const char* head : {"scene ", "load ", "press ", "toast "}) {
            if (line.starts_with(head)) {
                steps.push_back(line);
            }
        }
    }
    return steps;
}

// One run from a fresh device against the real dev server on a free port with a fresh state file: the
// new player's road to the lobby with a guest login, seven arcade records posted, the arcade lobby
// entered from the lobby's button, the daily reward claimed, the lobby entered again, a second claim.
class ArcadeDayRewardRun {
public:
    explicit ArcadeDayRewardRun(std::uint32_t seed)
        : server_(CAMPZ_DEVSERVER_PATH, {"--port", "0", "--state", (state_.path() / "state.json").string()}) {
        address_ = ListeningAddress(server_.WaitForLine("listening on", kLimit).value_or(""));
        ScreenOptions options;
        options.scriptedAccount = false;
        options.serverUrl = address_;
        options.seed = seed;
        road_.emplace(options);
        ArcadeLobbyScene::Register(driver().engine().sceneRegistry(), driver().engine().templates());
    }
    ~ArcadeDayRewardRun() { server_.Terminate(kLimit); }

    ScreenDriver& driver() { return road_->driver; }

    void Play() {
        ASSERT_EQ(address_.rfind("http://127.0.0.1:", 0), 0u) << address_;
        road_->WalkToTheFirstHand();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(OrvaneLib::Managers::Account()->HasBearerToken()) << "a guest login on the dev server";
        token_ = OrvaneLib::Managers::Account()->BearerToken();
        // A player who has been through the tutorial: the lobby, opened again, offers every button.
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::Instance()->indexTutorialEnd + 1;
        MgrTutorial::Instance()->SaveData_Tutorial();
        ReturnToLobby();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());

        World& world = *World::Instance();
        MgrNetwork& network = *MgrNetwork::Instance();
        for (int play = 1; play <= kPlays; ++play) {
            network.SendData_ArcadePlayRecord(100 * play, *world.currentPlayerInfo);
            ASSERT_TRUE(driver().RunUntil([&network] { return network.runningRoutines() == 0; }));
        }
        driver().Note("seven records posted");

        EnterArcadeLobby();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(driver().RunUntil([] {
            return Day() != nullptr && Shown(Day()->objEnableButton_DailyReward);
        })) << "the daily reward ready";
        EXPECT_EQ(world.arcadeInfo.stateReceiveDailyReward, 1);
        EXPECT_EQ(world.arcadeInfo.countPlay, kPlays);

        const int32_t before = world.CountBullet();
        ASSERT_TRUE(driver().RunUntil([this] { return driver().Press(kDayButton); }, 600)) << Log();
        ASSERT_TRUE(driver().RunUntil([&world] { return world.arcadeInfo.stateReceiveDailyReward == 2; }));
        driver().Run(30);
        EXPECT_EQ(world.CountBullet(), before + kServerBullets) << "the server's bullets, once";
        EXPECT_EQ(SavedDayState(), 2) << "saved on the device";
        EXPECT_EQ(driver().Lines("toast middle You received 30 enhanced bullets.").size(), 1u);
        EXPECT_TRUE(Shown(Day()->objCompleteDailyReward));

        // Back to the camp and in again: the lobby asks the server and shows the reward claimed.
        ReturnToLobby();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EnterArcadeLobby();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(
            driver().RunUntil([] { return Day() != nullptr && Shown(Day()->objCompleteDailyReward); }));
        driver().Run(60);
        EXPECT_EQ(world.arcadeInfo.stateReceiveDailyReward, 2);
        EXPECT_FALSE(Shown(Day()->objEnableButton_DailyReward));

        // A claim the button no longer offers: the server refuses it and nothing is paid.
        const int32_t claimed = world.CountBullet();
        Day()->ClickReward_Daily();
        ASSERT_TRUE(driver().RunUntil([&network] { return network.runningRoutines() == 0; }));
        driver().Run(30);
        EXPECT_EQ(world.CountBullet(), claimed);
        EXPECT_EQ(world.arcadeInfo.stateReceiveDailyReward, 2);
        EXPECT_EQ(driver().Lines("toast middle You received 30 enhanced bullets.").size(), 1u);
        driver().Note("second claim refused");

        ASSERT_EQ(server_.Terminate(kLimit), 0);
        const std::string& log = server_.unread();
        EXPECT_NE(log.find("POST /api/arcade/day_reward 200"), std::string::npos) << log;
        EXPECT_EQ(log.find(token_), std::string::npos) << "no token in the server's log";
        EXPECT_EQ(log.find("Bearer"), std::string::npos);
        EXPECT_EQ(log.find('?'), std::string::npos) << "no query text in the server's log:\n" << log;
    }

private:
    void ReturnToLobby() {
        World::Instance()->LoadScene("Lobby Main", true);
        ASSERT_TRUE(driver().RunUntil([] {
            const LobbyController* lobby = LobbyController::Instance();
            return lobby != nullptr && lobby->_bInit;
        }));
    }

    void EnterArcadeLobby() {
        const LobbyController* lobby = LobbyController::Instance();
        ASSERT_NE(lobby, nullptr);
        const platform::GameObject* bar = lobby->UI_Bottom.get();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->parent(), nullptr);
        // The player's press: the button shown, interactable and not covered.
        const std::string path = bar->parent()->name() + "/UI_Bottom/menuBottom/btnArcade";
        ASSERT_TRUE(driver().RunUntil([this, &path] { return driver().Press(path); }, 600)) << Log();
        ASSERT_TRUE(driver().RunUntilScene(ArcadeLobbyScene::kName));
    }

    std::string Log() {
        std::string all;
        for (const std::string& line : driver().log()) {
            all += line + "\n";
        }
        return all;
    }

    TempDir state_;
    ChildProcess server_;
    std::string address_;
    std::string token_;
    std::optional<NewPlayerRoad> road_;
};

TEST(ArcadeDayRewardRun, SevenRecordsMakeTheDailyRewardReadyAndItsClaimPaysTheServersBulletsOnce) {
    std::vector<std::vector<std::string>> logs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ArcadeDayRewardRun arcade(7);
        arcade.Play();
        ASSERT_FALSE(HasFatalFailure());
        logs.push_back(Comparable(arcade.driver().log()));
    }
    EXPECT_EQ(Steps(logs[0]), Steps(logs[1]));
    std::sort(logs[0].begin(), logs[0].end());
    std::sort(logs[1].begin(), logs[1].end());
    EXPECT_EQ(logs[0], logs[1]) << "the same lines, as often";
}

}  // namespace
}  // namespace campz::test
