#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/result/PanelSearchVictory.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattleScenes.h"
#include "camp/CampTemplates.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/animation/AnimationContent.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/SynopsisPages.h"
#include "title_lobby/intro/SynopsisScene.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/LobbyMainScene.h"
#include "title_lobby/lobby/popups/PanelLevelUpGroupAnimation.h"
#include "title_lobby/title/StartScene.h"
#include "title_lobby/tutorial/TutorialSceneLinks.h"
#include "title_lobby/tutorial/TutotialHand.h"
#include "world_map/WorldMapTemplates.h"

namespace campz::test {

inline std::string SceneName() {
    return platform::SceneManager::GetActiveScene().name();
}

inline bool HandShown() {
    const TutotialHand* hand = platform::Object::FindFirstObjectByType<TutotialHand>();
    return hand != nullptr && hand->IsShown();
}

inline constexpr const char* kFirstGun = "Canvas_GunSelect/FirstGunControl/content/Gun_0/btnSelect";
inline constexpr const char* kGunOk = "Canvas_GunSelect/FirstGunControl/PanelFindPlayer/btnOK";

// The real screens of the road from the title to the first sortie under the screen driver: the title, the
// intro with its pages' clips, the first-weapon screen, the camp's and world map's templates and the
// lobby, with the battle's scenes and the tutorial's links wrapped round them.
class NewPlayerRoad {
public:
    explicit NewPlayerRoad(ScreenOptions options) : driver(options) {
        platform::Engine& engine = driver.engine();
        SynopsisPages::RegisterClips(engine.System<platform::AnimationContent>());
        CampTemplates::Register(engine.templates());
        WorldMapTemplates::Register(engine.templates());
        LobbyMainScene::Register(engine.sceneRegistry(), engine.templates());
        BattleScenes::Register(engine);
        ResultScenes::Register(engine);
        TutorialSceneLinks::Register(engine);
    }

    // A person's taps up to the lobby's first hand: through the intro's pages, the first gun and OK.
    void WalkToTheFirstHand() {
        driver.LoadScene(StartScene::kName);
        ASSERT_TRUE(driver.RunUntilScene(SynopsisScene::kName, 20'000));
        while (SceneName() == SynopsisScene::kName) {
            driver.Tap(platform::PointerInput::Current().screenSize() * 0.5f);
            driver.Run(24);
            ASSERT_LT(driver.frame(), 40'000) << "the intro did not end";
        }
        ASSERT_TRUE(driver.RunUntilScene(GunSelectScene::kName));
        ASSERT_TRUE(driver.RunUntil([this] { return driver.Press(kFirstGun); }, 600));
        ASSERT_TRUE(driver.RunUntil([this] { return driver.Press(kGunOk); }, 600));
        ASSERT_TRUE(driver.RunUntilScene(LobbyMainScene::kName));
        ASSERT_TRUE(driver.RunUntil(
            [] {
                const LobbyController* lobby = LobbyController::Instance();
                return lobby != nullptr && lobby->_bInit && HandShown();
            },
            1'200));
    }

    // A player who has been through the tutorial: the step saved past its end and the lobby opened again,
    // so that it offers every button.
    void FinishTutorial() {
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::Instance()->indexTutorialEnd + 1;
        MgrTutorial::Instance()->SaveData_Tutorial();
        ReturnToLobby();
    }
    // "Lobby Main" loaded again, until its entry has run.
    void ReturnToLobby() {
        World::Instance()->LoadScene(std::string(LobbyMainScene::kName), true);
        ASSERT_TRUE(driver.RunUntil([] {
            const LobbyController* lobby = LobbyController::Instance();
            return lobby != nullptr && lobby->_bInit;
        }));
    }
    // The player's press of a lobby bar's button ("menuBottom/btnArcade"), once nothing covers it.
    void PressLobbyButton(const std::string& bar, const std::string& path) {
        const LobbyController* lobby = LobbyController::Instance();
        ASSERT_NE(lobby, nullptr);
        const platform::GameObject* root = bar == "UI_Bottom" ? lobby->UI_Bottom.get() : lobby->UI_Top.get();
        ASSERT_TRUE(root != nullptr && root->parent() != nullptr);
        const std::string full = root->parent()->name() + "/" + bar + "/" + path;
        ASSERT_TRUE(driver.RunUntil([this, &full] { return driver.Press(full); }, 600)) << full << Tail();
    }

    // The log's last lines but the failed presses, for a failure's message.
    std::string Tail(std::size_t count = 40) {
        std::vector<std::string> kept;
        for (const std::string& line : driver.log()) {
            if (!line.ends_with("(no effect)")) {
                kept.push_back(line);
            }
        }
        std::string tail;
        for (std::size_t k = kept.size() > count ? kept.size() - count : 0; k < kept.size(); ++k) {
            tail += "\n" + kept[k];
        }
        return tail;
    }

    // The first sortie by taps on the hand alone: each time it shows, a tap on it, until the search battle
    // loads. The steps' indices the hand showed, in order.
    std::vector<int> TapTheHandToTheFirstSortie() {
        std::vector<int> steps;
        for (int taps = 0; taps < 12 && SceneName() != BattleScenes::kSearchScene; ++taps) {
            if (!driver.RunUntil(HandShown, 600)) {
                break;
            }
            steps.push_back(TapTheHand());
            driver.RunUntil([] { return !HandShown() || SceneName() == BattleScenes::kSearchScene; }, 120);
        }
        driver.RunUntilScene(BattleScenes::kSearchScene, 600);
        return steps;
    }

    // The battle the screens loaded, fought by the bot from its next frame until the result screen loads.
    void WinTheBattle() {
        driver.bot().Play(driver.frame() + 1);
        ASSERT_TRUE(driver.RunUntilScene(ResultScenes::kResultScene, 400 * kSecond)) << Tail();
        ASSERT_TRUE(World::Instance()->bSearchVictory) << Tail();
    }

    // The result's free boxes, a tap on each until its home hand shows, and a tap on the hand, which runs
    // the night and loads "Lobby Main"; back when the lobby's entry has run. The step the hand showed.
    int TapTheResultHandHome() {
        for (int box = 0; !HandShown() && box < PanelSearchVictory::kSearchFreeBoxes; ++box) {
            const std::string path = "ItemBox_" + std::to_string(box) + "/Box";
            EXPECT_TRUE(driver.RunUntil([this, &path] { return PressBelow(path); }, 20 * kSecond))
                << path << Tail();
            driver.Note("press " + path);
            driver.Run(kSecond / 2);
        }
        EXPECT_TRUE(driver.RunUntil(HandShown, 10 * kSecond)) << "no home hand" << Tail();
        const int step = TapTheHand();
        EXPECT_TRUE(driver.RunUntilScene(LobbyMainScene::kName, 20 * kSecond)) << Tail();
        EXPECT_TRUE(driver.RunUntil([] {
            const LobbyController* lobby = LobbyController::Instance();
            return lobby != nullptr && lobby->_bInit;
        })) << Tail();
        return step;
    }

    // When the night raised the group's level, the player reads the level-up and presses its button, which
    // hands the lobby on to the day banner and the tutorial's next step. False when no level-up showed.
    bool ReadTheGroupLevelUp() {
        driver.Run(kSecond);
        auto* levelUp = platform::Object::FindFirstObjectByType<PanelLevelUpGroupAnimation>();
        if (levelUp == nullptr) {
            return false;
        }
        const platform::Ref<platform::Button> done = levelUp->buttonDone;
        EXPECT_TRUE(driver.RunUntil([&done] { return done && done->Press(); }, 600)) << Tail();
        driver.Note("press the group level-up's button");
        driver.Run(30);
        return true;
    }

    // A tap on the shown hand: the step it showed.
    int TapTheHand() {
        const int step = MgrTutorial::Instance()->indexTutorial;
        TutotialHand* hand = platform::Object::FindFirstObjectByType<TutotialHand>();
        platform::Button* button = hand->gameObject().GetComponent<platform::Button>();
        driver.Note("tap the hand at step " + std::to_string(step) +
                    (button != nullptr && button->Press() ? "" : " (no effect)"));
        return step;
    }

    static constexpr int kSecond = 60;

    // A press of the button at the path ("ItemBox_0/Box"), its first name found among the active objects;
    // true when the click took effect.
    static bool PressBelow(const std::string& path) {
        const std::size_t slash = path.find('/');
        platform::GameObject* object = platform::GameObject::Find(path.substr(0, slash));
        if (object != nullptr && slash != std::string::npos) {
            object = object->FindChild(path.substr(slash + 1));
        }
        platform::Button* button = object != nullptr && object->activeInHierarchy()
                                       ? object->GetComponent<platform::Button>()
                                       : nullptr;
        return button != nullptr && button->Press();
    }

    ScreenDriver driver;
};

}  // namespace campz::test
