/*
 * Plays the arcade lobby from its opening through its rankings and back to the main lobby. The
 * init reply fills the arcade record and refreshes the panels, then the season ranking is asked
 * for and fills the rows; a failure on the way to the init sends the player back instead. Replies
 * take effect in later frames, so tests wait with RunUntil for a visible change before they read
 * the record or the rows. Logs and request lists grow through a test, which is why several checks
 * compare against a count taken beforehand.
 */
#include "tests/world_map/arcade/ArcadeLobbyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/loading/GameManager.h"
#include "game_state/world/World.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace campz::test;
using campz::fake::FakeReply;

// The two runs bracket the two-second mark: after 1.9 seconds the loading flag must still be down,
// and 0.2 seconds later it must be up.
TEST_F(ArcadeLobbyFixture, OfflineTheWarningShowsForTwoSecondsThenTheMainLobbyLoadsAndNothingIsSent) {
    driver.engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    // Cleared first, so that finding it true afterwards proves that opening the lobby set it.
    world().bStart = false;
    Open();
    EXPECT_TRUE(world().bStart);
    const platform::GameObject* warning = Warning();
    ASSERT_NE(warning, nullptr);
    // The warning has to sit at the canvas's origin at full size, whatever its template was built
    // with.
    EXPECT_EQ(warning->transform().localPosition(), platform::Vector3{});
    EXPECT_EQ(warning->transform().localScale(), (platform::Vector3{1.f, 1.f, 1.f}));
    RunSeconds(1.9f);
    EXPECT_FALSE(GameManager::Instance()->bLoading);
    RunSeconds(0.2f);
    EXPECT_TRUE(GameManager::Instance()->bLoading);
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
    EXPECT_NE(driver.Lines("scene Lobby Main")[0].find("loading screen on"), std::string::npos);
    // Covers the init request as well as the rankings, since the count takes in everything under
    // the arcade path.
    EXPECT_EQ(ArcadeRequests(), 0u);
}

// The ranking panel becoming active marks the end of the whole chain, so one wait is enough for
// the init and the ranking.
TEST_F(ArcadeLobbyFixture, OnlineTheInitIsAppliedThePanelsRefreshedAndTheSeasonRankingShown) {
    Open();
    PanelArcadeLobby_Left_Rank& season = Season();
    // Still hidden after the single frame that Open runs, so the wait below sees a real change.
    EXPECT_FALSE(season.objRank->activeSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return season.objRank->activeSelf(); }));

    // The reply's round 7 has replaced the 3 saved by the fixture.
    EXPECT_EQ(arcade().countSeason, 7);
    EXPECT_EQ(arcade().seasonLeftTime, 90061);
    // The word "ready" in the reply becomes state 1.
    EXPECT_EQ(arcade().stateReceiveDailyReward, 1);
    // The ready daily reward shows the day's plays as complete.
    EXPECT_EQ(arcade().countPlay, 7);
    EXPECT_EQ(arcade().weaponType, 2);
    EXPECT_EQ(season.textSeasonRank->parameter("count"), "7");
    // 90061 seconds hold one full day of 86400, and the remaining 3661 hold one full hour.
    EXPECT_EQ(season.textLeftTime->parameter("day"), "1");
    EXPECT_EQ(season.textLeftTime->parameter("hour"), "1");
    const PanelArcadeLobby_WeaponInfo& weapon = *CtrArcadeLobby::Instance()->weaponInfo;
    EXPECT_EQ(weapon.textWeapon->term(), "RIFLE");
    EXPECT_EQ(weapon.imgWeapon->sprite(), "Arcade_Weapon_Rifle");
    EXPECT_FALSE(driver.Lines("loading screen off").empty());

    // The player's own entry goes into the record and its row; three entries fill three of five rows.
    EXPECT_EQ(arcade().rank, 12);
    EXPECT_EQ(arcade().score, 900);
    EXPECT_EQ(arcade().nickName, "Me");
    EXPECT_EQ(arcade().playerID, 4);
    EXPECT_EQ(Place(*season.myRankItem), "12");
    EXPECT_EQ(Figure(*season.myRankItem), 4);
    ASSERT_EQ(season.listRankInfo.size(), 3u);
    // The panel has five fixed rows; those past the last entry are hidden rather than removed.
    const std::vector<bool> shown = {true, true, true, false, false};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(season.listRankItem[i]->gameObject().activeSelf(), shown[i]) << i;
    }
    // The third entry has rank 3, a score that needs digit grouping and character -1, so one row
    // shows the medal, the commas and the random figure.
    EXPECT_EQ(Medal(*season.listRankItem[2]), 3);
    EXPECT_EQ(season.listRankItem[2]->textPlayerScore->text(), "1,234,567");
    EXPECT_EQ(Figure(*season.listRankItem[2]), kRandomFigure);
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
    // One init and one ranking request; refreshing the panels must not send more.
    EXPECT_EQ(ArcadeRequests(), 2u);
}

// Each way the season's state cannot be had: the lobby leaves for the main lobby as when offline, the
// record keeps its saved values and no ranking is asked for.
TEST_F(ArcadeLobbyFixture, AFailedInitShowsTheWarningAndGoesBackWithTheSavedValues) {
    struct Case {
        const char* name;
        bool token;
        FakeReply reply;
    };
    // Each case fails in a different place. The first has a good reply, so the lack of a token is
    // the one thing that can stop it. In the last, the round is a text and comes first, so nothing
    // has been applied when the reading stops.
    const Case cases[] = {
        {"no token", false, FakeReply::Json(200, kInit)},
        {"error status", true, FakeReply::Json(500, "{}")},
        {"not JSON", true, FakeReply::Garbage()},
        {"lost connection", true, FakeReply::CloseConnection()},
        {"wrong kind first", true, FakeReply::Json(200, R"({"season":{"round":"7"}})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        campz::test::ScreenDriver& d = driver;
        d.account()->bearerToken = c.token ? "token" : "";
        d.server().Answer("GET", "/api/arcade/init", c.reply);
        // The fixture lives through all cases, so the record is reset to keep values of an earlier
        // case from passing as kept ones.
        arcade() = ArcadeInfo{};
        arcade().countSeason = 3;
        // The log still holds the scene loads of earlier cases; the wait below needs one more than
        // this.
        const std::size_t scenesBefore = d.Lines("scene Lobby Main").size();
        Open();
        // The warning has to be caught before the main lobby loads, since it belongs to the arcade
        // canvas.
        ASSERT_TRUE(d.RunUntil([&] { return Warning() != nullptr; }));
        ASSERT_TRUE(d.RunUntil([&] { return d.Lines("scene Lobby Main").size() > scenesBefore; }, 200));
        EXPECT_EQ(arcade().countSeason, 3);
        EXPECT_EQ(arcade().weaponType, 0);
        // 99999 is the record's initial rank and stands for "not ranked".
        EXPECT_EQ(arcade().rank, 99999);
    }
    // Goes through the requests of all the cases at once, after the last of them has left the
    // lobby.
    for (const FakeRequest& request : driver.server().requests()) {
        EXPECT_NE(request.path, "/api/arcade/rank");
    }
}

// Sets one row directly, without a ranking reply, so limits can be tried that a server would
// rarely send.
TEST_F(ArcadeLobbyFixture, ARowShowsMedalsPlacesScoresAndFiguresAndNamesAsPlainText) {
    Open();
    PanelArcadeLobby_Rank_ListItem& row = *Season().myRankItem;
    struct Case {
        int32_t rank;
        int medal;
        const char* place;
    };
    // Ranks 1 to 3 show a medal and no number, 4 to 99998 show the number, and 99999 or more shows
    // a dash. Zero and negative ranks show neither. The same row is used throughout, so rank 4
    // after rank 3 also proves that the old medal is put away.
    for (const Case& c :
         {Case{1, 1, ""}, Case{2, 2, ""}, Case{3, 3, ""}, Case{4, 0, "4"}, Case{0, 0, ""}, Case{-5, 0, ""},
          Case{99998, 0, "99998"}, Case{99999, 0, "-"}, Case{123456, 0, "-"}}) {
        row.SetItem(c.rank, "Ann", 1000, 5, 0);
        EXPECT_EQ(Medal(row), c.medal) << c.rank;
        EXPECT_EQ(Place(row), c.place) << c.rank;
    }
    EXPECT_EQ(row.textPlayerScore->text(), "1,000");
    EXPECT_EQ(Figure(row), 5);
    // An id of -1 and one that belongs to no survivor both fall back to the random figure.
    row.SetItem(5, "x", 0, -1, 0);
    EXPECT_EQ(Figure(row), kRandomFigure);
    row.SetItem(5, "x", 0, 987654, 0);
    EXPECT_EQ(Figure(row), kRandomFigure);

    // A nickname comes from other players, so its markup must not reach the text component as
    // tags, while the readable part has to survive.
    row.SetItem(5, "<color=red>Bob</color>", 0, 5, 0);
    EXPECT_EQ(row.textPlayerName->text().find("<color"), std::string::npos);
    EXPECT_EQ(row.textPlayerName->text().find("</color"), std::string::npos);
    EXPECT_NE(row.textPlayerName->text().find("Bob"), std::string::npos);
}

// Three stages share one open lobby: an answer without a player entry, a failed answer, and no
// token. Each relies on what the stage before left in the panel and the record.
TEST_F(ArcadeLobbyFixture, TheSeasonPanelWithoutAPlayerEntryOrWithAFailedAnswer) {
    // These values are expected to fill the own row when the reply has no entry for the player;
    // the name then comes from the group, "Camp".
    world().currentPlayerInfo->playerID = 6;
    world().currentPlayerInfo->playerGrade = 2;
    driver.server().Answer("GET", "/api/arcade/rank",
                           FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000)}, "null")));
    Open();
    PanelArcadeLobby_Left_Rank& season = Season();
    ASSERT_TRUE(driver.RunUntil([&] { return season.objRank->activeSelf(); }));
    EXPECT_EQ(arcade().rank, 99999);
    EXPECT_EQ(arcade().score, 0);
    EXPECT_EQ(arcade().playerID, 6);
    EXPECT_EQ(arcade().playerGrade, 2);
    EXPECT_EQ(arcade().nickName, "Camp");
    // The unranked 99999 is shown as a dash.
    EXPECT_EQ(Place(*season.myRankItem), "-");
    EXPECT_EQ(season.myRankItem->textPlayerScore->text(), "0");
    EXPECT_EQ(Figure(*season.myRankItem), 6);

    // A failed answer keeps the entries read before and shows the saved values.
    driver.server().Answer("GET", "/api/arcade/rank", FakeReply::Json(500, "{}"));
    arcade().nickName = "Saved";
    // The panel is already active from the first answer; unless it is hidden here, the wait would
    // end at once and prove nothing.
    season.objRank->SetActive(false);
    season.InitArcadeRank();
    ASSERT_TRUE(driver.RunUntil([&] { return season.objRank->activeSelf(); }));
    // Ann's entry from the first answer is still there, as the failed one neither clears nor
    // replaces the list.
    ASSERT_EQ(season.listRankInfo.size(), 1u);
    EXPECT_TRUE(season.listRankItem[0]->gameObject().activeSelf());
    EXPECT_EQ(season.myRankItem->textPlayerName->text(), "Saved");

    // Without a token only the spinner ends.
    driver.account()->bearerToken = "";
    season.objRank->SetActive(false);
    // Starts the spinner by hand with ten seconds to go. Three frames are far too few for it to
    // time out, so its end must come from InitArcadeRank.
    season.loading->StartLoadingProgress(10.f);
    season.InitArcadeRank();
    driver.Run(3);
    EXPECT_FALSE(season.objRank->activeSelf());
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
}

// Makes the first tab's reply arrive after the second tab's, the order in which a late answer
// could mix its rows into the wrong list.
TEST_F(ArcadeLobbyFixture, TheWorldListShowsOnlyTheLatestTabsRows) {
    world().currentPlayerInfo->playerID = 6;
    driver.server().On("GET", "/api/arcade/world_rank", [](const FakeRequest& request) {
        // The reply for weapon 0 is held by the server until ReleaseHeld; other weapons are
        // answered at once.
        if (request.query == "weapon=0") {
            return FakeReply::Hang(200, Ranking({Entry(1, "Zero", 10)}, Entry(1, "Zero", 10)));
        }
        return FakeReply::Json(200, Ranking({Entry(1, "Two", 30), Entry(2, "Two", 20)}, "null"));
    });
    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return Season().objRank->activeSelf(); }));
    Ui().ClickWorldScore();
    ArcadeWorldScoreRankingList& list = *Ui().worldrankingList->GetComponent<ArcadeWorldScoreRankingList>();
    // Waits until the first request is held at the server, so the tab changes while its reply is
    // truly outstanding.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.server().heldCount() == 1; }));
    EXPECT_FALSE(list.transformContents->activeSelf());
    EXPECT_TRUE(list._LoadingProgress->gameObject().activeSelf());

    list.SelectGun(2);
    ASSERT_TRUE(driver.RunUntil([&] { return list.transformContents->activeSelf(); }));
    // Let go after the second tab's rows are up; the 30 frames give the late reply time to do harm
    // if it were accepted.
    driver.server().ReleaseHeld();
    driver.Run(30);
    const std::vector<platform::GameObject*> rows = list.transformContents->children();
    // A late "Zero" row would change either this count or one of the names below.
    ASSERT_EQ(rows.size(), 2u);
    for (const platform::GameObject* row : rows) {
        EXPECT_EQ(row->GetComponent<PanelArcadeLobby_Rank_ListItem>()->textPlayerName->text(), "Two");
    }
    // The held reply carries an entry for the player and the shown one does not, so a dash here
    // proves that the late player entry was dropped too.
    EXPECT_EQ(Place(*list.myRankItem), "-");
    EXPECT_EQ(list.myRankItem->textPlayerName->text(), "Camp");
    EXPECT_EQ(list.myRankItem->textPlayerScore->text(), "0");
    EXPECT_EQ(Figure(*list.myRankItem), 6);
    EXPECT_TRUE(list.gunActive[2]->gameObject().activeSelf());
    EXPECT_FALSE(list.gunActive[0]->gameObject().activeSelf());

    // The shown tab plays nothing and sends nothing.
    const std::size_t requests = driver.server().requestCount();
    const std::size_t tabSounds = driver.Lines("sound common_btn_tab").size();
    list.SelectGun(2);
    driver.Run(10);
    EXPECT_EQ(driver.server().requestCount(), requests);
    EXPECT_EQ(driver.Lines("sound common_btn_tab").size(), tabSounds);
}

// Goes into the full list, back with the key, and in again, checking which view, title and buttons
// are shown at each stop.
TEST_F(ArcadeLobbyFixture, TheListsOpenInTheListViewAndTheBackKeyReturnsOncePerLock) {
    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return Season().objRank->activeSelf(); }));
    CtrArcadeLobbyUI& ui = Ui();
    ui.ClickAllRanking();
    EXPECT_TRUE(ui.buttonBack->activeSelf());
    EXPECT_FALSE(ui.buttonHome->activeSelf());
    // Registers the lobby UI as the back key's target while the list is open.
    EXPECT_EQ(MgrPopupObject::Instance()->objPopupArcade.get(), &ui.gameObject());
    ArcadeScroeRankingList& list = *ui.rankingList->GetComponent<ArcadeScroeRankingList>();
    // The content waits for the panels to leave, and 0.6 seconds are enough for that.
    EXPECT_FALSE(list.content->activeSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(ui.leftpanelRect->activeSelf());
    EXPECT_FALSE(ui.rightpanelRect->activeSelf());
    EXPECT_EQ(ui.textTitle->term(), CtrArcadeLobbyUI::kSeasonTitle);
    EXPECT_TRUE(list.content->activeSelf());
    EXPECT_EQ(list.content->children().size(), 3u);
    EXPECT_EQ(Place(*list.myRankItem), "12");

    // One press spent by the lobby UI, the scene's back handler only forgetting the list.
    const std::size_t closes = driver.Lines("sound common_btn_close").size();
    // The key is held from the next frame on instead of tapped. One more close sound means that
    // the hold counted as a single press.
    driver.HoldBack(driver.frame() + 1, 20);
    RunSeconds(0.6f);
    EXPECT_EQ(driver.Lines("sound common_btn_close").size(), closes + 1);
    // Had the same press also reached the scene's way out, the main lobby would be loading now.
    EXPECT_FALSE(GameManager::Instance()->bLoading);
    EXPECT_TRUE(ui.buttonHome->activeSelf());
    EXPECT_TRUE(ui.leftpanelRect->activeSelf());
    EXPECT_FLOAT_EQ(ui.leftpanelRect->transform().anchoredPosition().x, CtrArcadeLobbyUI::kLeftIn);
    EXPECT_FALSE(ui.rankingList->activeSelf());
    EXPECT_EQ(ui.textTitle->term(), CtrArcadeLobbyUI::kMainTitle);

    // The full list is not built again.
    driver.server().Answer("GET", "/api/arcade/rank", FakeReply::Json(200, Ranking({}, "null")));
    ui.ClickAllRanking();
    // The new answer has no entries, so a rebuild from it would have left the list without its
    // three rows.
    driver.Step();
    EXPECT_EQ(list.content->children().size(), 3u);
}

// The saved index points at a different survivor than the current one: index 0 is 8 and index 1 is
// 9, so 9 can come only from the preference.
TEST_F(ArcadeLobbyFixture, HomeRestoresTheSavedSurvivorAndLoadsTheMainLobby) {
    for (int32_t id : {8, 9}) {
        auto survivor = std::make_shared<PlayerInfo>();
        survivor->playerID = id;
        world().listPlayer.push_back(survivor);
    }
    world().SetPlayerInfo(0);
    driver.engine().preferences().SetInt("indexPlayerSave", 1);
    Open();
    Ui().ClickHome();
    // Read without running a frame, so the survivor must be restored within ClickHome itself,
    // ahead of the scene change.
    EXPECT_EQ(world().currentPlayerInfo->playerID, 9);
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
    EXPECT_NE(driver.Lines("scene Lobby Main")[0].find("loading screen on"), std::string::npos);
}

// The second entry cannot be read, which stops the reading after Ann was delivered and before the
// player's part. Showing the panel hangs on that last part, so the spinner is left to run out.
TEST_F(ArcadeLobbyFixture, AnUnreadableSeasonRankingLeavesThePanelHiddenUntilTheSpinnerGivesUp) {
    driver.server().Answer(
        "GET", "/api/arcade/rank",
        FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000), R"({"rank":2,"score":1.5})"}, "null")));
    Open();
    PanelArcadeLobby_Left_Rank& season = Season();
    // Ann's arrival marks that the reply has been read, and the time for the spinner counts from
    // there.
    ASSERT_TRUE(driver.RunUntil([&] { return !season.listRankInfo.empty(); }));
    RunSeconds(10.5f);
    EXPECT_FALSE(season.objRank->activeSelf());
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
    // The record keeps its initial rank and name because no player entry, not even an empty one,
    // was delivered.
    EXPECT_EQ(arcade().rank, 99999);
    EXPECT_EQ(arcade().nickName, "None");
    EXPECT_FALSE(driver.Lines(std::string(LoadingProgress::kTimeOutTerm)).empty());
}

}  // namespace
