#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/text/Json.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "tests/support/MissingContent.h"
#include "tests/world_map/road/NewPlayerRoad.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/menu/PanelLobbyWarring.h"
#include "title_lobby/tutorial/TutotialHand.h"

namespace campz::test {
namespace {

// What the device holds of the save once the store reads it again.
struct DeviceSave {
    std::optional<GameData::WorldData> world;
    std::optional<GameData::TutorialData> tutorial;
};

DeviceSave ReadDeviceSave() {
    UserGameDataStore& store = *UserGameDataStore::Instance();
    store.SetCurrent(std::nullopt);
    EXPECT_TRUE(store.LoadLocal());
    return {UserGameDataStore::StoredSection(&GameData::UserGameData::worldData),
            UserGameDataStore::StoredSection(&GameData::UserGameData::tutorialData)};
}

// With a token, a regular upload is accepted and the server's copy holds the tutorial step and the day.
void ExpectTheServerHolds(NewPlayerRoad& road, int step, int32_t day) {
    ASSERT_TRUE(UserGameDataStore::_IsSaveReady());
    platform::Task<UserGameDataStore::UploadOutcome> upload =
        UserGameDataStore::Instance()->_FlushToServerAsRegular();
    ASSERT_TRUE(road.driver.RunUntil([&upload] { return upload.IsCompleted(); }));
    EXPECT_EQ(upload.Result(), UserGameDataStore::UploadOutcome::Accepted);
    const std::optional<fake::FakeUserDataRoute::Document> kept = road.driver.userData().kept();
    ASSERT_TRUE(kept);
    const std::optional<platform::Json> document = platform::JsonParse(kept->data);
    ASSERT_TRUE(document && document->contains("tutorialData") && document->contains("worldData"));
    EXPECT_EQ((*document)["tutorialData"]["indexTutorial"], step);
    EXPECT_EQ((*document)["worldData"]["listPlayer"].size(), 1u);
    EXPECT_EQ((*document)["worldData"]["countDay"], day);
}

// A fresh device, once offline (the scripted account gives no token) and once signed in against the
// fake server: the title opens the intro, taps carry it to the first weapon, the pick reaches the lobby,
// whose first tutorial step is done and whose hand shows; the device's save holds the one survivor and
// the step the lobby showed. Taps on the hand alone then carry the player to the first search battle,
// each step saved on the device, and with a token the upload gives the server the same. The bot wins the
// battle; the result's boxes and home hand bring the player back to the lobby one night and one step on,
// past the group's first level-up to the day banner, the next step's toast and its hand; the device and,
// with a token, the server hold that step and day.
TEST(NewPlayerRoad, FromAFreshDeviceThroughTheTitleIntroPickAndFirstSortieBackToTheLobby) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "with a token" : "without a token");
        ScreenOptions options;
        options.scriptedAccount = !signedIn;
        NewPlayerRoad road(options);
        road.WalkToTheFirstHand();
        ASSERT_FALSE(HasFatalFailure());

        const int shownStep = MgrTutorial::Instance()->indexTutorial;
        EXPECT_EQ(shownStep, 1);
        EXPECT_EQ(MissingContent(road.driver.log()), std::vector<std::string>());

        World::Instance()->SaveData();
        road.driver.Run(30);
        const DeviceSave saved = ReadDeviceSave();
        ASSERT_TRUE(saved.world && saved.world->listPlayer);
        EXPECT_EQ(saved.world->listPlayer->size(), 1u);
        ASSERT_TRUE(saved.tutorial);
        EXPECT_EQ(saved.tutorial->indexTutorial, shownStep);

        const std::vector<int> handSteps = road.TapTheHandToTheFirstSortie();
        std::string log;
        for (const std::string& line : road.driver.log()) {
            log += line + "\n";
        }
        ASSERT_EQ(SceneName(), BattleScenes::kSearchScene) << log;
        EXPECT_EQ(MissingContent(road.driver.log()), std::vector<std::string>());
        ASSERT_FALSE(handSteps.empty());
        EXPECT_EQ(handSteps.front(), shownStep);
        const int sortieStep = MgrTutorial::Instance()->indexTutorial;
        EXPECT_GT(sortieStep, shownStep);
        EXPECT_EQ(ReadDeviceSave().tutorial->indexTutorial, sortieStep);

        if (signedIn) {
            ExpectTheServerHolds(road, sortieStep, World::Instance()->CountDay());
        } else {
            EXPECT_FALSE(UserGameDataStore::_IsSaveReady());
        }
        ASSERT_FALSE(HasFatalFailure());

        // The bot wins the battle; the result's boxes and its home hand carry the player back to the
        // lobby, one step and one night on: the day banner, the next step's toast and its hand.
        const int32_t day = World::Instance()->CountDay();
        road.WinTheBattle();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(road.driver.Lines("analytics stage_clear").size(), 1u);
        const std::size_t lobbyFrom = road.driver.log().size();
        EXPECT_EQ(road.TapTheResultHandHome(), sortieStep);
        ASSERT_FALSE(HasFatalFailure());
        const int homeStep = MgrTutorial::Instance()->indexTutorial;
        EXPECT_EQ(homeStep, sortieStep + 1);
        EXPECT_EQ(World::Instance()->CountDay(), day + 1) << "the way home ran the night";
        // A new group's first night raises it to level 2: the level-up shows first, and its button hands
        // the lobby on to the day banner and the next step.
        EXPECT_TRUE(road.ReadTheGroupLevelUp());
        EXPECT_EQ(World::Instance()->groupInfo.Level(), 2);
        const LobbyController& lobby = *LobbyController::Instance();
        const PanelLobbyWarring* banner = lobby.panelLobbyWarring->GetComponent<PanelLobbyWarring>();
        ASSERT_TRUE(banner != nullptr && lobby.panelLobbyWarring->activeInHierarchy())
            << "the day banner" << road.Tail(60);
        EXPECT_EQ(banner->textDay->parameter(PanelLobbyWarring::kDayParameter),
                  std::optional<std::string>(std::to_string(day + 1)));
        ASSERT_TRUE(road.driver.RunUntil(HandShown, 600)) << road.Tail();
        EXPECT_EQ(platform::Object::FindFirstObjectByType<TutotialHand>()->type,
                  TutotialHand_Type::Action_GoToMap);
        const std::vector<std::string> lobbyLog(
            road.driver.log().begin() + static_cast<std::ptrdiff_t>(lobbyFrom), road.driver.log().end());
        const std::string toast =
            "toast middle " + platform::Localization::Current().Translate("튜토리얼_STEP 10");
        EXPECT_NE(std::find_if(lobbyLog.begin(), lobbyLog.end(),
                               [&toast](const std::string& line) { return line.ends_with(toast); }),
                  lobbyLog.end())
            << road.Tail();
        EXPECT_EQ(MissingContent(road.driver.log()), std::vector<std::string>());

        const DeviceSave home = ReadDeviceSave();
        ASSERT_TRUE(home.world && home.tutorial);
        EXPECT_EQ(home.tutorial->indexTutorial, homeStep);
        EXPECT_EQ(home.world->countDay, day + 1);
        EXPECT_EQ(home.world->countWater, World::Instance()->CountWater());
        if (signedIn) {
            ExpectTheServerHolds(road, homeStep, day + 1);
        }
    }
}

// The road from one seed, twice on a fresh device without a token: the same log, frame by frame, from
// the title through the bot's battle back to the lobby's next hand, and the same steps the hand showed.
TEST(NewPlayerRoad, ReplaysIdenticallyFromOneSeed) {
    struct Replay {
        std::vector<std::string> log;
        std::vector<int> handSteps;
        std::string save;
    };
    const auto play = [] {
        ScreenOptions options;
        options.seed = 86;
        NewPlayerRoad road(options);
        road.WalkToTheFirstHand();
        Replay replay;
        replay.handSteps = road.TapTheHandToTheFirstSortie();
        EXPECT_EQ(SceneName(), BattleScenes::kSearchScene);
        road.WinTheBattle();
        replay.handSteps.push_back(road.TapTheResultHandHome());
        road.ReadTheGroupLevelUp();
        EXPECT_TRUE(road.driver.RunUntil(HandShown, 600));
        replay.log = road.driver.log();
        const std::optional<GameData::UserGameData> save = DataConverter::CreateUserGameData();
        replay.save = save ? platform::JsonEncodeText(*save) : "";
        return replay;
    };
    const Replay first = play();
    ASSERT_FALSE(HasFailure());
    const Replay second = play();
    EXPECT_EQ(second.handSteps, first.handSteps);
    EXPECT_FALSE(first.save.empty());
    EXPECT_EQ(second.save, first.save);
    ASSERT_EQ(second.log.size(), first.log.size());
    for (std::size_t n = 0; n < first.log.size(); ++n) {
        ASSERT_EQ(second.log[n], first.log[n]) << "line " << n;
    }
}

}  // namespace
}  // namespace campz::test
