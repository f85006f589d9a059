/*
 * Follows the daily and season rewards from the init reply to the paid claim. A press disables the
 * button and posts the claim; a granted reply adds the bullets, saves them, shows a toast and
 * moves the state from 1 to 2, after which the panel is drawn again. The daily claim also pays an
 * experience bonus up to a cap. Panels change their views when their SetData methods run, so a
 * test that edits the record calls one of these before it looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "tests/world_map/arcade/ArcadeRunFixture.h"

namespace {

using namespace campz::test;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;

// The full path from the canvas down, as driver.Press takes it. The presses are asserted, so a
// renamed object fails the test at that point.
constexpr const char* kDayButton =
    "Canvas_Arcade/rightpanel/PanelArcadeLobby_RewardInfo_Day/objProcessDailyReward/btnDailyReward";
constexpr const char* kSeasonButton =
    "Canvas_Arcade/rightpanel/PanelArcadeLobby_RewardInfo_Season/btnSeasonReward";

// Both rewards ready to claim.
const std::string kReadyInit =
    R"({"status":"ok","season":{"round":7,"second":90061},"reward_season":{"status":"ready"},)"
    R"("reward_day":{"status":"ready","count":4},"weapon":2})";

class ArcadeRewards : public ArcadeRunFixture {
protected:
    // Runs after the base fixture's constructor, so this answer is the one in force when the lobby
    // opens.
    ArcadeRewards() { driver.server().Answer("GET", "/api/arcade/init", FakeReply::Json(200, kReadyInit)); }

    // Independent of visibility: a claim button can be shown and still refuse a press, as it does
    // after a failed claim.
    static bool Pressable(const platform::Ref<platform::GameObject>& button) {
        return button->GetComponent<platform::Button>()->interactable();
    }
    // Returns copies in the order of arrival, so the result stays as it is while the server takes
    // in more.
    std::vector<FakeRequest> Claims(const std::string& path) {
        std::vector<FakeRequest> found;
        for (const FakeRequest& request : driver.server().requests()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Reads the stored game data, not the live world. -1 means that no world section was saved, a
    // value no bullet count in these tests has.
    static int32_t SavedBullets() {
        const auto world = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
        return world ? world->countBullet : -1;
    }
    // The arguments are the four views in this order: claim in process, completed, play counter,
    // claim button. A single mismatch gives false.
    static bool DayShows(bool process, bool complete, bool counter, bool claim) {
        const PanelArcadeLobby_RewardInfo_Day& day = Day();
        return day.objProcessDailyReward->activeSelf() == process &&
               day.objCompleteDailyReward->activeSelf() == complete &&
               day.objDailyRewardInfo->activeSelf() == counter &&
               day.objEnableButton_DailyReward->activeSelf() == claim;
    }
};

// State 0 shows the counter, 1 the claim and 2 the completed view. The test walks one panel
// through them, so later checks depend on the views left by earlier states.
TEST_F(ArcadeRewards, TheDailyAndSeasonPanelsFollowTheStatesAndTheBonusCap) {
    OpenLobby();
    // The init's ready reward: the claim shows and the day's plays read as complete.
    EXPECT_TRUE(DayShows(true, false, false, true));
    // The init said 4 plays; a ready reward raises the shown count to the full 7.
    EXPECT_EQ(arcade().countPlay, 7);
    EXPECT_TRUE(SeasonReward().objEnableButton_SeasonReward->activeSelf());
    EXPECT_FALSE(SeasonReward().objDisableButton_SeasonReward->activeSelf());

    arcade().stateReceiveDailyReward = 0;
    arcade().countPlay = 3;
    Day().SetData_Daily();
    EXPECT_TRUE(DayShows(true, false, true, false));
    EXPECT_EQ(Day().textCountPlay->text(), "3/7");

    // Coming from state 0, the counter is still on and the claim still off.
    arcade().stateReceiveDailyReward = 2;
    Day().SetData_Daily();
    EXPECT_TRUE(DayShows(false, true, true, false)) << "the counter and claim are left as they were";

    // Another state changes no view; the picture still follows the bonus.
    world().groupInfo.addRate_Exp = 100000;
    arcade().stateReceiveDailyReward = 9;
    Day().SetData_Daily();
    EXPECT_TRUE(DayShows(false, true, true, false));
    EXPECT_FALSE(Day().bDailyRewardExp);
    EXPECT_FALSE(Day().objDailyReward_Exp->activeSelf());
    EXPECT_TRUE(Day().objDailyReward_Bullet->activeSelf());
    // One below the cap is enough to offer experience again; at 100000 the bullet picture is shown
    // instead.
    world().groupInfo.addRate_Exp = 99999;
    Day().SetData();
    EXPECT_TRUE(Day().objDailyReward_Exp->activeSelf());
    EXPECT_FALSE(Day().objDailyReward_Bullet->activeSelf());

    // State 1 enables the season claim. The others tried here, including the unknown 5, show the
    // disabled button.
    for (const int32_t state : {0, 2, 5}) {
        arcade().stateReceiveSeasonReward = state;
        SeasonReward().SetData();
        EXPECT_FALSE(SeasonReward().objEnableButton_SeasonReward->activeSelf()) << state;
        EXPECT_TRUE(SeasonReward().objDisableButton_SeasonReward->activeSelf()) << state;
    }

    // The season rewards' explanation opens on the back-key list and closes.
    SeasonReward().ClickSeasonRewardInfo();
    EXPECT_TRUE(SeasonReward().panelReward->activeSelf());
    EXPECT_EQ(MgrPopupObject::Instance()->objPopups().back().get(), SeasonReward().panelReward.get());
    SeasonReward().ClickCloseSeasonRewardInfo();
    EXPECT_FALSE(SeasonReward().panelReward->activeSelf());
}

// 5 bullets and 300 more make 305. The bonus is worth 100, so 99950 would become 100050 and is cut
// to 100000.
TEST_F(ArcadeRewards, AGrantedDailyClaimPaysTheBulletsAndTheBonusUpToItsCapOnce) {
    driver.server().Answer("POST", "/api/arcade/day_reward",
                           FakeReply::Json(200, R"({"status":"ok","item_count":300})"));
    world().CountBullet(5);
    world().groupInfo.addRate_Exp = 99950;
    OpenLobby();
    ASSERT_TRUE(driver.Press(kDayButton));
    // With the button dead from the press on, a second tap cannot send another claim while the
    // first is waiting.
    EXPECT_FALSE(Pressable(Day().objEnableButton_DailyReward)) << "disabled before the request goes";
    ASSERT_TRUE(driver.RunUntil([&] { return arcade().stateReceiveDailyReward == 2; }, 600));
    // The state changes first; one more frame is run before the texts and toasts are read.
    driver.Step();

    const std::vector<FakeRequest> claims = Claims("/api/arcade/day_reward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].method, "POST");
    EXPECT_EQ(claims[0].body, "{}");
    EXPECT_EQ(claims[0].headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(claims[0].BearerToken(), "token");
    EXPECT_EQ(world().CountBullet(), 305);
    // The grant has to reach the stored data too, or the bullets would be lost with the running
    // game.
    EXPECT_EQ(SavedBullets(), 305);
    EXPECT_EQ(world().groupInfo.addRate_Exp, 100000);
    EXPECT_EQ(Count("toast middle 강화 총알 300개를 획득했습니다."), 1u);
    EXPECT_EQ(Play().textCountBullet->text(), "305");
    // Coming from state 1 instead of 0, the counter stays off and the claim object stays on
    // beneath the completed view.
    EXPECT_TRUE(DayShows(false, true, false, true));
    EXPECT_TRUE(Day().objDailyReward_Bullet->activeSelf());

    // A second grant of the same reward pays no bonus.
    world().groupInfo.addRate_Exp = 10;
    // The state is already 2 here, which is what holds the bonus back; the 10 leaves plenty of
    // room below the cap.
    Day().RecieveReward_Day();
    EXPECT_EQ(world().groupInfo.addRate_Exp, 10);

    // The bonus's own toast (the bullet toast that follows a grant takes its place at once).
    arcade().stateReceiveDailyReward = 1;
    // Brings the panel back to the claimable state before the bonus is granted directly, without a
    // reply: 10 + 100 gives the 110 below.
    Day().SetData_Daily();
    Day().RecieveReward_Day();
    driver.Step();
    EXPECT_EQ(world().groupInfo.addRate_Exp, 110);
    EXPECT_EQ(Count("toast middle 획득 경험치 보너스를 받았습니다."), 1u);
}

// Starts from 0 bullets, so the total equals the reply's item count. The bonus of 50 is far below
// its cap, so the cap cannot be why it stays unchanged.
TEST_F(ArcadeRewards, AGrantedSeasonClaimPaysItsBulletsAndGreysTheButton) {
    driver.server().Answer("POST", "/api/arcade/season_reward",
                           FakeReply::Json(200, R"({"status":"ok","item_count":2000})"));
    world().CountBullet(0);
    world().groupInfo.addRate_Exp = 50;
    OpenLobby();
    ASSERT_TRUE(driver.Press(kSeasonButton));
    EXPECT_FALSE(Pressable(SeasonReward().objEnableButton_SeasonReward));
    ASSERT_TRUE(driver.RunUntil([&] { return arcade().stateReceiveSeasonReward == 2; }, 600));
    driver.Step();
    EXPECT_EQ(Count("sound common_btn_action"), 1u);
    EXPECT_EQ(world().CountBullet(), 2000);
    EXPECT_EQ(SavedBullets(), 2000);
    EXPECT_EQ(Count("toast middle 강화 총알 2000개를 획득했습니다."), 1u);
    EXPECT_EQ(world().groupInfo.addRate_Exp, 50) << "the season pays no bonus";
    EXPECT_FALSE(SeasonReward().objEnableButton_SeasonReward->activeSelf());
    EXPECT_TRUE(SeasonReward().objDisableButton_SeasonReward->activeSelf());
    // Counted after the grant, so a repeated request would show up here.
    EXPECT_EQ(Claims("/api/arcade/season_reward").size(), 1u);
}

TEST_F(ArcadeRewards, ARefusedOrFailedClaimGrantsNothingAndLeavesTheButtonDisabled) {
    // The first reply arrives with code 200 and a full item count, so the refusal can be told only
    // from its status word. The second fails as a request.
    const FakeReply replies[] = {FakeReply::Json(200, R"({"status":"fail","item_count":300})"),
                                 FakeReply::Status(500)};
    for (const FakeReply& reply : replies) {
        driver.server().Answer("POST", "/api/arcade/day_reward", reply);
        world().CountBullet(5);
        world().groupInfo.addRate_Exp = 0;
        // Requests of the first round are still listed in the second, so the wait looks for one
        // more than before.
        const std::size_t before = Claims("/api/arcade/day_reward").size();
        OpenLobby();
        ASSERT_TRUE(driver.Press(kDayButton));
        ASSERT_TRUE(driver.RunUntil([&] { return Claims("/api/arcade/day_reward").size() > before; }, 600));
        // The request reaching the server does not mean its reply has been handled; these frames
        // leave time for that.
        driver.Run(30);
        // The init puts the state at 1 when the lobby opens, and a claim that fails must not move
        // it.
        EXPECT_EQ(arcade().stateReceiveDailyReward, 1);
        EXPECT_EQ(world().CountBullet(), 5);
        EXPECT_EQ(world().groupInfo.addRate_Exp, 0);
        EXPECT_TRUE(DayShows(true, false, false, true));
        // The claim stays visible but dead. Opening the lobby again makes it pressable, which the
        // second round relies on.
        EXPECT_FALSE(Pressable(Day().objEnableButton_DailyReward));
        // Matches the start of the bullet toast, so it would catch a grant of any amount in either
        // round.
        EXPECT_TRUE(driver.Lines("toast middle 강화 총알").empty());
    }
}

}  // namespace
