#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/loading/GameManager.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Application.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "world_map/arcade/ArcadeLobbyScene.h"
#include "world_map/arcade/ArcadeScroeRankingList.h"
#include "world_map/arcade/ArcadeWorldScoreRankingList.h"
#include "world_map/arcade/CtrArcadeLobby.h"
#include "world_map/arcade/CtrArcadeLobbyUI.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;

constexpr int32_t kRandomFigure = -1000;

// A survivor figure that keeps the last survivor it was asked to show.
class RecordingFigure : public platform::Behaviour, public ICtrPlayerUI {
public:
    void SetPlaySkin(int32_t id) override { shown = id; }
    void SetPlaySkin_Random() override { shown = kRandomFigure; }
    int32_t shown = -2;
};

std::string Entry(int rank, const std::string& name, int score, int character = 3) {
    return R"({"rank":)" + std::to_string(rank) + R"(,"character":)" + std::to_string(character) +
           R"(,"grade":1,"nickname":")" + name + R"(","score":)" + std::to_string(score) + "}";
}

std::string Ranking(const std::vector<std::string>& entries, const std::string& player) {
    std::string total;
    for (const std::string& entry : entries) {
        total += (total.empty() ? "" : ",") + entry;
    }
    return R"({"status":"ok","total":[)" + total + R"(],"player":)" + player + "}";
}

const std::string kInit =
    R"({"status":"ok","season":{"round":7,"second":90061},"reward_season":{"status":"none"},)"
    R"("reward_day":{"status":"ready","count":4},"weapon":2})";

// "Lobby Arcade" from its builder under the screen driver, over a stand-in "Lobby Main" and "Play
// Arcade", a recording figure, and the arcade host's routes answering as each test sets them. The
// account has a token unless a test takes it away.
class ArcadeLobbyFixture : public ::testing::Test {
protected:
    ArcadeLobbyFixture() {
        platform::Engine& engine = driver.engine();
        engine.templates().Register(std::string(ICtrPlayerUI::kTemplate),
                                    [](platform::GameObject& root) { root.AddComponent<RecordingFigure>(); });
        engine.templates().Register(std::string(CtrArcadeLobby::kNetworkWarning),
                                    [](platform::GameObject&) {});
        ArcadeLobbyScene::Register(engine.sceneRegistry(), engine.templates());
        engine.sceneRegistry().Register("Play Arcade", [](platform::Scene&) {});
        SoundManager::Instance()->IsSoundPreloaded(true);
        driver.account()->bearerToken = "token";
        OrvaneLib::Managers::Instance()->_account.Set(*driver.account());
        driver.server().Answer("GET", "/api/arcade/init", FakeReply::Json(200, kInit));
        driver.server().Answer("GET", "/api/arcade/rank",
                               FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000), Entry(2, "Bo", 4000),
                                                             Entry(3, "Cy", 1234567, -1)},
                                                            Entry(12, "Me", 900, 4))));
        world().groupInfo.GroupName("Camp");
        world().arcadeInfo.countSeason = 3;
    }

    World& world() { return *World::Instance(); }
    // The network warning placed under the arcade canvas, or null.
    static const platform::GameObject* Warning() {
        const platform::GameObject* canvas = platform::GameObject::Find("Canvas_Arcade");
        for (const platform::GameObject* child :
             canvas != nullptr ? canvas->children() : std::vector<platform::GameObject*>{}) {
            if (child->name().find("Popup_warning_networking") != std::string::npos) {
                return child;
            }
        }
        return nullptr;
    }
    ArcadeInfo& arcade() { return world().arcadeInfo; }
    void Open() {
        driver.LoadScene(ArcadeLobbyScene::kName);
        driver.Step();
        ASSERT_NE(CtrArcadeLobby::Instance(), nullptr);
    }
    void RunSeconds(float seconds) { driver.Run(static_cast<int>(seconds * 60.f)); }
    std::size_t ArcadeRequests() {
        std::size_t count = 0;
        for (const FakeRequest& request : driver.server().requests()) {
            count += request.path.rfind("/api/arcade/", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    static PanelArcadeLobby_Left_Rank& Season() { return *PanelArcadeLobby_Left_Rank::Instance(); }
    static CtrArcadeLobbyUI& Ui() {
        return *platform::GameObject::Find("Canvas_Arcade")->GetComponent<CtrArcadeLobbyUI>();
    }
    static int32_t Figure(const PanelArcadeLobby_Rank_ListItem& row) {
        return row.ctrPlayerUI->GetComponent<RecordingFigure>()->shown;
    }
    static std::string Place(const PanelArcadeLobby_Rank_ListItem& row) {
        return row.textPlayerRank->gameObject().activeSelf() ? row.textPlayerRank->text() : "";
    }
    static int Medal(const PanelArcadeLobby_Rank_ListItem& row) {
        for (std::size_t i = 0; i < row.objRanks.size(); ++i) {
            if (row.objRanks[i]->activeSelf()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }

    campz::test::ScreenDriver driver;
};

TEST_F(ArcadeLobbyFixture, OfflineTheWarningShowsForTwoSecondsThenTheMainLobbyLoadsAndNothingIsSent) {
    driver.engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    world().bStart = false;
    Open();
    EXPECT_TRUE(world().bStart);
    const platform::GameObject* warning = Warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->transform().localPosition(), platform::Vector3{});
    EXPECT_EQ(warning->transform().localScale(), (platform::Vector3{1.f, 1.f, 1.f}));
    RunSeconds(1.9f);
    EXPECT_FALSE(GameManager::Instance()->bLoading);
    RunSeconds(0.2f);
    EXPECT_TRUE(GameManager::Instance()->bLoading);
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
    EXPECT_NE(driver.Lines("scene Lobby Main")[0].find("loading screen on"), std::string::npos);
    EXPECT_EQ(ArcadeRequests(), 0u);
}

TEST_F(ArcadeLobbyFixture, OnlineTheInitIsAppliedThePanelsRefreshedAndTheSeasonRankingShown) {
    Open();
    PanelArcadeLobby_Left_Rank& season = Season();
    EXPECT_FALSE(season.objRank->activeSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return season.objRank->activeSelf(); }));

    EXPECT_EQ(arcade().countSeason, 7);
    EXPECT_EQ(arcade().seasonLeftTime, 90061);
    EXPECT_EQ(arcade().stateReceiveDailyReward, 1);
    EXPECT_EQ(arcade().countPlay, 4);
    EXPECT_EQ(arcade().weaponType, 2);
    EXPECT_EQ(season.textSeasonRank->parameter("count"), "7");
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
    const std::vector<bool> shown = {true, true, true, false, false};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(season.listRankItem[i]->gameObject().activeSelf(), shown[i]) << i;
    }
    EXPECT_EQ(Medal(*season.listRankItem[2]), 3);
    EXPECT_EQ(season.listRankItem[2]->textPlayerScore->text(), "1,234,567");
    EXPECT_EQ(Figure(*season.listRankItem[2]), kRandomFigure);
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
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
        arcade() = ArcadeInfo{};
        arcade().countSeason = 3;
        const std::size_t scenesBefore = d.Lines("scene Lobby Main").size();
        Open();
        ASSERT_TRUE(d.RunUntil([&] { return Warning() != nullptr; }));
        ASSERT_TRUE(d.RunUntil([&] { return d.Lines("scene Lobby Main").size() > scenesBefore; }, 200));
        EXPECT_EQ(arcade().countSeason, 3);
        EXPECT_EQ(arcade().weaponType, 0);
        EXPECT_EQ(arcade().rank, 99999);
    }
    for (const FakeRequest& request : driver.server().requests()) {
        EXPECT_NE(request.path, "/api/arcade/rank");
    }
}

TEST_F(ArcadeLobbyFixture, ARowShowsMedalsPlacesScoresAndFiguresAndNamesAsPlainText) {
    Open();
    PanelArcadeLobby_Rank_ListItem& row = *Season().myRankItem;
    struct Case {
        int32_t rank;
        int medal;
        const char* place;
    };
    for (const Case& c :
         {Case{1, 1, ""}, Case{2, 2, ""}, Case{3, 3, ""}, Case{4, 0, "4"}, Case{0, 0, ""}, Case{-5, 0, ""},
          Case{99998, 0, "99998"}, Case{99999, 0, "-"}, Case{123456, 0, "-"}}) {
        row.SetItem(c.rank, "Ann", 1000, 5, 0);
        EXPECT_EQ(Medal(row), c.medal) << c.rank;
        EXPECT_EQ(Place(row), c.place) << c.rank;
    }
    EXPECT_EQ(row.textPlayerScore->text(), "1,000");
    EXPECT_EQ(Figure(row), 5);
    row.SetItem(5, "x", 0, -1, 0);
    EXPECT_EQ(Figure(row), kRandomFigure);
    row.SetItem(5, "x", 0, 987654, 0);
    EXPECT_EQ(Figure(row), kRandomFigure);

    row.SetItem(5, "<color=red>Bob</color>", 0, 5, 0);
    EXPECT_EQ(row.textPlayerName->text().find("<color"), std::string::npos);
    EXPECT_EQ(row.textPlayerName->text().find("</color"), std::string::npos);
    EXPECT_NE(row.textPlayerName->text().find("Bob"), std::string::npos);
}

TEST_F(ArcadeLobbyFixture, TheSeasonPanelWithoutAPlayerEntryOrWithAFailedAnswer) {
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
    EXPECT_EQ(Place(*season.myRankItem), "-");
    EXPECT_EQ(season.myRankItem->textPlayerScore->text(), "0");
    EXPECT_EQ(Figure(*season.myRankItem), 6);

    // A failed answer keeps the entries read before and shows the saved values.
    driver.server().Answer("GET", "/api/arcade/rank", FakeReply::Json(500, "{}"));
    arcade().nickName = "Saved";
    season.objRank->SetActive(false);
    season.InitArcadeRank();
    ASSERT_TRUE(driver.RunUntil([&] { return season.objRank->activeSelf(); }));
    ASSERT_EQ(season.listRankInfo.size(), 1u);
    EXPECT_TRUE(season.listRankItem[0]->gameObject().activeSelf());
    EXPECT_EQ(season.myRankItem->textPlayerName->text(), "Saved");

    // Without a token only the spinner ends.
    driver.account()->bearerToken = "";
    season.objRank->SetActive(false);
    season.loading->StartLoadingProgress(10.f);
    season.InitArcadeRank();
    driver.Run(3);
    EXPECT_FALSE(season.objRank->activeSelf());
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
}

TEST_F(ArcadeLobbyFixture, TheWorldListShowsOnlyTheLatestTabsRows) {
    world().currentPlayerInfo->playerID = 6;
    driver.server().On("GET", "/api/arcade/world_rank", [](const FakeRequest& request) {
        if (request.query == "weapon=0") {
            return FakeReply::Hang(200, Ranking({Entry(1, "Zero", 10)}, Entry(1, "Zero", 10)));
        }
        return FakeReply::Json(200, Ranking({Entry(1, "Two", 30), Entry(2, "Two", 20)}, "null"));
    });
    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return Season().objRank->activeSelf(); }));
    Ui().ClickWorldScore();
    ArcadeWorldScoreRankingList& list = *Ui().worldrankingList->GetComponent<ArcadeWorldScoreRankingList>();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.server().heldCount() == 1; }));
    EXPECT_FALSE(list.transformContents->activeSelf());
    EXPECT_TRUE(list._LoadingProgress->gameObject().activeSelf());

    list.SelectGun(2);
    ASSERT_TRUE(driver.RunUntil([&] { return list.transformContents->activeSelf(); }));
    driver.server().ReleaseHeld();
    driver.Run(30);
    const std::vector<platform::GameObject*> rows = list.transformContents->children();
    ASSERT_EQ(rows.size(), 2u);
    for (const platform::GameObject* row : rows) {
        EXPECT_EQ(row->GetComponent<PanelArcadeLobby_Rank_ListItem>()->textPlayerName->text(), "Two");
    }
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

TEST_F(ArcadeLobbyFixture, TheListsOpenInTheListViewAndTheBackKeyReturnsOncePerLock) {
    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return Season().objRank->activeSelf(); }));
    CtrArcadeLobbyUI& ui = Ui();
    ui.ClickAllRanking();
    EXPECT_TRUE(ui.buttonBack->activeSelf());
    EXPECT_FALSE(ui.buttonHome->activeSelf());
    EXPECT_EQ(MgrPopupObject::Instance()->objPopupArcade.get(), &ui.gameObject());
    ArcadeScroeRankingList& list = *ui.rankingList->GetComponent<ArcadeScroeRankingList>();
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
    driver.HoldBack(driver.frame() + 1, 20);
    RunSeconds(0.6f);
    EXPECT_EQ(driver.Lines("sound common_btn_close").size(), closes + 1);
    EXPECT_FALSE(GameManager::Instance()->bLoading);
    EXPECT_TRUE(ui.buttonHome->activeSelf());
    EXPECT_TRUE(ui.leftpanelRect->activeSelf());
    EXPECT_FLOAT_EQ(ui.leftpanelRect->transform().anchoredPosition().x, CtrArcadeLobbyUI::kLeftIn);
    EXPECT_FALSE(ui.rankingList->activeSelf());
    EXPECT_EQ(ui.textTitle->term(), CtrArcadeLobbyUI::kMainTitle);

    // The full list is not built again.
    driver.server().Answer("GET", "/api/arcade/rank", FakeReply::Json(200, Ranking({}, "null")));
    ui.ClickAllRanking();
    driver.Step();
    EXPECT_EQ(list.content->children().size(), 3u);
}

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
    EXPECT_EQ(world().currentPlayerInfo->playerID, 9);
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
    EXPECT_NE(driver.Lines("scene Lobby Main")[0].find("loading screen on"), std::string::npos);
}

TEST_F(ArcadeLobbyFixture, AnUnreadableSeasonRankingLeavesThePanelHiddenUntilTheSpinnerGivesUp) {
    driver.server().Answer(
        "GET", "/api/arcade/rank",
        FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000), R"({"rank":2,"score":1.5})"}, "null")));
    Open();
    PanelArcadeLobby_Left_Rank& season = Season();
    ASSERT_TRUE(driver.RunUntil([&] { return !season.listRankInfo.empty(); }));
    RunSeconds(10.5f);
    EXPECT_FALSE(season.objRank->activeSelf());
    EXPECT_FALSE(season.loading->gameObject().activeSelf());
    EXPECT_EQ(arcade().rank, 99999);
    EXPECT_EQ(arcade().nickName, "None");
    EXPECT_FALSE(driver.Lines(std::string(LoadingProgress::kTimeOutTerm)).empty());
}

}  // namespace
