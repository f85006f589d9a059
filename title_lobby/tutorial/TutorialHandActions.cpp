/*
 * Turns a tap on the pointing hand into the press it stands for. Perform looks the type up in a
 * table whose rows hold an optional sound, a function and a flag. The function reaches its screen
 * through singletons and component references and skips the press when one of them is null. Rows
 * with the flag set get the common ending, ClearLobby and then ClearStep; the others do their own
 * ending, in an order that suits them. No state is kept here: the progress lives in MgrTutorial
 * and the blocking in the scene's link.
 */
#include "title_lobby/tutorial/TutorialHandActions.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/LobbyMainScene.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/neighbours/CampManageSurvivor.h"
#include "title_lobby/neighbours/CampMgr_SurvivorUpgrade.h"
#include "title_lobby/neighbours/CtrCampTopbar.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/neighbours/CtrPlayerDetail_LevelUp.h"
#include "title_lobby/neighbours/IPanelMapDetail.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/SelectStage.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"
#include "title_lobby/tutorial/PlayTutorialLink.h"

namespace {

constexpr std::string_view kBattleScene = "Play Search";
// The step at which the survivors' hand leads on to the camp's close hand once the promotion is made.
constexpr int32_t kSurvivorStep = 28;
constexpr int32_t kBookStep = 29;

// Dereferenced without a check, so the tutorial manager must exist before a tap can get here.
MgrTutorial& Tutorial() {
    return *MgrTutorial::Instance();
}

Lobby_ResourceDataLink* Link() {
    return Lobby_ResourceDataLink::Instance();
}

void ClearLobby() {
    if (Lobby_ResourceDataLink* link = Link()) {
        link->ClearAction();
    }
}

template <class Call>
void WithLobby(Call call) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        call(*lobby);
    }
}

// Needs both the lobby and its survival panel, otherwise the call is skipped. It runs before this
// function returns, so callers may capture their locals by reference.
template <class Call>
void WithSurvival(Call call) {
    WithLobby([&](LobbyController& lobby) {
        if (LobbyMain_SurvivalInfo* survival = lobby.lobbySurvivalInfo.get()) {
            call(*survival);
        }
    });
}

// The index counts from 0. A short list or an empty reference skips the press: with three stages,
// Stage(3) fails the test 3 < 3 and clicks nothing.
void Stage(std::size_t index) {
    CtrMapPanel* map = CtrMapPanel::Instance();
    if (map != nullptr && index < map->stages.size()) {
        if (SelectStage* stage = map->stages[index].get()) {
            stage->ClickActionStage();
        }
    }
}

// The building popup of the lobby's survival panel: its upgrade pressed (on the component the popup's
// path leads to), then hidden.
template <class Popup>
void UpgradeBuilding(platform::Ref<platform::GameObject> LobbyMain_SurvivalInfo::*field, bool deep) {
    WithSurvival([&](LobbyMain_SurvivalInfo& survival) {
        platform::GameObject* popup = (survival.*field).get();
        if (popup == nullptr) {
            return;
        }
        platform::GameObject* holder = popup;
        // With deep set, the component sits two levels down: the popup's first child, then that
        // child's first child. A level without children turns holder into null, which ends the
        // loop and skips the press. Without deep the loop body does not run and the popup itself
        // is asked for the component.
        for (int level = 0; deep && level < 2 && holder != nullptr; ++level) {
            holder = holder->children().empty() ? nullptr : holder->children().front();
        }
        if (Popup* upgrade = holder != nullptr ? holder->GetComponent<Popup>() : nullptr) {
            upgrade->ClickUpgrade();
        }
        // Reached even when no upgrade component was found, so the popup does not stay open over
        // the next step.
        popup->SetActive(false);
    });
}

// The member pointer names the link's field, and Screen is deduced from it, so the lambda's
// parameter has to match the field's type.
template <class Screen, class Call>
void OnLinked(platform::Ref<Screen> Lobby_ResourceDataLink::*field, Call call) {
    if (Lobby_ResourceDataLink* link = Link()) {
        if (Screen* screen = (link->*field).get()) {
            call(*screen);
        }
    }
}

void Nothing() {}

void GoToMap() {
    WithLobby([](LobbyController& lobby) { lobby.OpenMap(); });
}

void MapReady() {
    if (CtrMapPanel* map = CtrMapPanel::Instance()) {
        map->ClickMapReady();
    }
}

void PlaySearch() {
    CtrMapPanel* map = CtrMapPanel::Instance();
    if (IPanelMapDetail* detail = map != nullptr ? map->PanelMapDetail_.get() : nullptr) {
        detail->ClickSearch();
    }
}

// The resource check comes before the scene load is asked for. The lobby link's ClearAction is not
// part of this row, which is why its flag is false and ClearStep is called here.
void GoToLobby() {
    World::Instance()->CheckResourceBeforeNextDay();
    GameManager::Instance()->SceneLoad(std::string(LobbyMainScene::kName), true);
    Tutorial().ClearStep();
}

void ReplaySearch() {
    // The time scale is global, so it is put back to 1 before the load; otherwise a slowed or
    // stopped battle would pass its scale on to the new one. No step is cleared, so the replay
    // goes on at the same step.
    platform::Time::timeScale(1.f);
    GameManager::Instance()->SceneLoad(std::string(kBattleScene), true);
    if (PlayTutorialLink* link = PlayTutorialLink::Instance()) {
        link->ClearAction();
    }
}

// The bullet switch, the enemy spawn and the link are checked separately, so a missing timer does
// not hold back the enemies. The step is left as it is.
void ChangeBullet() {
    if (CtrGame* game = CtrGame::Instance()) {
        game->ClickChangeUI();
        if (CountDown* timer = game->timer.get()) {
            timer->ResumeTimer();
        }
    }
    if (MgrEnermy* enemies = MgrEnermy::Instance()) {
        enemies->StartEnermySpawn_Tutorial();
    }
    if (PlayTutorialLink* link = PlayTutorialLink::Instance()) {
        link->ClearAction();
    }
}

void ClickWaterTank() {
    WithSurvival([](LobbyMain_SurvivalInfo& survival) { survival.ClickWaterTank(); });
}

void UpgradeWaterTank() {
    UpgradeBuilding<Popup_Upgarade_WaterTank>(&LobbyMain_SurvivalInfo::objPopupWaterTank, false);
    // The blocking ends before the step is cleared. ClearStep can place the hand for the next step
    // at once, and a ClearAction after it would take that hand down again.
    ClearLobby();
    Tutorial().ClearStep();
}

void ClickFoodInven() {
    WithSurvival([](LobbyMain_SurvivalInfo& survival) { survival.ClickFoodInven(); });
}

// The blockers stay up: the next step's placement follows at once through ClearStep.
void UpgradeFoodInven() {
    UpgradeBuilding<Popup_Upgarade_FoodInven>(&LobbyMain_SurvivalInfo::objPopupFoodInven, false);
    Tutorial().ClearStep();
}

void ClickWall() {
    WithSurvival([](LobbyMain_SurvivalInfo& survival) { survival.ClickWall(); });
}

void UpgradeWall() {
    UpgradeBuilding<Popup_Upgarade_Wall>(&LobbyMain_SurvivalInfo::objPopupWall, true);
    ClearLobby();
    Tutorial().ClearStep();
}

// Before the promotion the survivors open on the upgrade part. Once it is made, the camp's close hand
// follows, whose tap clears the step: otherwise nothing would lead on and the bottom bar stayed locked.
void ClickSurvival() {
    WithLobby([](LobbyController& lobby) { lobby.OpenSurvivor(); });
    // Comes before the branches below for the same reason as in UpgradeWaterTank: they may put up
    // a new hand, which a later clearing would remove.
    ClearLobby();
    MgrTutorial& tutorial = Tutorial();
    // UpgradeUpgrade sets this state to 1, so 0 means that the promotion is still to come. With
    // another value and an index other than 28, the survivors open and no hand follows.
    if (tutorial.stateUpgrade == 0) {
        tutorial.Step_Upgrade_01();
    } else if (tutorial.indexTutorial == kSurvivorStep) {
        if (Lobby_ResourceDataLink* link = Link()) {
            link->Action_Upgrade_Step05();
        }
    }
}

void ClickStore() {
    WithLobby([](LobbyController& lobby) { lobby.OpenStore(); });
}

void ClickArcade() {
    WithLobby([](LobbyController& lobby) { lobby.ClickArcadeMode(); });
}

void SurvivalLevelUp() {
    OnLinked(&Lobby_ResourceDataLink::ctrPlayerLevelUp,
             [](CtrPlayerDetail_LevelUp& levelUp) { levelUp.ClickPlayerLevelUp(); });
    ClearLobby();
    // Set before ClearStepUpgrade, so the level-up already counts as made while that call runs. It
    // is set even when the level-up screen was missing and the press was skipped.
    Tutorial().stateLevelUp = 1;
    Tutorial().ClearStepUpgrade();
}

void SurvivalUpgrade() {
    OnLinked(&Lobby_ResourceDataLink::ctrPlayerUpgrade,
             [](CampManageSurvivor& survivor) { survivor.ClickUpgrade(); });
    ClearLobby();
    Tutorial().ClearStepUpgrade();
}

void SurvivalClose() {
    OnLinked(&Lobby_ResourceDataLink::ctrCampTopbar, [](CtrCampTopbar& topbar) { topbar.ClickBackHome(); });
    ClearLobby();
    Tutorial().ClearStep();
    // Read through Tutorial() again after ClearStep, so it is the index that the clearing leaves.
    // At 29 the next hand is placed from here, after ClearLobby has removed the old one.
    if (Tutorial().indexTutorial == kBookStep) {
        if (Lobby_ResourceDataLink* link = Link()) {
            link->Action_Step30();
        }
    }
}

void UpgradeUpgrade() {
    OnLinked(&Lobby_ResourceDataLink::ctrUpgadeDetail,
             [](CampMgr_SurvivorUpgrade& upgrade) { upgrade.ClickUpgrade(); });
    ClearLobby();
    // The promotion is recorded and saved, but no step is cleared; ClearStepUpgrade follows when
    // UpgradeClose performs the tap that leaves the panel.
    Tutorial().stateUpgrade = 1;
    Tutorial().SaveData_Tutorial();
}

void UpgradeClose() {
    OnLinked(&Lobby_ResourceDataLink::ctrPlayerUpgrade,
             [](CampManageSurvivor& survivor) { survivor.ClickBackSuvivor(); });
    ClearLobby();
    Tutorial().ClearStepUpgrade();
}

void ClickBookList() {
    WithLobby([](LobbyController& lobby) { lobby.OpenBook(); });
}

void ClickDispatch() {
    WithLobby([](LobbyController& lobby) { lobby.OpenDispatch(); });
}

struct Row {
    // Played before the press; empty for none.
    std::string_view sound;
    // Must not be null, since Perform calls it unchecked; a row without a press uses Nothing. A
    // row left out of the array's list would be filled with null without an error, so a new hand
    // type needs its row at the matching place.
    void (*perform)();
    // The lobby link's ClearAction and the step cleared follow.
    bool thenClear;
};

// By type, in the order of TutotialHand_Type.
constexpr std::array<Row, 26> kRows{{
    {"common_btn_in", &GoToMap, true}, {{}, [] { Stage(1); }, true},   {{}, &MapReady, true},
    {{}, &PlaySearch, true},           {{}, &GoToLobby, false},        {{}, &ReplaySearch, false},
    {{}, [] { Stage(2); }, true},      {{}, [] { Stage(3); }, true},   {{}, &ChangeBullet, false},
    {{}, &ClickWaterTank, true},       {{}, &UpgradeWaterTank, false}, {{}, &ClickFoodInven, true},
    {{}, &UpgradeFoodInven, false},    {{}, &ClickWall, true},         {{}, &UpgradeWall, false},
    {{}, &ClickSurvival, false},       {{}, &ClickStore, true},        {{}, &Nothing, true},
    {{}, &ClickArcade, true},          {{}, &SurvivalLevelUp, false},  {{}, &SurvivalUpgrade, false},
    {{}, &SurvivalClose, false},       {{}, &UpgradeUpgrade, false},   {{}, &UpgradeClose, false},
    {{}, &ClickBookList, true},        {{}, &ClickDispatch, true},
}};

}  // namespace

void TutorialHandActions::Perform(TutotialHand_Type type) {
    const auto index = static_cast<std::size_t>(type);
    // The unsigned cast turns a negative value into a huge one, so one test rejects both ends; the
    // 26 rows accept 0 to 25. Index 0 plays its sound, runs GoToMap, then ClearLobby and
    // ClearStep. Index 10 has no sound and runs just UpgradeWaterTank, which does its own
    // clearing.
    if (index >= kRows.size()) {
        return;
    }
    const Row& row = kRows[index];
    if (!row.sound.empty()) {
        SoundManager::Instance()->PlayEffect(row.sound);
    }
    row.perform();
    if (row.thenClear) {
        ClearLobby();
        Tutorial().ClearStep();
    }
}
