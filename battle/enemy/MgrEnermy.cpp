/*
 * Prepares a battle's enemies and starts the spawning. CoStart picks the arcade, search or stage
 * set-up, which settles the level, the quota, the spawn timing and the width of the field, then
 * fills the pool and calls BeginSpawning to start the loops and enable play. Order matters
 * throughout: the map row must be loaded before SetMapSize reads its width, and the enemy list
 * built before the pool is filled from it. A search or stage battle without a map row ends its
 * set-up there and spawns nothing.
 */
#include "battle/enemy/MgrEnermy.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/enemy/MgrEnermyDetail.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "tables/map.h"

namespace {

using MgrEnermyDetail::Countdown;
using MgrEnermyDetail::PlayEffect;
using MgrEnermyDetail::Random;
using MgrEnermyDetail::SetActive;

constexpr float kStartWait = 0.1f;
constexpr float kListWait = 0.5f;
constexpr float kEffectsSeconds = 2.5f;
constexpr float kArcadeGuideWait = 2.f;
constexpr float kSearchSeconds = 99.9f;
constexpr float kBossSearchSeconds = 120.f;
constexpr float kStageSeconds = 180.f;
constexpr int32_t kStageQuota = 20;
constexpr int32_t kArcadeSizeLevel = 4;
// The skill that raises the health floor.
constexpr const char* kFloorSkill = "1101";

// The guided fights of the tutorial, by step.
struct SearchTutorial {
    int32_t step;
    float maxSpawnTime;
    float rateLeftSpawn;
    float minSpawnTiem;
    bool night;
    int32_t quota;
};
// A guided fight takes its timing and side bias from here instead of the random draws, and its
// quota replaces the one in the map row.
constexpr std::array<SearchTutorial, 3> kSearchTutorials = {{
    {5, 3.f, 0.f, 1.f, false, 10},
    {10, 3.f, 0.5f, 1.f, true, 13},
    {15, 0.5f, 1.f, 0.1f, false, 40},
}};
constexpr int32_t kPausedTutorialStep = 15;

// Entry x by size class; the last holds for every larger class.
constexpr std::array<float, 5> kEntryX = {8.f, 9.5f, 10.5f, 11.5f, 12.5f};

// The side bias by the first draw: the first bound above it gives the bias, else 0.
struct SideBias {
    float below;
    float bias;
};
// The bounds must rise, since the search stops at the first one above the draw: 0.35 fails 0.3 and
// meets 0.4, which gives a bias of 0.6. A draw of 0.95 or more meets none.
constexpr std::array<SideBias, 10> kSideBias = {{
    {0.3f, 0.5f},
    {0.4f, 0.6f},
    {0.5f, 0.4f},
    {0.6f, 0.7f},
    {0.7f, 0.3f},
    {0.75f, 0.8f},
    {0.8f, 0.2f},
    {0.85f, 0.9f},
    {0.9f, 0.1f},
    {0.95f, 1.f},
}};

// The weather by the third draw: the first bound above it gives the layers; past the last, night and rain.
struct Weather {
    float below;
    bool fog;
    bool night;
    bool rain;
};
// The gaps between the bounds are the chances: 0.51 clear, 0.15 rain, 0.1 fog, 0.1 fog with rain,
// 0.07 night, and the remaining 0.07 night with rain. A draw of 0.7 gives fog alone.
constexpr std::array<Weather, 5> kWeather = {{
    {0.51f, false, false, false},
    {0.66f, false, false, true},
    {0.76f, true, false, false},
    {0.86f, true, false, true},
    {0.93f, false, true, false},
}};
// Used when no bound was met, so its own bound is never compared.
constexpr Weather kLastWeather = {1.f, false, true, true};
// The maps on which no rain falls.
constexpr std::array<int32_t, 4> kDryMaps = {102, 201, 205, 305};

// Weapon types and the multiple of the survivor's damage that makes the health floor.
float FloorMultiple(int32_t weaponType) {
    switch (weaponType) {
        case 0:
        case 2:
        case 3:
            return 3.f;
        case 1:
            return 2.f;
        default:
            // Zero tells SetMinHp that the type has no floor of its own.
            return 0.f;
    }
}

void StartCountdown(float seconds) {
    if (CountDown* countdown = Countdown()) {
        countdown->StartTime(seconds);
    }
}

bool OnHelpMap() {
    return World::Instance()->mapID == MgrData::Instance()->mapIdHelp;
}

}  // namespace

// ---- start-up -------------------------------------------------------------------------------------------

void MgrEnermy::Start() {
    StartCoroutine(CoStart());
}

platform::Routine MgrEnermy::CoStart() {
    poolingSystem = PoolingSystem::Instance();
    if (bTest) {
        // The test enemies come in addition: the set-up of the battle's own mode still follows.
        co_await CoTestSwitch();
    }
    const CtrGame* game = CtrGame::Instance();
    if (game != nullptr && game->bContextRejected) {
        // A rejected battle gets no set-up, so nothing spawns.
        co_return;
    }
    bArcadeMode = game != nullptr && game->bArcadeMode;
    const BattleMode_Type mode = World::Instance()->battleType;
    // Arcade is asked first and wins over whatever battle type the world holds.
    if (bArcadeMode) {
        StartCoroutine(InitArcadeModeCo());
    } else if (mode == BattleMode_Type::SearchMode) {
        StartCoroutine(InitSearchModeCo());
    } else if (mode == BattleMode_Type::StageMode) {
        StartCoroutine(InitStageModeCo());
    }
}

platform::Routine MgrEnermy::CoTestSwitch() {
    co_await platform::WaitForSeconds(kStartWait);
    AddEnermyItem(testTemplateName);
    bool bear = false;
    for (int32_t n = 0; n < maxCountEnermyOnMap; ++n) {
        PoolingSystem* pool = poolingSystem.get();
        platform::Ref<platform::GameObject> copy(
            pool != nullptr ? pool->InstantiateAPS(testTemplateName, platform::Vector3::zero(), 0.f)
                            : nullptr);
        co_await platform::WaitForSeconds(kStartWait);
        CtrEnermy* enemy = copy.alive() ? copy->GetComponent<CtrEnermy>() : nullptr;
        // A copy that failed to appear or has no enemy component is skipped and not counted, so
        // fewer than maxCountEnermyOnMap may stand at the end.
        if (enemy == nullptr) {
            continue;
        }
        enemy->minHealth = hpMin;
        enemy->InitData(enemy->id, level);
        bear = bear || CheckBearEnermy(enemy->id);
        listEnermy.emplace_back(*enemy);
        ++countEnermy;
    }
    // Added once after the loop, however many of the placed enemies need it.
    if (bear) {
        AddEnermyItem(std::string(kFlyTemplate));
    }
    if (CtrGame* game = CtrGame::Instance()) {
        game->EnableGamePlay();
    }
}

void MgrEnermy::StartSpawnRoutine(platform::Routine routine, platform::RoutineHandle& handle) {
    // Stopping the old routine first keeps a second start from running two copies of the same
    // loop, which would spawn or sort twice.
    if (handle) {
        StopCoroutine(handle);
    }
    handle = StartCoroutine(std::move(routine));
}

// The last step of each set-up. It expects the pool items, the counters and the field's edges to
// be ready, because the loops start here and play is enabled.
void MgrEnermy::BeginSpawning() {
    ctrPlayer = CtrPlayer::Instance();
    if (bArcadeMode) {
        StartSpawnRoutine(CoSpawnArcade(), coSpawnArcade);
    } else {
        StartSpawnRoutine(CoSpawnEnermy(), coSpawnEnermy);
    }
    if (CtrGame* game = CtrGame::Instance()) {
        game->EnableGamePlay();
    }
    StartSpawnRoutine(CoCheckVisable(), coCheckVisable);
    // A stage battle keeps its list in placing order.
    if (bArcadeMode || World::Instance()->battleType != BattleMode_Type::StageMode) {
        StartSpawnRoutine(CoSortEnermy(), coSortEnermy);
    }
}

void MgrEnermy::StartEnermySpawn_Tutorial() {
    BeginSpawning();
}

// The steps search and stage share. A stage battle asks for every template, a search only for
// those in the list built from its map.
platform::Routine MgrEnermy::CoPrepareSpawning(bool allTemplates) {
    if (const PlayerInfo* survivor = World::Instance()->currentPlayerInfo.get()) {
        SetMinHp(survivor->playerWeaponType);
    }
    co_await platform::WaitForSeconds(kListWait);
    if (allTemplates) {
        SetEnermyItemsAll();
    } else {
        SetEnermyItemsFromList();
    }
    countEnermy = 0;
    countEnermyKill = 0;
    // A random wait of up to a second, so battles don't begin spawning at the same moment.
    co_await platform::WaitForSeconds(Random().RangeFloat(0.f, 1.f));
}

platform::Routine MgrEnermy::CoEffectsOff() {
    co_await platform::WaitForSeconds(kEffectsSeconds);
    // Both effects are switched off without asking which was shown; hiding one that is already off
    // changes nothing.
    SetActive(objEffectWarning, false);
    SetActive(objEffectHelpMap, false);
}

// ---- search ---------------------------------------------------------------------------------------------

bool MgrEnermy::ApplySearchTutorial(int32_t step) {
    const auto found = std::find_if(kSearchTutorials.begin(), kSearchTutorials.end(),
                                    [step](const SearchTutorial& t) { return t.step == step; });
    // No entry for the step means an ordinary search: nothing has been changed yet, and the caller
    // rolls the values instead.
    if (found == kSearchTutorials.end()) {
        return false;
    }
    maxSpawnTime = found->maxSpawnTime;
    rateLeftSpawn = found->rateLeftSpawn;
    minSpawnTiem = found->minSpawnTiem;
    SetActive(objFog, false);
    SetActive(objNight, found->night);
    SetActive(objRain, false);
    GetMapData(mapID);
    // Must follow GetMapData, which sets the count from the map row and would overwrite the quota.
    totalCountEnermy = found->quota;
    return true;
}

platform::Routine MgrEnermy::InitSearchModeCo() {
    // The day is only the base: GetMapData adds the map's own amount, so day 12 on a map that adds
    // 5 gives level 17. It has to be set before that call.
    level = World::Instance()->CountDay();
    mapID = World::Instance()->mapID;
    const int32_t step = MgrTutorial::Instance()->indexTutorial;
    const bool tutorial = ApplySearchTutorial(step);
    if (!tutorial) {
        // Rolled and listed before SetMapSize sets hell mode: a boss-map search is an ordinary one.
        SetSearchMapSpawnData();
        GetMapData(mapID);
    }
    // Covers both ways above, since ApplySearchTutorial returns true even when the map has no row.
    if (mapData == nullptr) {
        co_return;
    }
    SetMapSize();
    co_await CoPrepareSpawning(false);
    if (tutorial && step == kPausedTutorialStep) {
        // The tutorial hand resumes the countdown and begins the spawning itself.
        StartCountdown(kSearchSeconds);
        if (CountDown* countdown = Countdown()) {
            // Started and paused at once, so the clock already stands at its full time while the
            // tutorial waits.
            countdown->PauseTimer();
        }
        if (OnHelpMap()) {
            SetActive(objEffectHelpMap, true);
            PlayEffect("play_explore_sfx_project_survivor");
        }
    } else {
        // Set by SetMapSize on the boss map: a longer clock and a warning take the place of the
        // usual start.
        if (bHellMode) {
            StartCountdown(kBossSearchSeconds);
            SetActive(objEffectWarning, true);
            PlayEffect("play_explore_sfx_warning");
        } else {
            StartCountdown(kSearchSeconds);
            if (OnHelpMap()) {
                // The guided fights hide the help-map effect; an ordinary battle shows it.
                SetActive(objEffectHelpMap, !tutorial);
                if (!tutorial) {
                    PlayEffect("play_explore_sfx_project_survivor");
                }
            }
        }
        BeginSpawning();
    }
    co_await CoEffectsOff();
}

// ---- stage ----------------------------------------------------------------------------------------------

platform::Routine MgrEnermy::InitStageModeCo() {
    {
        MgrData& data = *MgrData::Instance();
        // Stages are 11 levels apart, maps 30 and difficulties 500. Map 1, stage 1 at difficulty 0
        // gives 30 + 11 - 29 = 12, and stage 2 gives 23.
        level =
            30 * data.stageMode_MapNumber + 11 * data.stageMode_StageNumber + 500 * data.stageMode_Level - 29;
        data.stageMode_Wave = 0;
        data.stageMode_VeelkrastCount(0);
        data.stageMode_KillCount = 0;
    }
    // A stage battle is always on the map the lobby chose, whatever the scene's field holds.
    mapID = World::Instance()->mapID;
    // Needs mapID, set just above, to know whether rain may fall on this map.
    SetSearchMapSpawnData();
    // The row is taken directly and not through the GetMapData method of this class, which would
    // add the map's level bonus to the level worked out above.
    mapData = MgrData::GetMapData(mapID);
    if (mapData == nullptr) {
        platform::Log::Error("[MgrEnermy] Map " + std::to_string(mapID) + " has no map row");
        co_return;
    }
    SetMapSize();
    totalCountEnermy = kStageQuota;
    BuildMapEnermyList(mapID);
    co_await CoPrepareSpawning(true);
    StartCountdown(kStageSeconds);
    BeginSpawning();
}

// ---- arcade ---------------------------------------------------------------------------------------------

platform::Routine MgrEnermy::InitArcadeModeCo() {
    // No map row is loaded for arcade; SetMapSize takes a fixed size there, so mapData may be
    // null.
    SetMapSize();
    co_await platform::WaitForSeconds(kListWait);
    SetEnermyItemsAll();
    for (const char* text :
         {"text_doublekill", "text_triplekill", "text_quadrakill", "text_pentakill", "Text_Legend"}) {
        AddEffectItem(text);
    }
    // Players whose best score is still within the guide's limit get two more seconds before the
    // first enemy.
    if (World::Instance()->groupInfo.arcadeBestScore <= CtrGame::kGuideBestScore) {
        co_await platform::WaitForSeconds(kArcadeGuideWait);
    }
    countEnermy = 0;
    countEnermyKill = 0;
    BeginSpawning();
}

// ---- the battlefield ------------------------------------------------------------------------------------

void MgrEnermy::SetMapSize() {
    if (bArcadeMode) {
        mapSizeLevel = kArcadeSizeLevel;
        SetActive(objNavArcade, true);
    } else {
        // A width below 1 has no area of its own: the narrowest one serves.
        mapSizeLevel = std::max(mapData != nullptr ? mapData->_field_width - 1 : 0, 0);
        if (World::Instance()->mapID == MgrData::Instance()->mapIdBoss) {
            bHellMode = true;
            ++mapSizeLevel;
        }
        const int32_t areas = static_cast<int32_t>(objNavs.size());
        // Too wide a map uses the widest area there is: with four areas an index of 4 becomes 3.
        // Without areas the index falls to 0 and nothing is switched on.
        if (mapSizeLevel >= areas) {
            mapSizeLevel = std::max(areas - 1, 0);
        }
        if (areas > 0) {
            SetActive(objNavs[static_cast<std::size_t>(mapSizeLevel)], true);
        }
    }
    const float x = kEntryX[static_cast<std::size_t>(std::min<int32_t>(mapSizeLevel, kEntryX.size() - 1))];
    posX_Left = -x;
    posX_Right = x;
}

void MgrEnermy::SetSearchMapSpawnData() {
    // The three numbers are drawn up front, so the random source moves on by the same amount
    // whichever branches follow.
    platform::RandomSource& random = Random();
    const float r1 = random.Value01();
    const float r2 = random.Value01();
    const float r3 = random.Value01();

    const auto side =
        std::find_if(kSideBias.begin(), kSideBias.end(), [r1](const SideBias& s) { return r1 < s.below; });
    rateLeftSpawn = side != kSideBias.end() ? side->bias : 0.f;

    // Seven in ten battles get the slow pace. The rest reuse the first draw, which ties the pace
    // to the side bias: a first draw of 0.97 with a second of 0.8 gives 0.5 s and a bias of 0.
    if (r2 < 0.7f) {
        maxSpawnTime = 2.7f;
    } else if (r1 < 0.85f) {
        maxSpawnTime = 1.5f;
    } else if (r1 < 0.95f) {
        maxSpawnTime = 1.f;
    } else {
        maxSpawnTime = 0.5f;
    }

    const auto found =
        std::find_if(kWeather.begin(), kWeather.end(), [r3](const Weather& w) { return r3 < w.below; });
    const Weather& weather = found != kWeather.end() ? *found : kLastWeather;
    const bool dry = std::find(kDryMaps.begin(), kDryMaps.end(), mapID) != kDryMaps.end();
    SetActive(objFog, weather.fog);
    SetActive(objNight, weather.night);
    // A dry map loses only the rain; the fog or night drawn with it stays.
    SetActive(objRain, weather.rain && !dry);
}

void MgrEnermy::SetMinHp(int32_t _weapontype) {
    const float multiple = FloorMultiple(_weapontype);
    const PlayerInfo* survivor = World::Instance()->currentPlayerInfo.get();
    // Without a multiple or a survivor hpMin keeps the value it had.
    if (multiple == 0.f || survivor == nullptr) {
        return;
    }
    // Assigned afresh, so a second call doesn't stack. For weapon type 1 and a damage of 50 the
    // floor is 100, and a skill value of 0.2 raises it to 120.
    hpMin = multiple * survivor->GetPlayerDamage();
    const auto& skills = MgrSkill::Instance()->skillDatas;
    if (const auto skill = skills.find(kFloorSkill); skill != skills.end()) {
        hpMin *= 1.f + skill->second.value_01;
    }
}

void MgrEnermy::GetMapData(int32_t _mapid) {
    mapData = MgrData::GetMapData(_mapid);
    if (mapData == nullptr) {
        platform::Log::Error("[MgrEnermy] Map " + std::to_string(_mapid) + " has no map row");
        return;
    }
    // Adds to the level at each call, so it may run only once per battle. A missing row returns
    // above with level and count untouched, and the null mapData tells the caller.
    level += mapData->_enermy_level_add;
    totalCountEnermy = mapData->_enermy_count;
    BuildMapEnermyList(_mapid);
}
