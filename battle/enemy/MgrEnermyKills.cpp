#include <algorithm>
#include <array>
#include <string>

#include "battle/enemy/MgrEnermy.h"
#include "battle/enemy/MgrEnermyDetail.h"
#include "battle/map/CtrMap.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Localization.h"

namespace {

using MgrEnermyDetail::Countdown;
using MgrEnermyDetail::PlayEffect;
using MgrEnermyDetail::Random;
using MgrEnermyDetail::SetActive;

constexpr float kClearWait = 2.f;
constexpr int32_t kFinalWave = 2;
constexpr int32_t kSecondWaveQuota = 25;
constexpr int32_t kFinalWaveQuota = 30;
// The second wave takes its kinds from the level window this much higher.
constexpr int32_t kSecondWaveLevelAdd = 20;
constexpr float kMoveSurvivorWait = 1.f;
constexpr float kUnlockWait = 1.5f;
constexpr float kResumeWait = 0.5f;
const platform::Vector3 kWaveStart{0.f, -2.f, 0.f};
constexpr int32_t kLastStage = 9;
constexpr int32_t kFirstClearBullets = 30;
constexpr const char* kFirstClearTerm = "첫 소탕 성공 보상 : 강화 총알 x30";
// The time and head-hit conditions of the stage's extra stars.
constexpr float kStarSeconds = 150.f;
constexpr int32_t kStarHeadHits = 50;

// The side bias of a new wave by a draw: the first bound above it gives the bias, else 0.
struct WaveSide {
    float below;
    float bias;
};
constexpr std::array<WaveSide, 4> kWaveSides = {{{0.7f, 0.5f}, {0.8f, 0.7f}, {0.9f, 0.3f}, {0.95f, 1.f}}};

bool SurvivorDead() {
    const CtrPlayer* player = CtrPlayer::Instance();
    return player != nullptr && player->bDie;
}

void PauseCountdown() {
    if (CountDown* countdown = Countdown()) {
        countdown->PauseTimer();
    }
}

void StopCountdown() {
    if (CountDown* countdown = Countdown()) {
        countdown->StopTimer();
    }
}

void ShowNextWaveGate(bool shown) {
    if (CtrMap* map = CtrMap::Instance()) {
        SetActive(map->objNextWaveGate, shown);
    }
}

// The easy, normal and hard lists of the stage map; null for another difficulty.
std::vector<MapStageInfo>* StageList(MapItemInfo& info, int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return &info.listStageInfo_Easy;
        case 1:
            return &info.listStageInfo_Normal;
        case 2:
            return &info.listStageInfo_Hard;
        default:
            return nullptr;
    }
}

}  // namespace

// ---- kills and clears -----------------------------------------------------------------------------------

void MgrEnermy::KillEnermy(CtrEnermy* _enermy) {
    const auto found =
        std::find_if(listEnermy.begin(), listEnermy.end(),
                     [_enermy](const platform::Ref<CtrEnermy>& ref) { return ref.get() == _enermy; });
    if (found != listEnermy.end()) {
        listEnermy.erase(found);
    }
    ++countEnermyKill;
    World& world = *World::Instance();
    world.CurrentKillEnermy(countEnermyKill);
    if (world.battleType == BattleMode_Type::StageMode) {
        ++MgrData::Instance()->stageMode_KillCount;
    }
    if (bArcadeMode) {
        const CtrPlayer* player = ctrPlayer.get();
        if (CtrPlayerAttack* attack = player != nullptr ? player->ctrPlayerAttack.get() : nullptr) {
            attack->SetKillCount(countEnermyKill);
        }
        return;
    }
    // Flies count as kills but are never placed by this manager, so the quota alone could be met while
    // the wave still has enemies to place: a clear needs them all placed. After the survivor's death the
    // death ending books the battle.
    if (!waveCleared_ && !SurvivorDead() && countEnermyKill >= totalCountEnermy &&
        countEnermy >= totalCountEnermy && listEnermy.empty()) {
        ClearWave();
    }
    ApplyCrowdSpeedSkill();
}

void MgrEnermy::ClearWave() {
    waveCleared_ = true;
    World& world = *World::Instance();
    world.SetKillEnermy(countEnermyKill);
    if (world.battleType == BattleMode_Type::SearchMode) {
        StopCountdown();
        StartCoroutine(GameClearCo());
        return;
    }
    if (world.battleType != BattleMode_Type::StageMode) {
        return;
    }
    PauseCountdown();
    MgrData& data = *MgrData::Instance();
    if (data.stageMode_Wave < kFinalWave) {
        ShowNextWaveGate(true);
        SetActive(objEffectGo, true);
        PlayEffect("play_explore_sfx_go");
        return;
    }
    StopCountdown();
    RecordStageClear();
    data.SaveData_Map();
    StartCoroutine(GameClearCo());
}

platform::Routine MgrEnermy::GameClearCo() {
    // From here on the survivor takes no hits.
    if (CtrGame* game = CtrGame::Instance()) {
        game->bVictoryDecided = true;
    }
    co_await platform::WaitForSeconds(kClearWait);
    if (CtrGame* game = CtrGame::Instance()) {
        game->GameClear();
    }
}

void MgrEnermy::RecordStageClear() {
    MgrData& data = *MgrData::Instance();
    const int32_t difficulty = data.stageMode_Level;
    const int32_t number = data.stageMode_StageNumber;
    std::vector<MapStageInfo>* stages =
        data.mapInfo != nullptr ? StageList(*data.mapInfo, difficulty) : nullptr;
    if (stages == nullptr || number < 0 || static_cast<std::size_t>(number) >= stages->size()) {
        platform::Log::Error("[MgrEnermy] Stage " + std::to_string(number) + " of difficulty " +
                             std::to_string(difficulty) + " has no record: the clear is not recorded");
        return;
    }
    if (number < kLastStage) {
        if (static_cast<std::size_t>(number) + 1 < stages->size()) {
            (*stages)[static_cast<std::size_t>(number) + 1].stateClear = 1;
        }
    } else if (std::vector<MapStageInfo>* harder = StageList(*data.mapInfo, difficulty + 1);
               harder != nullptr && !harder->empty()) {
        harder->front().stateClear = 1;
    }
    MapStageInfo& stage = (*stages)[static_cast<std::size_t>(number)];
    if (stage.countStar == 0) {
        World& world = *World::Instance();
        world.CountBullet(world.CountBullet() + kFirstClearBullets);
        world.SaveData();
        if (GameManager* manager = GameManager::Instance()) {
            manager->MiddleToast(platform::Localization::Current().Translate(kFirstClearTerm), false);
        }
    }
    stage.stateClear = 1;
    const CountDown* countdown = Countdown();
    const float played = countdown != nullptr ? countdown->GetTotalTime() : 0.f;
    const int32_t stars =
        1 + (played <= kStarSeconds ? 1 : 0) + (data.stageMode_VeelkrastCount() >= kStarHeadHits ? 1 : 0);
    stage.countStar = std::max(stage.countStar, stars);
}

// ---- the stage wave changes -----------------------------------------------------------------------------

void MgrEnermy::SetSecondWave_StageMode() {
    StartCoroutine(CoChangeWave(1));
}

void MgrEnermy::SetFinalWave_StageMode() {
    StartCoroutine(CoChangeWave(kFinalWave));
}

platform::Routine MgrEnermy::CoChangeWave(int32_t wave) {
    platform::Log::Info("[MgrEnermy] The change to wave " + std::to_string(wave) + " begins");
    // The cleared wave's last pass may still be in its closing wait; with the counters cleared below it
    // would begin placing the new wave before its time.
    if (coSpawnEnermy) {
        StopCoroutine(coSpawnEnermy);
        coSpawnEnermy = {};
    }
    if (CtrPlayer* player = ctrPlayer.get()) {
        player->bLock = true;
    }
    SetActive(objEffectGo, false);
    ShowNextWaveGate(false);
    if (CtrMap* map = CtrMap::Instance()) {
        map->CloseBlackFog();
    }
    PauseCountdown();

    const float draw = Random().Value01();
    const auto side = std::find_if(kWaveSides.begin(), kWaveSides.end(),
                                   [draw](const WaveSide& s) { return draw < s.below; });
    rateLeftSpawn = side != kWaveSides.end() ? side->bias : 0.f;

    if (wave == kFinalWave) {
        totalCountEnermy = kFinalWaveQuota;
        // Every final wave reads the hell table, at the stage's level.
        bHellMode = true;
        BuildMapEnermyList(mapID);
        bHellMode = false;
    } else {
        totalCountEnermy = kSecondWaveQuota;
        // The kinds of a window higher up; the enemies keep the stage's level.
        level += kSecondWaveLevelAdd;
        BuildMapEnermyList(mapID);
        level -= kSecondWaveLevelAdd;
    }
    countEnermy = 0;
    countEnermyKill = 0;
    waveCleared_ = false;

    co_await platform::WaitForSeconds(kMoveSurvivorWait);
    if (CtrPlayer* player = ctrPlayer.get(); player != nullptr && player->myTransform != nullptr) {
        player->myTransform->position(kWaveStart);
    }
    co_await platform::WaitForSeconds(kUnlockWait);
    if (CtrPlayer* player = ctrPlayer.get()) {
        player->bLock = false;
    }
    if (CtrMap* map = CtrMap::Instance()) {
        map->OpenBlackFog();
    }
    co_await platform::WaitForSeconds(kResumeWait);
    if (CountDown* countdown = Countdown()) {
        countdown->ResumeTimer();
    }
    StartSpawnRoutine(CoSpawnEnermy(), coSpawnEnermy);
}
