/*
 * Opens the arcade lobby on a fake server and checks its combined panel and the best records panel
 * opened from it. Tests set the shared arcade and world state or queue server replies, drive the
 * panels by clicks, and read the result back from texts, active flags, log lines and recorded
 * requests. Combined() needs an open lobby, and Best() is null until OpenBest has run and again
 * after the panel is closed. The publisher's replies are looked up when a request arrives, so they
 * can be added up to the moment a tab asks for them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/ui/Button.h"
#include "tests/world_map/arcade/ArcadeRunFixture.h"
#include "tools/fake_server/FakeArcadeRoutes.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeRewardState.h"
#include "world_map/arcade/PanelArcadeLobby.h"
#include "world_map/arcade/PanelArcadeLobby_Best.h"
#include "world_map/arcade/PanelArcadeLobby_Best_Item.h"

namespace {

using namespace campz::test;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;

constexpr const char* kBestPath = "/velkrast/v1/arcade/world_rank";

// Ranks 1, 2 and 3 each have their own amount, then come the bands 4 to 10, 11 to 100, and 101
// upwards. The pairs 10/11 and 100/101 pin the band edges. Zero and negative ranks give 700, more
// than the lowest real band.
TEST(ArcadeSeasonReward, TheBulletsFollowTheRankBands) {
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 10000}, {2, 5000},   {3, 3000},  {4, 2000},    {7, 2000}, {10, 2000},
        {11, 1000}, {100, 1000}, {101, 100}, {99999, 100}, {0, 700},  {-4, 700},
    };
    for (const auto& [rank, bullets] : cases) {
        EXPECT_EQ(ArcadeRewardState::SeasonRewardBullets(rank), bullets) << rank;
    }
}

// The arcade lobby open, with its combined panel and the publisher answering by weapon as the test sets.
class ArcadeCombinedPanel : public ArcadeRunFixture {
protected:
    // The first entry whose weapon matches is used, so a second reply added for the same weapon
    // would not be reached. A weapon without an entry gets an empty ranking with a null player,
    // which lets a test leave out the weapons it does not care about.
    ArcadeCombinedPanel() {
        driver.server().On("GET", kBestPath, [this](const FakeRequest& request) {
            const std::string weapon = request.QueryValue("weapon").value_or("");
            for (const auto& [type, reply] : bestReplies) {
                if (type == weapon) {
                    return reply;
                }
            }
            return FakeReply::Json(200, Ranking({}, "null"));
        });
    }

    // Walking the canvas's direct children also reaches panels that are inactive, as the combined
    // panel is at first. The canvas itself is not checked for null, so the lobby must be open.
    static platform::GameObject& CanvasChild(const std::string& name) {
        for (platform::GameObject* child : platform::GameObject::Find("Canvas_Arcade")->children()) {
            if (child->name() == name) {
                return *child;
            }
        }
        throw std::runtime_error("no " + name);
    }
    static PanelArcadeLobby& Combined() {
        return *CanvasChild("PanelArcadeLobby").GetComponent<PanelArcadeLobby>();
    }
    // The best records under the combined panel's parent for them, or null.
    static PanelArcadeLobby_Best* Best() {
        for (platform::GameObject* child : Combined().panels->children()) {
            if (auto* best = child->GetComponent<PanelArcadeLobby_Best>()) {
                return best;
            }
        }
        return nullptr;
    }
    // Each row of the best records as "place|name|score|figure".
    static std::vector<std::string> BestRows() {
        std::vector<std::string> rows;
        for (const platform::GameObject* child : Best()->transformContents->children()) {
            const auto* row = child->GetComponent<PanelArcadeLobby_Best_Item>();
            rows.push_back(row->textRank->text() + "|" + row->textName->text() + "|" +
                           row->textScore->text() + "|" +
                           std::to_string(row->ctrPlayerUI->GetComponent<RecordingFigure>()->shown));
        }
        return rows;
    }
    // Has the same form as a string from BestRows, but reads the player's own row, which stands
    // apart from the list and is not cleared with it.
    static std::string MineRow() {
        const PanelArcadeLobby_Rank_ListItem& mine = *Best()->myRankItem;
        return Place(mine) + "|" + mine.textPlayerName->text() + "|" + mine.textPlayerScore->text() + "|" +
               std::to_string(Figure(mine));
    }
    // The server also records the lobby's own requests, so these are filtered by path. They keep
    // their order, so back() is the latest one.
    std::vector<FakeRequest> BestRequests() {
        std::vector<FakeRequest> found;
        for (const FakeRequest& request : driver.server().requests()) {
            if (request.path == kBestPath) {
                found.push_back(request);
            }
        }
        return found;
    }
    // The combined panel shown and the best records opened from it, started.
    void OpenBest() {
        // Nothing in the lobby shows the combined panel by itself, so the test has to switch it on
        // before using it.
        Combined().gameObject().SetActive(true);
        Combined().ClickArcadeBest();
        ASSERT_NE(Best(), nullptr);
        driver.Step();
    }
    // Tells whether the button takes presses, which is separate from being shown: a claimed button
    // can be active and yet not pressable.
    bool Pressable(const platform::Ref<platform::GameObject>& button) {
        return button->GetComponent<platform::Button>()->interactable();
    }

    std::vector<std::pair<std::string, FakeReply>> bestReplies;
};

// Fills the shared state by hand and calls SetData, so that each text can be traced to one value.
// SetData has to be called again after each change, because the panel does not follow the state by
// itself.
TEST_F(ArcadeCombinedPanel, SetDataFillsTheRankingRewardsTicketsAndWeaponAndReportsTheArcadeMission) {
    AddSurvivor(kSeasonWeapon, 10.f, 6);
    OpenLobby();
    PanelArcadeLobby& combined = Combined();
    EXPECT_FALSE(combined.gameObject().activeSelf()) << "nothing shows it";
    EXPECT_EQ(combined.panelPlay.get(), &Play()) << "one ticket clock";

    arcade().countSeason = 9;
    // Makes two days, five hours and 59 seconds; the texts give day 2 and hour 5, and the odd
    // seconds are dropped.
    arcade().seasonLeftTime = 2 * 86400 + 5 * 3600 + 59;
    arcade().rank = 7;
    arcade().score = 123456;
    arcade().nickName = "Me";
    arcade().playerID = 6;
    arcade().stateReceiveSeasonReward = 1;
    arcade().stateReceiveDailyReward = 0;
    arcade().countPlay = 4;
    arcade().countTicket = 5;
    arcade().weaponType = 1;
    world().CountBullet(321);
    world().groupInfo.totalCount_PlayArcadeMode = 1;
    // The play count is already 1 here and the notice is still off, so the notice seen later must
    // come from SetData.
    ASSERT_FALSE(MgrMission::Instance()->listMission[10].bShowNotice);
    combined.SetData();

    const PanelArcadeLobby_Rank& rank = *combined.panelRank;
    EXPECT_EQ(rank.textSeasonRank->parameter("count"), "9");
    EXPECT_EQ(rank.textLeftTime->parameter("day"), "2");
    EXPECT_EQ(rank.textLeftTime->parameter("hour"), "5");
    EXPECT_EQ(Place(*rank.myRankItem), "7");
    EXPECT_EQ(rank.myRankItem->textPlayerName->text(), "Me");
    EXPECT_EQ(rank.myRankItem->textPlayerScore->text(), "123,456");
    EXPECT_EQ(Figure(*rank.myRankItem), 6);
    EXPECT_TRUE(rank.transformContent->children().empty()) << "the list it reads is never filled";

    const PanelArcadeLobby_RewardInfo& reward = *combined.panelReward;
    EXPECT_TRUE(reward.objEnableButton_SeasonReward->activeSelf());
    EXPECT_FALSE(reward.objDisableButton_SeasonReward->activeSelf());
    // Rank 7 falls in the band from 4 to 10, hence 2,000.
    EXPECT_EQ(reward.textCountBullet_Season->text(), "2,000");
    EXPECT_TRUE(reward.objDailyRewardInfo->activeSelf());
    EXPECT_EQ(reward.textCountPlay->text(), "4/10");
    EXPECT_FALSE(reward.objEnableButton_DailyReward->activeSelf());

    EXPECT_EQ(Play().textCountBullet->text(), "321");
    EXPECT_EQ(combined.panelWeapon->textWeapon->term(), "SHOTGUN");
    EXPECT_TRUE(MgrMission::Instance()->listMission[10].bShowNotice);

    // The season reward's other states grey the button; the ready daily reward counts 10 plays.
    arcade().stateReceiveDailyReward = 1;
    // State 1 was the one that lit the button above; each other state must swap it for the
    // disabled one.
    for (const int32_t state : {0, 2, 3}) {
        arcade().stateReceiveSeasonReward = state;
        combined.SetData();
        EXPECT_FALSE(reward.objEnableButton_SeasonReward->activeSelf()) << state;
        EXPECT_TRUE(reward.objDisableButton_SeasonReward->activeSelf()) << state;
    }
    EXPECT_TRUE(reward.objEnableButton_DailyReward->activeSelf());
    EXPECT_FALSE(reward.objDailyRewardInfo->activeSelf());
    // SetData writes to the shared state as well as reading it: the 4 set above has been replaced
    // by 10.
    EXPECT_EQ(arcade().countPlay, 10);
}

// Both rewards are ready when the lobby opens and are claimed from the combined panel. The grants
// change the shared state and the split panels, while the combined panel keeps its old look until
// its next SetData.
TEST_F(ArcadeCombinedPanel, TheClaimsGoSilentlyThroughTheNetworkAndOnlyTheSplitPanelsFollowTheGrant) {
    driver.server().Answer("GET", "/api/arcade/init",
                           FakeReply::Json(200, R"({"status":"ok","season":{"round":7,"second":90061},)"
                                                R"("reward_season":{"status":"ready"},)"
                                                R"("reward_day":{"status":"ready","count":4},"weapon":2})"));
    driver.server().Answer("POST", "/api/arcade/day_reward",
                           FakeReply::Json(200, R"({"status":"ok","item_count":30})"));
    driver.server().Answer("POST", "/api/arcade/season_reward",
                           FakeReply::Json(200, R"({"status":"ok","item_count":2000})"));
    // Starting from zero makes the final count exactly the sum of the two grants.
    world().CountBullet(0);
    OpenLobby();
    PanelArcadeLobby& combined = Combined();
    combined.gameObject().SetActive(true);
    combined.SetData();
    // The sounds so far are counted so that a click sound from either press would show up as a
    // difference.
    const std::size_t soundsBefore = driver.Lines("sound ").size();

    const std::string root = "Canvas_Arcade/PanelArcadeLobby/PanelArcadeLobby_RewardInfo/";
    ASSERT_TRUE(driver.Press(root + "daily/objProcessDailyReward/btnDailyReward"));
    ASSERT_TRUE(driver.Press(root + "season/btnSeasonReward"));
    PanelArcadeLobby_RewardInfo& reward = *combined.panelReward;
    // Each button stops taking presses once its claim is under way, so a second press cannot claim
    // again.
    EXPECT_FALSE(Pressable(reward.objEnableButton_DailyReward));
    EXPECT_FALSE(Pressable(reward.objEnableButton_SeasonReward));
    EXPECT_EQ(driver.Lines("sound ").size(), soundsBefore);
    // State 2 stands for a claimed reward. Both replies must have been handled before the bullets
    // and the panels are compared.
    ASSERT_TRUE(driver.RunUntil(
        [&] { return arcade().stateReceiveDailyReward == 2 && arcade().stateReceiveSeasonReward == 2; },
        600));
    for (const std::string path : {"/api/arcade/day_reward", "/api/arcade/season_reward"}) {
        std::size_t sent = 0;
        for (const FakeRequest& request : driver.server().requests()) {
            // Only claims that carry the account's token are counted, so a claim sent without it
            // would fail the check just as a repeated one would.
            sent += request.path == path && request.BearerToken() == "token" ? 1 : 0;
        }
        EXPECT_EQ(sent, 1u) << path;
    }
    // 30 from the daily reward and 2000 from the season reward.
    EXPECT_EQ(world().CountBullet(), 2030);
    EXPECT_TRUE(Day().objCompleteDailyReward->activeSelf());
    EXPECT_TRUE(SeasonReward().objDisableButton_SeasonReward->activeSelf());
    EXPECT_FALSE(reward.objCompleteDailyReward->activeSelf()) << "the combined panel is not refreshed";
    EXPECT_TRUE(reward.objEnableButton_SeasonReward->activeSelf());

    // The season rewards' explanation opens beside the rewards panel.
    reward.ClickSeasonRewardInfo();
    const platform::GameObject* popup = nullptr;
    for (const platform::GameObject* child : combined.gameObject().children()) {
        // The search matches a part of the name, so the created popup may carry a longer one.
        popup = child->name().find("Popup_help_arcade_reward_season") != std::string::npos ? child : popup;
    }
    ASSERT_NE(popup, nullptr);
    // A zero offset and a scale of one show that the popup sits in its parent's own space instead
    // of keeping values from before it was attached.
    EXPECT_EQ(popup->transform().localPosition().x, 0.f);
    EXPECT_EQ(popup->transform().localScale().x, 1.f);
}

// Survivor 8 is at index 0 and is the current one; survivor 9 is at index 1, the saved index.
// Leaving must therefore end on 9.
TEST_F(ArcadeCombinedPanel, TheWayHomeRestoresTheSavedSurvivorBehindTheLoadingScreen) {
    AddSurvivor(kSeasonWeapon, 10.f, 8);
    AddSurvivor(0, 10.f, 9);
    world().SetPlayerInfo(0);
    prefs().SetInt("indexPlayerSave", 1);
    OpenLobby();
    // Past the fade that took the lobby's own loading screen down.
    RunSeconds(1.f);
    Combined().ClickLobby();
    // Checked before any further frame is run: the survivor is restored by the click itself, not
    // by the scene that loads afterwards.
    EXPECT_EQ(world().currentPlayerInfo->playerID, 9);
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
    // The scene's log line records the state of the loading screen at the moment of the change.
    EXPECT_NE(driver.Lines("scene Lobby Main")[0].find("loading screen on"), std::string::npos);
}

// Follows the panel through its whole life: it opens on the season's weapon, sends one request,
// shows the rows and closes.
TEST_F(ArcadeCombinedPanel, TheBestRecordsOpenOnTheSeasonsWeaponAndCloseBackToTheCombinedPanel) {
    AddSurvivor(kSeasonWeapon, 10.f, 5);
    world().SetPlayerInfo(0);
    // The second and third entries hold odd values on purpose: markup in a name, figures of -1 and
    // 500, and a rank of 99999. The null player leaves the own row to local data.
    bestReplies.emplace_back(
        "2", FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000), Entry(2, "<b>Bo</b>", 1234567, -1),
                                           Entry(99999, "Cy", 7, 500)},
                                          "null")));
    OpenLobby();
    OpenBest();
    PanelArcadeLobby_Best& best = *Best();
    EXPECT_EQ(best.gameObject().transform().localPosition().x, 0.f);
    EXPECT_EQ(best.gameObject().transform().localScale().x, 1.f);
    EXPECT_EQ(best.objPrevPanel.get(), &Combined().gameObject());
    EXPECT_FALSE(Combined().gameObject().activeSelf());
    EXPECT_EQ(best.indexTab, kSeasonWeapon);
    for (int32_t tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(best.objEnableTabs[static_cast<std::size_t>(tab)]->activeSelf(), tab == kSeasonWeapon);
    }
    ASSERT_TRUE(driver.RunUntil([] { return Best()->transformContents->children().size() == 3; }, 600));
    // Figures -1 and 500 both fall back to the random figure, and rank 99999 is shown as a dash. A
    // zero-width space after each "<" keeps the name's tags from being read as markup.
    EXPECT_EQ(BestRows(),
              (std::vector<std::string>{"1|Ann|5,000|3",
                                        "2|<\u200Bb>Bo<\u200B/b>|1,234,567|" + std::to_string(kRandomFigure),
                                        "-|Cy|7|" + std::to_string(kRandomFigure)}));
    // With no player in the reply, the own row shows a dash, a score of 0 and figure 5, that of
    // the current survivor.
    EXPECT_EQ(MineRow(), "-|Camp|0|5");

    const std::vector<FakeRequest> sent = BestRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, std::string("key=") + std::string(campz::fake::kStandInServiceKey) +
                                 "&uuid=" + MgrNetwork::Instance()->UUID +
                                 "&weapon=2&offset=" + ArcadeApi::LocalOffsetText() + "&page=1");
    EXPECT_FALSE(sent[0].headers.Find("Authorization").has_value());

    best.ClickTab(kSeasonWeapon);
    driver.Run(10);
    EXPECT_EQ(BestRequests().size(), 1u) << "the shown tab does nothing";

    // Closing shows the previous panel again, and the step gives the closed one time to leave its
    // parent before Best() looks for it.
    best.ClickClose();
    driver.Step();
    EXPECT_TRUE(Combined().gameObject().activeSelf());
    EXPECT_EQ(Best(), nullptr);
}

// The held reply is complete and valid, so if it were still accepted after the tab change, it
// would bring two "Old" rows and replace the own row with Me2.
TEST_F(ArcadeCombinedPanel, ATabChangeWhileTheEarlierAnswerIsHeldShowsOnlyTheNewTabsRows) {
    bestReplies.emplace_back(
        "2", FakeReply::Hang(200, Ranking({Entry(1, "Old", 10), Entry(2, "Old", 9)}, Entry(4, "Me2", 50))));
    bestReplies.emplace_back("0",
                             FakeReply::Json(200, Ranking({Entry(5, "New", 80)}, Entry(8, "Me0", 60, 2))));
    OpenLobby();
    OpenBest();
    // The first request must have reached the server before the tab changes; otherwise nothing
    // would be left to arrive late.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.server().heldCount() == 1; }, 600));
    Best()->ClickTab(0);
    EXPECT_TRUE(Best()->objEnableTabs[0]->activeSelf());
    EXPECT_FALSE(Best()->objEnableTabs[2]->activeSelf());
    ASSERT_TRUE(driver.RunUntil([] { return Best()->transformContents->children().size() == 1; }, 600));
    // The old reply is let go only after the new row is shown, and the frames that follow give it
    // time to do damage if it could.
    driver.server().ReleaseHeld();
    driver.Run(60);
    EXPECT_EQ(BestRows(), std::vector<std::string>{"5|New|80|3"});
    EXPECT_EQ(MineRow(), "8|Me0|60|2");
}

// The replies are set so that each tab ends differently: weapon 2 is answered, weapon 1 loses its
// connection and weapon 3 breaks off in the middle of the list. The own row from the first must
// outlast the other two.
TEST_F(ArcadeCombinedPanel, AFailedAnswerLeavesTheListEmptyAndTheOwnRowAsItWasAndNoTokenIsNeeded) {
    bestReplies.emplace_back("2",
                             FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000)}, Entry(13, "Me", 70))));
    bestReplies.emplace_back("1", FakeReply::CloseConnection());
    // Without a token the lobby itself would leave: the token goes once the lobby is open.
    OpenLobby();
    driver.account()->bearerToken.clear();
    OpenBest();
    ASSERT_TRUE(driver.RunUntil([] { return Best()->transformContents->children().size() == 1; }, 600));
    EXPECT_EQ(MineRow(), "13|Me|70|3");
    EXPECT_FALSE(BestRequests().back().headers.Find("Authorization").has_value());

    Best()->ClickTab(1);
    driver.Step();
    // The list is emptied by the click, before any reply, so rows of the old weapon are never
    // shown under the new tab.
    EXPECT_TRUE(Best()->transformContents->children().empty());
    ASSERT_TRUE(driver.RunUntil([&] { return BestRequests().size() == 2; }, 600));
    driver.Run(60);
    EXPECT_TRUE(Best()->transformContents->children().empty());
    EXPECT_EQ(MineRow(), "13|Me|70|3");
    EXPECT_EQ(BestRequests().back().QueryValue("weapon"), "1");

    // A reply that cannot be read keeps the rows before the fault and the own row; a type with no tab is
    // not asked for.
    bestReplies.emplace_back(
        "3",
        FakeReply::Json(200, Ranking({Entry(4, "Dee", 40), R"({"rank":5,"score":1.5})"}, Entry(20, "X", 1))));
    // Rank 4 is read and shown, then the score of 1.5 stops the reading because it is not a whole
    // number. Player X comes after that point, so the own row keeps rank 13.
    Best()->ClickTab(3);
    ASSERT_TRUE(driver.RunUntil([] { return Best()->transformContents->children().size() == 1; }, 600));
    driver.Run(30);
    EXPECT_EQ(BestRows(), std::vector<std::string>{"4|Dee|40|3"});
    EXPECT_EQ(MineRow(), "13|Me|70|3");
    const std::size_t sent = BestRequests().size();
    Best()->ClickTab(4);
    Best()->ClickTab(-1);
    driver.Run(10);
    EXPECT_EQ(BestRequests().size(), sent);
    // The refused clicks leave the index alone as well; the tabs run from 0 to 3, so 4 and -1 lie
    // just outside both ends.
    EXPECT_EQ(Best()->indexTab, 3);
}

}  // namespace
