/*
 * Runs a battle scene from its start check to its ending. Start validates the context before it
 * sets up music, analytics and the arcade guide. Victory, death, time-out and leaving share one
 * state field, which they test on entry; results go into World, and a fade whose completion loads
 * the next scene closes the battle. Pausing sets the time scale to zero, which also holds waits
 * and fades on game time, so steps that must go on regardless ask for real time.
 */
#include "battle/game/CtrGame.h"

#include <algorithm>
#include <utility>

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/PanelPause.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/SurvivorStats.h"
#include "battle/tutorial/Play_ResourceDataLink.h"
#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "framework/interfaces/ILeaderboardManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "tables/map.h"

namespace {

constexpr const char* kResultScene = "Result Search";
constexpr const char* kLobbyScene = "Lobby Main";
constexpr const char* kArcadeLobbyScene = "Lobby Arcade";
constexpr float kDebounceSeconds = 0.5f;
constexpr float kClearFirstWait = 1.f;
constexpr float kSearchBannerSeconds = 2.f;
constexpr float kStageBannerSeconds = 3.f;
constexpr float kResultFadeSeconds = 0.5f;
constexpr float kArcadeFadeSeconds = 0.2f;
constexpr float kLeaveFadeSeconds = 1.f;
constexpr int32_t kArcadeKillCap = 100;
// The battle context's bounds.
constexpr int32_t kLastDifficulty = 2;
constexpr int32_t kLastStage = 9;

const char* ModeName(BattleMode_Type mode) {
    switch (mode) {
        case BattleMode_Type::ArcadeMode:
            return "ArcadeMode";
        case BattleMode_Type::SearchMode:
            return "SearchMode";
        case BattleMode_Type::StageMode:
            return "StageMode";
    }
    // A value outside the three modes is reported as a search battle.
    return "SearchMode";
}

void PlayEffect(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(name);
    }
}

// The early days of the tutorial, in a scene that carries its anchors: a death or time-out is the
// tutorial's to handle.
Play_ResourceDataLink* TutorialLinkOfEarlyDays(const World& world) {
    const MgrTutorial* tutorial = MgrTutorial::Instance();
    const bool reborn = tutorial != nullptr && tutorial->stateReborn != 0;
    // The day limit is inclusive: day 7 still gets the link, day 8 does not. A missing tutorial
    // object counts as not reborn.
    if (world.CountDay() > CtrGame::kReplayLastDay || reborn) {
        return nullptr;
    }
    return Play_ResourceDataLink::Instance();
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

}  // namespace

// ---- start-up -------------------------------------------------------------------------------------------

void CtrGame::Awake() {
    instance_ = this;
}

std::vector<OrvaneLib::AnalyticsLogParam> CtrGame::StartEventParams() {
    const World& world = *World::Instance();
    const PlayerInfo* survivor = world.currentPlayerInfo.get();
    return {
        {"mode", ModeName(world.battleType)},
        {"map_id", std::to_string(world.mapID)},
        {"player_id", survivor != nullptr ? std::to_string(survivor->uniqueID) : "0"},
        {"weapon_type", survivor != nullptr ? std::to_string(survivor->playerWeaponType) : "0"},
    };
}

// An empty string means the battle can run; otherwise it is the first fault met, ready for the
// log. The null test on the survivor must stay ahead of SurvivorStats::Fault, which takes a
// reference.
std::string CtrGame::CheckBattleContext() {
    const World& world = *World::Instance();
    const PlayerInfo* survivor = world.currentPlayerInfo.get();
    if (survivor == nullptr) {
        return "no survivor is fielded";
    }
    if (std::string fault = SurvivorStats::Fault(*survivor); !fault.empty()) {
        return fault;
    }
    const mapRow* map = MgrData::GetMapData(world.mapID);
    if (map == nullptr || map->_field_width < 1) {
        return "map " + std::to_string(world.mapID) + " has no playable map row";
    }
    // Search and arcade battles are done here, so stage values left in MgrData cannot block them.
    if (world.battleType != BattleMode_Type::StageMode) {
        return {};
    }
    const MgrData& data = *MgrData::Instance();
    // Difficulty and stage count from 0 with inclusive upper bounds, the map number from 1. Stage
    // 9 of difficulty 2 on map number 1 passes; stage 10 is refused.
    if (data.stageMode_Level < 0 || data.stageMode_Level > kLastDifficulty ||
        data.stageMode_StageNumber < 0 || data.stageMode_StageNumber > kLastStage ||
        data.stageMode_MapNumber < 1) {
        return "stage " + std::to_string(data.stageMode_StageNumber) + " of difficulty " +
               std::to_string(data.stageMode_Level) + " on map number " +
               std::to_string(data.stageMode_MapNumber) + " is out of range";
    }
    // The record must belong to the map being played; one kept from another stage is refused like
    // a missing one.
    if (data.mapInfo == nullptr || data.mapInfo->mapID != world.mapID) {
        return "no stage record for map " + std::to_string(world.mapID);
    }
    return {};
}

void CtrGame::Start() {
    World& world = *World::Instance();
    if (MgrSkill* skills = MgrSkill::Instance()) {
        // A skill window cut short with its scene may leave its flag raised, so all flags are
        // lowered first, even if the context is then rejected.
        for (auto& [id, skill] : skills->skillDatas) {
            skill.bApply = false;
        }
    }
    const bool arcade = world.battleType == BattleMode_Type::ArcadeMode;
    if (const std::string fault = CheckBattleContext(); !fault.empty()) {
        platform::Log::Error("[CtrGame] The battle cannot start: " + fault);
        bContextRejected = true;
        // Marked as leaving while the scene waits to be replaced, so the victory, death, time-out
        // and lobby paths return at once and a battle that never began books no result.
        ending_ = Ending::Leaving;
        world.LoadScene(arcade ? kArcadeLobbyScene : kLobbyScene, true);
        return;
    }
    world.battleExpPaid = 0;
    platform::AudioListener::volume(1.f);
    if (platform::GameObject* pause = objPause.get()) {
        panelPause = pause->GetComponent<PanelPause>();
    }
    LogEvent("stage_start", StartEventParams());
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBGM(SoundList::PlayerBgmPlay());
    }
    if (!arcade) {
        return;
    }
    // Set only past the context check, which is why the rejection above chooses its lobby by the
    // local value instead.
    bArcadeMode = true;
    if (world.groupInfo.arcadeBestScore <= kGuideBestScore) {
        if (platform::GameObject* guide = ResourcePool::Instantiate(kArcadeGuide)) {
            PlaceUnderPanel(*guide);
        }
    }
}

void CtrGame::PlaceUnderPanel(platform::GameObject& panel) {
    // The parent comes first because local position and scale are measured against it; the panel
    // ends at the parent's origin at scale one.
    panel.SetParent(objPanel.get(), false);
    panel.transform().localPosition(platform::Vector3::zero());
    panel.transform().localScale(platform::Vector3::one());
}

void CtrGame::LogEvent(std::string name, std::vector<OrvaneLib::AnalyticsLogParam> params) {
    if (OrvaneLib::IAnalyticsManager* analytics = OrvaneLib::Managers::Analytics()) {
        // The task is not awaited, so the battle never waits for the log; name and parameters are
        // moved in and do not depend on the caller's locals.
        analytics->LogEventAsync(std::move(name), std::move(params)).Forget();
    }
}

int32_t CtrGame::KillCount() {
    const MgrEnermy* enemies = MgrEnermy::Instance();
    return enemies != nullptr ? enemies->countEnermyKill : 0;
}

// ---- back key, pause and the app's background -----------------------------------------------------------

void CtrGame::Update() {
    // GetKey holds true for as long as the key is down. The debounce flag keeps a held key from
    // toggling the panel on every frame; it acts about twice a second instead.
    if (bClickButton || !platform::Input::GetKey(platform::KeyCode::Escape)) {
        return;
    }
    StartCoroutine(CoClickButton());
    if (objPause.alive() && objPause->activeSelf()) {
        if (PanelPause* panel = panelPause.get()) {
            panel->ClickResume();
        }
    } else {
        ClickPause();
    }
}

platform::Routine CtrGame::CoClickButton() {
    bClickButton = true;
    // Real time is needed because the key press itself may set the time scale to zero; a wait on
    // game time would then not end, and the key could not close the panel again.
    co_await platform::WaitForSecondsRealtime(kDebounceSeconds);
    bClickButton = false;
}

void CtrGame::ClickPause() {
    // The fade after a death runs on game time, so a pause here would freeze it before the scene
    // change.
    if (const CtrPlayer* player = CtrPlayer::Instance(); player != nullptr && player->bDie) {
        return;
    }
    platform::Time::timeScale(0.f);
    SetActive(objPause, true);
    DisableUI();
}

void CtrGame::OnApplicationPause(bool paused) {
    if (paused) {
        // Progress is saved on the way into the background, as the system may end the app there.
        // On return the pause panel opens, unless time already stands still because the pause or
        // time-out panel is up.
        World::Instance()->SaveData();
    } else if (platform::Time::timeScale() != 0.f) {
        ClickPause();
    }
}

// ---- the HUD --------------------------------------------------------------------------------------------

void CtrGame::ShowUI() {
    const CtrPlayer* player = CtrPlayer::Instance();
    const bool bomb = player != nullptr && player->bBattleItem_Bomb;
    // Index 2 in either set is the bomb button, shown only to a player who has the bomb: without
    // it a set of four shows 0, 1 and 3.
    auto show = [bomb](const std::vector<platform::Ref<platform::GameObject>>& set, bool visible) {
        for (std::size_t i = 0; i < set.size(); ++i) {
            SetActive(set[i], visible && (i != kBombButton || bomb));
        }
    };
    show(objNormalUI, bNormalMode);
    show(objSpecialUI, !bNormalMode);
    SetActive(objButtonRelaod, true);
}

void CtrGame::DisableUI() {
    for (const auto* set : {&objNormalUI, &objSpecialUI}) {
        for (const platform::Ref<platform::GameObject>& element : *set) {
            SetActive(element, false);
        }
    }
    SetActive(objButtonRelaod, false);
}

void CtrGame::EnableGamePlay() {
    if (!bArcadeMode) {
        ShowUI();
    }
}

void CtrGame::ClickChangeUI() {
    const bool toSpecial = bNormalMode;
    const MgrTime* time = MgrTime::Instance();
    const bool buff = time != nullptr && time->bBulletBuff;
    // Bullets are required only on the way into special mode, so a survivor who has run out can
    // still switch back. A running bullet buff lifts the requirement.
    if (toSpecial && World::Instance()->CountBullet() < 1 && !buff) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->BottomWarringToast(kNoBulletsToast);
        }
        return;
    }
    PlayEffect("sfx_swap");
    if (CtrPlayer* player = CtrPlayer::Instance()) {
        player->bSpecialBulletMode = toSpecial;
    }
    // Flipped before ShowUI, which picks the set of buttons by this flag. The player's mode, the
    // flag and the bullet buttons must agree: special mode means bNormalMode is false.
    bNormalMode = !bNormalMode;
    ShowUI();
    if (ChangeBullet* change = _ChangeBullet.get()) {
        change->Change(!bNormalMode);
    }
}

void CtrGame::ClickReload() {
    World::Instance()->ReloadScene();
}

// ---- endings --------------------------------------------------------------------------------------------

void CtrGame::FadeOutThen(float seconds, bool realTime, std::string scene, bool loading,
                          std::optional<bool> searchVictory) {
    platform::Image* image = imgFadeInOut.get();
    // The change runs after this call has returned, so it owns its scene name and looks World up
    // again. An empty searchVictory leaves the stored result alone, as for the lobby exits; a
    // given one is written just before the load.
    auto change = [scene = std::move(scene), loading, searchVictory] {
        World& world = *World::Instance();
        if (searchVictory) {
            world.bSearchVictory = *searchVictory;
        }
        world.LoadScene(scene, loading);
    };
    // With no image there is no tween to complete, so the scene changes at once.
    if (image == nullptr) {
        change();
        return;
    }
    image->gameObject().SetActive(true);
    // With realTime set the fade also completes at time scale zero, which leaving needs after a
    // time-out has stopped the clock.
    platform::WidgetTween::Fade(*image, 1.f, seconds).SetUpdate(realTime).OnComplete(std::move(change));
}

void CtrGame::GameClear() {
    // Any decided ending refuses the victory, so a repeated call cannot start the routine twice.
    if (ending_ != Ending::None) {
        return;
    }
    ending_ = Ending::Victory;
    bVictoryDecided = true;
    StartCoroutine(CoGameClear());
}

platform::Routine CtrGame::CoGameClear() {
    World& world = *World::Instance();
    LogEvent("stage_clear", {{"mode", ModeName(world.battleType)},
                             {"map_id", std::to_string(world.mapID)},
                             {"kill_count", std::to_string(KillCount())}});
    if (world.battleType != BattleMode_Type::ArcadeMode) {
        world.IncreaseSurvialDay();
    }
    // These waits run on game time and stop during a pause. With the fade, a search victory takes
    // 1 + 2 + 0.5 = 3.5 seconds to the result scene, a stage victory 4.5 and an arcade one 1.5.
    co_await platform::WaitForSeconds(kClearFirstWait);
    if (world.battleType == BattleMode_Type::SearchMode) {
        SetActive(popupVictory, true);
        co_await platform::WaitForSeconds(kSearchBannerSeconds);
    } else if (world.battleType == BattleMode_Type::StageMode) {
        SetActive(popupVictoryStage, true);
        co_await platform::WaitForSeconds(kStageBannerSeconds);
    }
    FadeOutThen(kResultFadeSeconds, false, kResultScene, false, true);
}

void CtrGame::CancelGameClear() {
    if (ending_ == Ending::Leaving) {
        return;
    }
    // Death, rather than None, shuts out GameClear and ClickLobby but still lets GameFail through,
    // because deathRan_ is not touched here.
    ending_ = Ending::Death;
    bVictoryDecided = false;
    if (CountDown* countdown = timer.get()) {
        countdown->StopTimer();
    }
    if (bArcadeMode) {
        return;
    }
    World::Instance()->bSearchVictory = false;
    SetActive(popupVictory, false);
    if (platform::Image* image = imgFadeInOut.get()) {
        // Killed without completing: completion would run the callback, which stores a victory and
        // loads the result scene.
        platform::Tween::Kill(*image, false);
    }
    StopAllCoroutines();
    // The debounce was stopped with the rest; the back key must not stay dead.
    bClickButton = false;
}

void CtrGame::GameFail() {
    // A decided victory blocks the death, so CancelGameClear has to run first when the survivor
    // dies during one. Repeats are caught by deathRan_ and not by Ending::Death, which
    // CancelGameClear has already set by then.
    if (ending_ == Ending::Leaving || ending_ == Ending::Victory || deathRan_) {
        return;
    }
    ending_ = Ending::Death;
    deathRan_ = true;
    if (CountDown* countdown = timer.get()) {
        countdown->StopTimer();
    }
    World& world = *World::Instance();
    const int32_t kills = KillCount();
    LogEvent("stage_fail", {{"mode", ModeName(world.battleType)},
                            {"map_id", std::to_string(world.mapID)},
                            {"kill_count", std::to_string(kills)},
                            {"fail_reason", "player_death"}});
    // The tutorial takes the death over before kills, day or experience are booked; only the log
    // entry and the stopped countdown remain.
    if (Play_ResourceDataLink* link = TutorialLinkOfEarlyDays(world)) {
        link->Action_Replay();
        return;
    }
    world.SetKillEnermy(kills);
    if (bArcadeMode) {
        BookArcadeDeath(kills);
        return;
    }
    world.IncreaseSurvialDay();
    FadeOutThen(kResultFadeSeconds, false, kResultScene, false, false);
}

// Books the best score, the play count, the network record, the kills and the experience, and
// saves after all of them so that the save holds each one. Only then does the fade to the lobby
// begin.
void CtrGame::BookArcadeDeath(int32_t kills) {
    World& world = *World::Instance();
    const CtrPlayer* player = CtrPlayer::Instance();
    const CtrPlayerAttack* attack = player != nullptr ? player->ctrPlayerAttack.get() : nullptr;
    const int32_t score = attack != nullptr ? attack->scoreArcade : 0;
    // Equalling the best score changes nothing. A better one is kept in World even when there is
    // no signed-in account or leaderboard to submit it to.
    if (score > world.groupInfo.arcadeBestScore) {
        world.groupInfo.arcadeBestScore = score;
        const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
        OrvaneLib::ILeaderboardManager* leaderboard = OrvaneLib::Managers::Leaderboard();
        if (account != nullptr && account->HasBearerToken() && leaderboard != nullptr) {
            leaderboard->SubmitScoreAsync(std::to_string(score)).Forget();
        }
    }
    ++world.arcadeInfo.countPlay;
    if (MgrNetwork* network = MgrNetwork::Instance()) {
        // Relies on the start check, which refuses a battle without a survivor.
        network->SendData_ArcadePlayRecord(score, *world.currentPlayerInfo);
    }
    // The cap has to be in place before the payout: 130 kills are booked as 100.
    world.countEnermyKill = std::min(kills, kArcadeKillCap);
    world.PayBattleExp();
    world.SaveData();
    GoToArcadeLobby();
}

void CtrGame::GoToArcadeLobby() {
    FadeOutThen(kArcadeFadeSeconds, false, kArcadeLobbyScene, true, std::nullopt);
}

void CtrGame::GameTimeOut() {
    // A countdown that ends during a victory or after a death is ignored.
    if (ending_ != Ending::None) {
        return;
    }
    World& world = *World::Instance();
    if (Play_ResourceDataLink* link = TutorialLinkOfEarlyDays(world)) {
        if (CtrPlayer* player = CtrPlayer::Instance()) {
            player->bLock = true;
        }
        link->Action_TimeOut();
        return;
    }
    if (platform::GameObject* panel = ResourcePool::Instantiate(kTimeOutPanel)) {
        PlaceUnderPanel(*panel);
    }
    // Time stops but ending_ stays None, so leaving from the panel, or a later victory or death
    // once time runs again, is still accepted.
    platform::Time::timeScale(0.f);
}

void CtrGame::ClickLobby() {
    if (ending_ != Ending::None) {
        return;
    }
    // Decided before anything is booked, so a hit or a clear during the one-second fade cannot add
    // a second result.
    ending_ = Ending::Leaving;
    if (CtrPlayer* player = CtrPlayer::Instance()) {
        player->bLock = true;
    }
    if (CountDown* countdown = timer.get()) {
        countdown->StopTimer();
    }
    if (MgrEnermy* enemies = MgrEnermy::Instance()) {
        enemies->StopAllCoroutines();
        // Delayed calls are separate from coroutines and need their own cancel.
        enemies->CancelInvoke();
    }
    World& world = *World::Instance();
    // Stage battles take their kills from the count kept in MgrData, the other modes from the
    // enemy manager. Either way the number is set before the payout.
    if (world.battleType == BattleMode_Type::StageMode) {
        world.countEnermyKill = MgrData::Instance()->stageMode_KillCount;
    } else {
        world.SetKillEnermy(KillCount());
    }
    world.PayBattleExp();
    world.SaveData();
    if (world.battleType != BattleMode_Type::ArcadeMode) {
        world.IncreaseSurvialDay();
        world.CheckResourceBeforeNextDay();
    }
    FadeOutThen(kLeaveFadeSeconds, true, bArcadeMode ? kArcadeLobbyScene : kLobbyScene, true, std::nullopt);
}
