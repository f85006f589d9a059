/*
 * Builds the arcade lobby over a fake server and lets a test drive it frame by frame. The
 * constructor registers the scenes and templates, hands over the account and sets default answers.
 * A test then replaces the answers or world values it cares about and calls Open, since the lobby
 * starts its work once its scene loads. The helpers read back what the rows, the medals and the
 * server's request log show. World, the panels and the lobby are singletons, so the helpers look
 * them up at the time of the call.
 */
#pragma once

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

namespace campz::test {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;

// Differs from the -1 that ranking entries use for a character and from the recorder's initial -2,
// so "random was asked for" cannot be mistaken for either.
constexpr int32_t kRandomFigure = -1000;

// A survivor figure that keeps the last survivor it was asked to show.
class RecordingFigure : public platform::Behaviour, public ICtrPlayerUI {
public:
    void SetPlaySkin(int32_t id) override { shown = id; }
    void SetPlaySkin_Random() override { shown = kRandomFigure; }
    // Stays at -2 until one of the setters runs, which tells a figure that was never set from one
    // set to a survivor.
    int32_t shown = -2;
};

// The name goes in without JSON escaping, so a quote or backslash in it would break the whole
// body.
inline std::string Entry(int rank, const std::string& name, int score, int character = 3) {
    return R"({"rank":)" + std::to_string(rank) + R"(,"character":)" + std::to_string(character) +
           R"(,"grade":1,"nickname":")" + name + R"(","score":)" + std::to_string(score) + "}";
}

// The player is raw JSON, either an Entry or the word null. A comma is put before an entry once
// something precedes it, so an empty list gives "total":[].
inline std::string Ranking(const std::vector<std::string>& entries, const std::string& player) {
    std::string total;
    for (const std::string& entry : entries) {
        total += (total.empty() ? "" : ",") + entry;
    }
    return R"({"status":"ok","total":[)" + total + R"(],"player":)" + player + "}";
}

// 90061 seconds are 86400 + 3600 + 61, which the season panel shows as 1 day and 1 hour.
inline const std::string kInit =
    R"({"status":"ok","season":{"round":7,"second":90061},"reward_season":{"status":"none"},)"
    R"("reward_day":{"status":"ready","count":4},"weapon":2})";

// "Lobby Arcade" from its builder under the screen driver, over a stand-in "Lobby Main" and "Play
// Arcade", a recording figure, and the arcade host's routes answering as each test sets them. The
// account has a token unless a test takes it away.
class ArcadeLobbyFixture : public ::testing::Test {
protected:
    ArcadeLobbyFixture() {
        platform::Engine& engine = driver.engine();
        // Rows of the built scene carry the recorder because it is registered under the figure's
        // template name; Figure depends on that.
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
        // The player's place 12 lies outside the three listed entries, so the own row cannot be
        // confused with a listed one. The third entry's character of -1 asks for a random figure.
        driver.server().Answer("GET", "/api/arcade/rank",
                               FakeReply::Json(200, Ranking({Entry(1, "Ann", 5000), Entry(2, "Bo", 4000),
                                                             Entry(3, "Cy", 1234567, -1)},
                                                            Entry(12, "Me", 900, 4))));
        world().groupInfo.GroupName("Camp");
        // Unlike the round 7 in kInit, so a test can tell a saved season from an applied one.
        world().arcadeInfo.countSeason = 3;
    }

    World& world() { return *World::Instance(); }
    // The network warning placed under the arcade canvas, or null.
    static const platform::GameObject* Warning() {
        // Looks at the canvas's direct children and matches part of the name. Without a canvas the
        // loop runs over an empty vector and the result is null.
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
    // The assertion leaves Open but not the test that called it, so a failed load is reported here
    // and the test still goes on.
    void Open() {
        driver.LoadScene(ArcadeLobbyScene::kName);
        driver.Step();
        ASSERT_NE(CtrArcadeLobby::Instance(), nullptr);
    }
    // Counts 60 frames to the second and drops a fraction: 10.5 seconds are 630 frames.
    void RunSeconds(float seconds) { driver.Run(static_cast<int>(seconds * 60.f)); }
    std::size_t ArcadeRequests() {
        std::size_t count = 0;
        for (const FakeRequest& request : driver.server().requests()) {
            // rfind from position 0 can match at the start alone, so this is a prefix test.
            count += request.path.rfind("/api/arcade/", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Dereferences the instance unchecked; call it after Open.
    static PanelArcadeLobby_Left_Rank& Season() { return *PanelArcadeLobby_Left_Rank::Instance(); }
    static CtrArcadeLobbyUI& Ui() {
        return *platform::GameObject::Find("Canvas_Arcade")->GetComponent<CtrArcadeLobbyUI>();
    }
    static int32_t Figure(const PanelArcadeLobby_Rank_ListItem& row) {
        return row.ctrPlayerUI->GetComponent<RecordingFigure>()->shown;
    }
    // An empty result means the place text is hidden, whatever text it still holds.
    static std::string Place(const PanelArcadeLobby_Rank_ListItem& row) {
        return row.textPlayerRank->gameObject().activeSelf() ? row.textPlayerRank->text() : "";
    }
    // Gives the position of the first active medal counted from 1, or 0 when none is shown: off,
    // off, on gives 3.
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

}  // namespace campz::test
