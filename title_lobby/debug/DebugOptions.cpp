#include "title_lobby/debug/DebugOptions.h"

#ifdef CAMPZ_DEBUG_OPTIONS

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include "battle/game/CtrGame.h"
#include "framework/Managers.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "framework/interfaces/INetworkManager.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/debug/CheatManager.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tables/character.h"
#include "title_lobby/lobby/MgrNewItems.h"

namespace {

constexpr std::int32_t kResources = 10000;
constexpr std::int32_t kVipAndSerum = 1000;
constexpr std::int32_t kBullets = 1000;
constexpr std::int32_t kGold = 10000;
constexpr std::int32_t kExpAndParts = 10000;
constexpr std::int32_t kExp = 100000;
constexpr std::int32_t kBattleItems = 100;
constexpr std::int32_t kBattleItemLevel = 100;
constexpr std::int32_t kMedals = 100;
constexpr std::int32_t kMaxGroupLevel = 50;
constexpr std::int32_t kSkippedGroupLevel = 4;
constexpr std::int32_t kFullStars = 3;
constexpr std::int32_t kStages = 10;

// Repeated presses stop at the largest count rather than wrapping round to a negative one.
std::int32_t Plus(std::int32_t value, std::int32_t delta) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    return value > kMax - delta ? kMax : value + delta;
}

void ActionSound() {
    SoundManager::Instance()->PlayEffect(DebugOptions::kActionSound);
}

void SetTimeScale(float scale) {
    platform::Time::timeScale(scale);
    ActionSound();
}

void SkipDays(std::int32_t days) {
    if (World* world = World::ExistingInstance()) {
        world->IncreaseSurvialDayTest(days);
    }
}

void SetBuildingLevels(std::int32_t level) {
    World* world = World::ExistingInstance();
    if (world == nullptr) {
        return;
    }
    world->LevelFoodInven(level);
    world->LevelWaterInven(level);
    world->LevelDefenceWall(level);
    world->LevelFence(level);
    world->LevelWell(level);
    world->LevelFarm(level);
    DebugOptions::LoadLobbyScene();
}

std::vector<MapStageInfo>* StagesOf(MapItemInfo& map, std::int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return &map.listStageInfo_Easy;
        case 1:
            return &map.listStageInfo_Normal;
        case 2:
            return &map.listStageInfo_Hard;
        default:
            return nullptr;
    }
}

void FillStars(std::vector<MapStageInfo>& stages) {
    const std::size_t count = std::min(stages.size(), static_cast<std::size_t>(kStages));
    for (std::size_t n = 0; n < count; ++n) {
        stages[n].countStar = kFullStars;
        stages[n].stateClear = 1;
    }
}

std::shared_ptr<MapItemInfo> CurrentMap() {
    const MgrData* data = MgrData::ExistingInstance();
    const World* world = World::ExistingInstance();
    return data != nullptr && world != nullptr ? data->GetMapInfo(world->mapID) : nullptr;
}

void SaveMapAndWorld() {
    if (MgrData* data = MgrData::ExistingInstance()) {
        data->SaveData_Map();
    }
    if (World* world = World::ExistingInstance()) {
        world->SaveData();
    }
}

}  // namespace

DebugOptions::DebugOptions() {
    entries_.push_back({"데이터초기화", "게임 옵션", [this] { 데이터초기화(); }, {}, {}});
    entries_.push_back({"플레이어무적모드",
                        "전투",
                        {},
                        [this] { return 플레이어무적모드(); },
                        [this](bool value) { 플레이어무적모드(value); }});
    Button("즉시승리", "전투", &DebugOptions::즉시승리);
    Button("즉시패배", "전투", &DebugOptions::즉시패배);
    Button("게임배속1배", "치트", &DebugOptions::게임배속1배);
    Button("게임배속2배", "치트", &DebugOptions::게임배속2배);
    Button("게임배속3배", "치트", &DebugOptions::게임배속3배);
    Button("게임배속50배", "치트", &DebugOptions::게임배속50배);
    Button("생존일10일증가", "치트", &DebugOptions::생존일10일증가);
    Button("생존일100일증가", "치트", &DebugOptions::생존일100일증가);
    Button("경험치와부품추가", "치트", &DebugOptions::경험치와부품추가);
    Button("튜토리얼스킵", "튜토리얼", &DebugOptions::튜토리얼스킵);
    Button("모든자원추가", "자원", &DebugOptions::모든자원추가);
    Button("강화총알추가1000", "자원", &DebugOptions::강화총알추가1000);
    Button("골드추가10000", "자원", &DebugOptions::골드추가10000);
    Button("생존일1일증가", "진행도", &DebugOptions::생존일1일증가);
    Button("생존일10일증가_진행도", "진행도", &DebugOptions::생존일10일증가_진행도);
    Button("생존일100일증가_진행도", "진행도", &DebugOptions::생존일100일증가_진행도);
    Button("캠프레벨최대", "진행도", &DebugOptions::캠프레벨최대);
    Button("경험치추가100000", "진행도", &DebugOptions::경험치추가100000);
    Button("모든전투아이템추가100", "전투 아이템", &DebugOptions::모든전투아이템추가100);
    Button("전투아이템레벨최대100", "전투 아이템", &DebugOptions::전투아이템레벨최대100);
    Button("진급메달추가100", "진급 메달", &DebugOptions::진급메달추가100);
    Button("모든시설레벨최대50", "시설", &DebugOptions::모든시설레벨최대50);
    Button("모든시설레벨최대10", "시설", &DebugOptions::모든시설레벨최대10);
    Button("랜덤플레이어획득_1티어", "플레이어 획득", &DebugOptions::랜덤플레이어획득_1티어);
    Button("랜덤플레이어획득_2티어", "플레이어 획득", &DebugOptions::랜덤플레이어획득_2티어);
    Button("랜덤플레이어획득_3티어", "플레이어 획득", &DebugOptions::랜덤플레이어획득_3티어);
    Button("랜덤플레이어획득_4티어", "플레이어 획득", &DebugOptions::랜덤플레이어획득_4티어);
    Button("랜덤플레이어획득_5티어", "플레이어 획득", &DebugOptions::랜덤플레이어획득_5티어);
    Button("현재맵_Easy별채우기", "스테이지", &DebugOptions::현재맵_Easy별채우기);
    Button("현재맵_Normal별채우기", "스테이지", &DebugOptions::현재맵_Normal별채우기);
    Button("현재맵_Hard별채우기", "스테이지", &DebugOptions::현재맵_Hard별채우기);
    Button("모든맵_모든별채우기", "스테이지", &DebugOptions::모든맵_모든별채우기);
    Button("현재맵_보상초기화", "스테이지", &DebugOptions::현재맵_보상초기화);
}

void DebugOptions::Button(std::string label, std::string category, void (DebugOptions::*member)()) {
    entries_.push_back(
        {std::move(label), std::move(category), [this, member] { (this->*member)(); }, {}, {}});
}

std::vector<std::pair<std::string, std::vector<const DebugEntry*>>> DebugOptions::Categories() const {
    std::vector<std::pair<std::string, std::vector<const DebugEntry*>>> groups;
    for (const DebugEntry& entry : entries_) {
        auto group = std::find_if(groups.begin(), groups.end(), [&entry](const auto& existing) {
            return existing.first == entry.category;
        });
        if (group == groups.end()) {
            group = groups.insert(groups.end(), {entry.category, {}});
        }
        group->second.push_back(&entry);
    }
    return groups;
}

const DebugEntry* DebugOptions::Find(std::string_view label) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [label](const DebugEntry& entry) { return entry.label == label; });
    return it != entries_.end() ? &*it : nullptr;
}

bool DebugOptions::Run(std::string_view label) const {
    const DebugEntry* entry = Find(label);
    if (entry == nullptr || !entry->action) {
        return false;
    }
    entry->action();
    return true;
}

// ---- the switch ----------------------------------------------------------------------------------------

bool DebugOptions::플레이어무적모드() const {
    const CheatManager* cheats = CheatManager::ExistingInstance();
    return cheats != nullptr && cheats->invincibility();
}

void DebugOptions::플레이어무적모드(bool value) {
    CheatManager::Instance()->invincibility(value);
    OnValueChanged("플레이어무적모드", value);
}

void DebugOptions::OnValueChanged(const std::string& name, bool newValue) {
    platform::Log::Info("[DebugOptions] " + name + " = " + (newValue ? "true" : "false"));
    propertyChanged_.Invoke(name);
}

// ---- battle and speed ----------------------------------------------------------------------------------

void DebugOptions::즉시승리() {
    if (CtrGame* game = CtrGame::Instance()) {
        ActionSound();
        game->GameClear();
    }
}

void DebugOptions::즉시패배() {
    if (CtrGame* game = CtrGame::Instance()) {
        ActionSound();
        game->GameFail();
    }
}

void DebugOptions::게임배속1배() {
    SetTimeScale(1.f);
}
void DebugOptions::게임배속2배() {
    SetTimeScale(2.f);
}
void DebugOptions::게임배속3배() {
    SetTimeScale(3.f);
}
void DebugOptions::게임배속50배() {
    SetTimeScale(50.f);
}

// ---- days ------------------------------------------------------------------------------------------------

void DebugOptions::생존일10일증가() {
    ActionSound();
    SkipDays(10);
}
void DebugOptions::생존일100일증가() {
    ActionSound();
    SkipDays(100);
}
void DebugOptions::생존일1일증가() {
    SkipDays(1);
}
void DebugOptions::생존일10일증가_진행도() {
    SkipDays(10);
}
void DebugOptions::생존일100일증가_진행도() {
    SkipDays(100);
}

// ---- counters and levels ---------------------------------------------------------------------------------

void DebugOptions::경험치와부품추가() {
    ActionSound();
    if (World* world = World::ExistingInstance()) {
        world->Exp(Plus(world->Exp(), kExpAndParts));
        world->CountParts(Plus(world->CountParts(), kExpAndParts));
        LoadLobbyScene();
    }
}

void DebugOptions::모든자원추가() {
    World* world = World::ExistingInstance();
    if (world == nullptr) {
        return;
    }
    World& w = *world;
    w.CountFood(Plus(w.CountFood(), kResources));
    w.CountWater(Plus(w.CountWater(), kResources));
    w.CountFuel(Plus(w.CountFuel(), kResources));
    w.CountWood(Plus(w.CountWood(), kResources));
    w.CountParts(Plus(w.CountParts(), kResources));
    w.CountBullet(Plus(w.CountBullet(), kResources));
    w.CountCap(Plus(w.CountCap(), kResources));
    w.CountFence(Plus(w.CountFence(), kResources));
    w.PointVip(Plus(w.PointVip(), kVipAndSerum));
    w.CountSerum(Plus(w.CountSerum(), kVipAndSerum));
    LoadLobbyScene();
}

void DebugOptions::강화총알추가1000() {
    if (World* world = World::ExistingInstance()) {
        world->CountBullet(Plus(world->CountBullet(), kBullets));
    }
}

void DebugOptions::골드추가10000() {
    if (World* world = World::ExistingInstance()) {
        world->CountUpgradeItem03(Plus(world->CountUpgradeItem03(), kGold));
    }
}

void DebugOptions::캠프레벨최대() {
    if (World* world = World::ExistingInstance()) {
        world->groupInfo.Level(kMaxGroupLevel);
        world->groupInfo.count_Nextlevel = 0;
        LoadLobbyScene();
    }
}

void DebugOptions::경험치추가100000() {
    if (World* world = World::ExistingInstance()) {
        world->Exp(Plus(world->Exp(), kExp));
        LoadLobbyScene();
    }
}

void DebugOptions::모든전투아이템추가100() {
    World* world = World::ExistingInstance();
    if (world == nullptr) {
        return;
    }
    World& w = *world;
    w.CountArmor(Plus(w.CountArmor(), kBattleItems));
    w.CountBomb(Plus(w.CountBomb(), kBattleItems));
    w.CountKnife(Plus(w.CountKnife(), kBattleItems));
    w.CountCan(Plus(w.CountCan(), kBattleItems));
    w.CountGrip(Plus(w.CountGrip(), kBattleItems));
    w.CountMagazine(Plus(w.CountMagazine(), kBattleItems));
    w.CountScope(Plus(w.CountScope(), kBattleItems));
    w.CountCompensator(Plus(w.CountCompensator(), kBattleItems));
    LoadLobbyScene();
}

void DebugOptions::전투아이템레벨최대100() {
    World* world = World::ExistingInstance();
    if (world == nullptr) {
        return;
    }
    World& w = *world;
    w.LevelArmor(kBattleItemLevel);
    w.LevelBomb(kBattleItemLevel);
    w.LevelKnife(kBattleItemLevel);
    w.LevelCan(kBattleItemLevel);
    w.LevelGrip(kBattleItemLevel);
    w.LevelMagazine(kBattleItemLevel);
    w.LevelScope(kBattleItemLevel);
    w.LevelCompensator(kBattleItemLevel);
    LoadLobbyScene();
}

void DebugOptions::진급메달추가100() {
    if (World* world = World::ExistingInstance()) {
        world->CountUpgradeItem01(Plus(world->CountUpgradeItem01(), kMedals));
        world->CountUpgradeItem02(Plus(world->CountUpgradeItem02(), kMedals));
        world->CountUpgradeItem03(Plus(world->CountUpgradeItem03(), kMedals));
        LoadLobbyScene();
    }
}

void DebugOptions::모든시설레벨최대50() {
    SetBuildingLevels(50);
}
void DebugOptions::모든시설레벨최대10() {
    SetBuildingLevels(10);
}

// ---- the tutorial ----------------------------------------------------------------------------------------

void DebugOptions::튜토리얼스킵() {
    if (MgrTutorial* tutorial = MgrTutorial::ExistingInstance()) {
        tutorial->indexTutorial = MgrTutorial::kTutorialOver;
        for (std::int32_t* state :
             {&tutorial->stateButton_Survivor, &tutorial->stateButton_Store, &tutorial->stateButton_Arcade,
              &tutorial->stateButton_BookList, &tutorial->stateButton_Dispatch}) {
            *state = 1;
        }
        for (bool* enabled : {&tutorial->bEnableButton_Survivor, &tutorial->bEnableButton_Store,
                              &tutorial->bEnableButton_Arcade, &tutorial->bEnableButton_BookList,
                              &tutorial->bEnableButton_Dispatch}) {
            *enabled = true;
        }
        tutorial->stateUpgrade = 1;
        tutorial->stateLevelUp = 1;
        tutorial->indexTutorial_Upgrade = 5;
        tutorial->stateReborn = 1;
        tutorial->SaveData_Tutorial();
    }
    if (World* world = World::ExistingInstance(); world != nullptr && world->groupInfo.Level() <= 3) {
        world->groupInfo.Level(kSkippedGroupLevel);
    }
    LoadLobbyScene();
}

// ---- survivors -------------------------------------------------------------------------------------------

void DebugOptions::랜덤플레이어획득_1티어() {
    AddRandomPlayerByTier(1);
}
void DebugOptions::랜덤플레이어획득_2티어() {
    AddRandomPlayerByTier(2);
}
void DebugOptions::랜덤플레이어획득_3티어() {
    AddRandomPlayerByTier(3);
}
void DebugOptions::랜덤플레이어획득_4티어() {
    AddRandomPlayerByTier(4);
}
void DebugOptions::랜덤플레이어획득_5티어() {
    AddRandomPlayerByTier(5);
}

void DebugOptions::AddRandomPlayerByTier(std::int32_t targetTier) {
    World* world = World::ExistingInstance();
    if (world == nullptr) {
        return;
    }
    std::vector<const characterRow*> rows;
    for (const characterRow& row : character::Instance().Rows) {
        if (row._tier == targetTier) {
            rows.push_back(&row);
        }
    }
    if (rows.empty()) {
        return;
    }
    const std::int32_t drawn =
        platform::Engine::Current().random().RangeInt(0, static_cast<std::int32_t>(rows.size()));
    const characterRow& row =
        *rows[static_cast<std::size_t>(std::clamp(drawn, 0, static_cast<std::int32_t>(rows.size()) - 1))];
    world->AddNewPlayer(row._id, row._tier, 0);
    ActionSound();
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_BookList();
    }
    LoadLobbyScene();
}

// ---- stages
// ------------------------------------------------------------------------------------------------

void DebugOptions::현재맵_Easy별채우기() {
    FillStageStars(0);
}
void DebugOptions::현재맵_Normal별채우기() {
    FillStageStars(1);
}
void DebugOptions::현재맵_Hard별채우기() {
    FillStageStars(2);
}

void DebugOptions::FillStageStars(std::int32_t difficulty) {
    const std::shared_ptr<MapItemInfo> map = CurrentMap();
    std::vector<MapStageInfo>* stages = map != nullptr ? StagesOf(*map, difficulty) : nullptr;
    if (stages == nullptr) {
        return;
    }
    FillStars(*stages);
    map->UpdateRewardStates();
    SaveMapAndWorld();
}

void DebugOptions::모든맵_모든별채우기() {
    MgrData* data = MgrData::ExistingInstance();
    if (data == nullptr) {
        return;
    }
    for (const std::shared_ptr<MapItemInfo>& map : data->listMapInfo) {
        if (map == nullptr) {
            continue;
        }
        for (std::int32_t difficulty = 0; difficulty < 3; ++difficulty) {
            FillStars(*StagesOf(*map, difficulty));
        }
        map->UpdateRewardStates();
    }
    SaveMapAndWorld();
}

void DebugOptions::현재맵_보상초기화() {
    const std::shared_ptr<MapItemInfo> map = CurrentMap();
    if (map == nullptr) {
        return;
    }
    for (std::int32_t* chest :
         {&map->stageEasyReward01, &map->stageEasyReward02, &map->stageEasyReward03,
          &map->stageNormalReward01, &map->stageNormalReward02, &map->stageNormalReward03,
          &map->stageHardReward01, &map->stageHardReward02, &map->stageHardReward03}) {
        *chest = 0;
    }
    map->UpdateRewardStates();
    SaveMapAndWorld();
}

// ---- reloads and the wipe
// ----------------------------------------------------------------------------------

void DebugOptions::LoadLobbyScene() {
    if (World* world = World::ExistingInstance()) {
        world->LoadScene(std::string(kLobbyScene), true);
    }
}

void DebugOptions::데이터초기화() {
    WipeDataAsync().Forget();
}

platform::Task<void> DebugOptions::WipeDataAsync() {
    try {
        if (OrvaneLib::INetworkManager* network = OrvaneLib::Managers::Network()) {
            network->Post<std::string>(network->BaseUrl() + "/api/user-data", platform::Json::object(),
                                       [](std::optional<std::string> /*reply*/) {});
        }
        platform::WaitAwaiter wait = platform::Delay(kWipeWaitMilliseconds);
        co_await wait;
        // From here on nothing writes World back: not a scene load's save, not the quit's.
        if (World* world = World::ExistingInstance()) {
            world->bInitSaveData = true;
        }
        platform::Preferences& prefs = platform::Engine::Current().preferences();
        prefs.DeleteAll();
        if (!prefs.Save()) {
            platform::Log::Warning("[DebugOptions] The emptied preferences were not written");
        }
        platform::Log::Info("[DebugOptions] The device's data is wiped; the app quits");
        if (OrvaneLib::IDataStoreManager* store = OrvaneLib::Managers::DataStore()) {
            // It deletes the stored files and quits the app.
            platform::Task<void> deleted = store->DeleteAllAsync(true);
            co_await deleted;
        } else if (OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util()) {
            util->QuitApp();
        } else {
            platform::Engine::Current().application().Quit();
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[DebugOptions] The wipe stopped: ") + error.what());
    }
}

#endif
