/*
 * Runs the screen of a lost or timed-out battle, from paying experience to leaving for the lobby
 * or resuming play. InitData settles the kills and experience, opens one of the two modes by
 * bFailMode and then sets up the timed gift. The buttons then spend serum or bullets, or start an
 * advert. Ways home meet in GoHome, guarded by homePressed_, while extra time goes through
 * ContinueBattle, which undoes the freeze and destroys the panel.
 */
#include "battle/result/PanelSearchFail.h"

#include <string>

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/result/TimedGift.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"

namespace {

constexpr std::string_view kFailWarning = "btn_warning_";
constexpr std::string_view kTimeOutWarning = "btn_warning_timeover_infection";
constexpr std::string_view kSwap = "sfx_swap";

void Play(std::string_view sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayEffect(sound);
    }
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}

std::string Held(int32_t count) {
    return platform::Localization::Current().Translate(PanelSearchFail::kHeldTerm) + " " +
           std::to_string(count);
}

std::string Translated(const char* term) {
    return platform::Localization::Current().Translate(term);
}

void Warn(const char* term) {
    Play(SoundList::sound_common_sfx_tooltip_warning);
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToast(Translated(term), false);
    }
}

void ShowCured() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->BottomToast(Translated(PanelSearchFail::kCuredTerm));
    }
}

// Counts as 0 when the battle has no enemy manager.
int32_t BattleKills() {
    const MgrEnermy* enemies = MgrEnermy::Instance();
    return enemies != nullptr ? enemies->countEnermyKill : 0;
}

void SetClickButton(bool value) {
    if (CtrGame* game = CtrGame::Instance()) {
        game->bClickButton = value;
    }
}

}  // namespace

void PanelSearchFail::Awake() {
    InitData();
}

// The kill count is put into World before PayBattleExp is called. Fail mode outside stage mode
// leaves the count as World already has it.
void PanelSearchFail::InitData() {
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    if (world->battleType == BattleMode_Type::StageMode) {
        if (const MgrData* data = MgrData::Instance()) {
            world->countEnermyKill = data->stageMode_KillCount;
        }
    } else if (!bFailMode) {
        // The battle's kills reach World only on the way home; the experience is this battle's now.
        world->countEnermyKill = BattleKills();
    }
    // Once per battle: a later result screen of the same battle pays only what is left.
    exp = world->PayBattleExp();
    SetText(textExp, std::to_string(exp));
    if (bFailMode) {
        OpenFailMode();
    } else {
        OpenTimeOutMode();
    }
    // Called after the mode has opened, so the paid experience and, in fail mode, the infection
    // are already in World.
    world->SaveData();
    isRewardInfoGift = TimedGift::IsDue();
    if (isRewardInfoGift) {
        StartTimeGift();
    }
    SetActive(objRewardInfoGift, isRewardInfoGift);
    if (isRewardInfoGift) {
        SetGiftItem();
    }
}

void PanelSearchFail::OpenFailMode() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBGM(SoundList::sound_bgm_play_explore_over);
    }
    Play(SoundList::sound_play_explore_sfx_result_infection);
    Play(kFailWarning);
    SetActive(objFailMode, true);
    SetActive(objTimeOutMode, false);
    World& world = *World::Instance();
    if (world.currentPlayerInfo != nullptr) {
        // A stateSerum of 1 marks the survivor infected; a cure by serum or advert sets it back to
        // 0.
        world.currentPlayerInfo->stateSerum = 1;
    }
    RefreshSerumText();
}

void PanelSearchFail::OpenTimeOutMode() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PauseBGM();
        sound->PauseSubBGM();
    }
    Play(SoundList::sound_play_explore_sfx_result_timeover);
    Play(kTimeOutWarning);
    // The time scale is global, so each way out of this mode has to set it back to 1:
    // ContinueBattle does so for extra time and ClickHome for leaving.
    platform::Time::timeScale(0.f);
    SetActive(objFailMode, false);
    SetActive(objTimeOutMode, true);
    if (CtrGame* game = CtrGame::Instance()) {
        game->bClickButton = true;
        SetActive(game->objPause, false);
    }
    SetText(textCountBullet_TimeOut, Held(World::Instance()->CountBullet()));
}

void PanelSearchFail::RefreshSerumText() {
    SetText(textCountSerum, Held(World::Instance()->CountSerum()));
}

void PanelSearchFail::ClickHeal02() {
    World* world = World::Instance();
    // Once the way home has begun, a further press must not spend another serum.
    if (homePressed_ || world == nullptr) {
        return;
    }
    if (world->CountSerum() < 1) {
        Warn(kNoSerumTerm);
        return;
    }
    PlayerInfo* survivor = world->currentPlayerInfo.get();
    // Serum is taken only from an infected survivor: 3 held become 2. If the survivor is already
    // cured or absent, nothing is spent and the panel still goes home.
    if (survivor != nullptr && survivor->stateSerum != 0) {
        Play(kSwap);
        world->CountSerum(world->CountSerum() - 1);
        world->groupInfo.AddCountUseSerum();
        survivor->stateSerum = 0;
        ShowCured();
        RefreshSerumText();
    }
    world->SaveData();
    GoHome();
}

void PanelSearchFail::ClickHeal01() {
    Play(kSwap);
    AdvertButton(kCureAdvert);
}

void PanelSearchFail::ClickTime01() {
    AdvertButton(kTimeAdvert);
}

void PanelSearchFail::ClickAd_Gift() {
    AdvertButton(kGiftAdvert);
}

void PanelSearchFail::ClickTime02() {
    World* world = World::Instance();
    if (homePressed_ || world == nullptr) {
        return;
    }
    // Exactly 10 bullets are enough and leave 0; with 9 the panel warns and stays open. The
    // homePressed_ check above keeps bullets from being spent while the lobby loads.
    if (world->CountBullet() < kBulletsForTime) {
        Warn(kNoBulletsTerm);
        return;
    }
    world->CountBullet(world->CountBullet() - kBulletsForTime);
    // The payment is saved before the battle resumes.
    world->SaveData();
    ContinueBattle(kBulletTime);
}

// Both the bullet and the advert path end here. The countdown is extended while time still stands
// at scale 0, so it does not run on from its expired value, and the panel is destroyed last, after
// the game has been handed back.
void PanelSearchFail::ContinueBattle(float seconds) {
    // The back key works again once the battle goes on.
    SetClickButton(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->ResumeBGM();
        sound->ResumeSubBGM();
    }
    CtrGame* game = CtrGame::Instance();
    if (game != nullptr) {
        if (CountDown* countdown = game->timer.get()) {
            countdown->AddTime(seconds);
        }
    }
    platform::Time::timeScale(1.f);
    if (game != nullptr) {
        game->ClickPause();
    }
    platform::Object::Destroy(gameObject());
}

void PanelSearchFail::ClickHome() {
    if (homePressed_) {
        return;
    }
    // Fail mode goes straight to GoHome. Time-out mode must first unfreeze time, or the lobby
    // would load at time scale 0, and then record the kills and count the day.
    if (!bFailMode) {
        platform::Time::timeScale(1.f);
        // As leaving from the pause panel: nothing of the battle may end it again while the lobby loads.
        if (CtrPlayer* player = CtrPlayer::Instance()) {
            player->bLock = true;
        }
        if (MgrEnermy* enemies = MgrEnermy::Instance()) {
            // Stops the enemy manager's running coroutines and pending timed calls, which would
            // otherwise go on once time moves again.
            enemies->StopAllCoroutines();
            enemies->CancelInvoke();
        }
        World& world = *World::Instance();
        world.SetKillEnermy(BattleKills());
        world.IncreaseSurvialDay();
    }
    GoHome();
}

void PanelSearchFail::GoHome() {
    // The lobby's load takes a while: a second press must not run a second night.
    if (homePressed_) {
        return;
    }
    // Set before the upkeep and the scene load and not cleared afterwards. The check sits here as
    // well as in the buttons because CureByAdvert calls GoHome without testing the flag itself.
    homePressed_ = true;
    if (World* world = World::Instance()) {
        world->CheckResourceBeforeNextDay();
        world->LoadScene(kLobbyScene, true);
    }
}

// Cures without touching the serum stock or its use count, unlike ClickHeal02.
void PanelSearchFail::CureByAdvert() {
    World& world = *World::Instance();
    if (world.currentPlayerInfo != nullptr) {
        world.currentPlayerInfo->stateSerum = 0;
    }
    ShowCured();
    GoHome();
}

// Hides the game's fade image first, so that it does not cover the resumed battle.
void PanelSearchFail::ContinueAfterAdvert() {
    if (CtrGame* game = CtrGame::Instance()) {
        if (platform::Image* fade = game->imgFadeInOut.get()) {
            fade->gameObject().SetActive(false);
        }
    }
    ContinueBattle(kAdvertTime);
}
