/*
 * Plays the arcade's daily reward from a guest login to a refused second claim, against a local
 * dev server. The server decides whether the reward is ready and what it pays; the test compares
 * its answers with the world, the device's save, the screen and the log. Each step waits for a
 * condition instead of a fixed time, because replies take a varying number of frames. The whole
 * run is played twice with one seed, and the two logs must match.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/world_map/road/DevServerRoad.h"
#include "world_map/arcade/ArcadeLobbyScene.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"

namespace campz::test {
namespace {

constexpr const char* kDayButton =
    "Canvas_Arcade/rightpanel/PanelArcadeLobby_RewardInfo_Day/objProcessDailyReward/btnDailyReward";
// The toast texts searched for in the log contain the same number, so they must change together
// with it.
constexpr int32_t kServerBullets = 30;
constexpr int kPlays = 7;

PanelArcadeLobby_RewardInfo_Day* Day() {
    return PanelArcadeLobby_RewardInfo_Day::Instance();
}

// Takes the parents into account: a view that is active itself but lies under a hidden panel is
// not shown.
bool Shown(const platform::Ref<platform::GameObject>& view) {
    return view && view->activeInHierarchy();
}

// Reads the stored save, not the live world, so it shows what has really been written. With no
// stored section or arcade data it gives nullopt, which equals no state.
std::optional<int32_t> SavedDayState() {
    const auto world = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    if (!world || !world->arcadeInfo) {
        return std::nullopt;
    }
    return world->arcadeInfo->stateReceiveDailyReward;
}

// One run from a fresh device against the real dev server on a free port with a fresh state file: the
// new player's road to the lobby with a guest login, seven arcade records posted, the arcade lobby
// entered from the lobby's button, the daily reward claimed, the lobby entered again, a second claim.
class ArcadeDayRewardRun {
public:
    // The arcade lobby is registered before the run, since the lobby's button later loads that
    // scene by name.
    explicit ArcadeDayRewardRun(std::uint32_t seed) : run_(seed) {
        ArcadeLobbyScene::Register(driver().engine().sceneRegistry(), driver().engine().templates());
    }

    ScreenDriver& driver() { return run_.driver(); }

    // A failed ASSERT leaves only the function it stands in. The check for a fatal failure after
    // each helper is what stops the run here as well.
    void Play() {
        // Makes sure that the run talks to the local server before anything is sent.
        ASSERT_EQ(run_.address().rfind("http://127.0.0.1:", 0), 0u) << run_.address();
        run_.road().WalkToTheFirstHand();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(OrvaneLib::Managers::Account()->HasBearerToken()) << "a guest login on the dev server";
        // Kept for the end, where the server's log is searched for it.
        token_ = OrvaneLib::Managers::Account()->BearerToken();
        run_.road().FinishTutorial();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());

        World& world = *World::Instance();
        MgrNetwork& network = *MgrNetwork::Instance();
        for (int play = 1; play <= kPlays; ++play) {
            network.SendData_ArcadePlayRecord(100 * play, *world.currentPlayerInfo);
            // Waits for each record to finish before posting the next, so they reach the server
            // one at a time and in the same order in both runs.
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
        // The press is repeated until the button accepts it.
        ASSERT_TRUE(driver().RunUntil([this] { return driver().Press(kDayButton); }, 600)) << run_.Log();
        ASSERT_TRUE(driver().RunUntil([&world] { return world.arcadeInfo.stateReceiveDailyReward == 2; }));
        // Gives the save and the toast time to arrive, and a second payment time to show itself.
        driver().Run(30);
        EXPECT_EQ(world.CountBullet(), before + kServerBullets) << "the server's bullets, once";
        EXPECT_EQ(SavedDayState(), 2) << "saved on the device";
        EXPECT_EQ(driver().Lines("toast middle You received 30 enhanced bullets.").size(), 1u);
        EXPECT_TRUE(Shown(Day()->objCompleteDailyReward));

        // Back to the camp and in again: the lobby asks the server and shows the reward claimed.
        run_.road().ReturnToLobby();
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
        // Calls the handler directly, because the button is no longer shown. This way the refusal
        // has to come from the server.
        Day()->ClickReward_Daily();
        ASSERT_TRUE(driver().RunUntil([&network] { return network.runningRoutines() == 0; }));
        driver().Run(30);
        EXPECT_EQ(world.CountBullet(), claimed);
        EXPECT_EQ(world.arcadeInfo.stateReceiveDailyReward, 2);
        // The driver's log covers the whole run, so the one line is that of the first claim.
        EXPECT_EQ(driver().Lines("toast middle You received 30 enhanced bullets.").size(), 1u);
        driver().Note("second claim refused");

        // The log is read once the server has stopped, so it covers every request of the run.
        const std::string log = run_.StopServer();
        EXPECT_NE(log.find("POST /api/arcade/day_reward 200"), std::string::npos) << log;
        EXPECT_EQ(log.find(token_), std::string::npos) << "no token in the server's log";
        EXPECT_EQ(log.find("Bearer"), std::string::npos);
        EXPECT_EQ(log.find('?'), std::string::npos) << "no query text in the server's log:\n" << log;
    }

private:
    void EnterArcadeLobby() {
        run_.road().PressLobbyButton("UI_Bottom", "menuBottom/btnArcade");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(driver().RunUntilScene(ArcadeLobbyScene::kName));
    }

    DevServerRoad run_;
    std::string token_;
};

TEST(ArcadeDayRewardRun, SevenRecordsMakeTheDailyRewardReadyAndItsClaimPaysTheServersBulletsOnce) {
    std::vector<std::vector<std::string>> logs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Each run is destroyed at the end of its turn, so the second starts with a server and
        // device state of its own.
        ArcadeDayRewardRun arcade(7);
        arcade.Play();
        // Leaves the test when a run has failed, so that the comparison below has both logs to
        // index.
        ASSERT_FALSE(HasFatalFailure());
        logs.push_back(DevServerRoad::Comparable(arcade.driver().log()));
    }
    DevServerRoad::ExpectSameRun(logs[0], logs[1]);
}

}  // namespace
}  // namespace campz::test
