#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/MapEnermyData.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"

class MapEnermyRow;
class mapRow;

// The battle scene's enemy manager, one per scene: it decides what a battle throws at the survivor. At its
// first frame it picks up the pool, runs the test switch when set, and starts the set-up of the battle's
// mode (search with its three guided variants, stage, arcade): the enemy level, the quota, the map's size
// class with its walkable area and entry x, the spawn roll of side, pace and weather, the health floor,
// the spawn list from the map's spawn table by a level window, and the templates registered in the pool.
//
// Files: MgrEnermy.cpp (start-up, set-ups, map size, spawn roll, health floor), MgrEnermyLists.cpp (the
// spawn list, the weighted pick and the pool registrations).
class MgrEnermy : public platform::Behaviour {
public:
    static constexpr std::string_view kFlyTemplate = "Enermy 00_99 Fly";

    // The scene's manager, or null.
    static MgrEnermy* Instance() { return instance_.get(); }

    // Stops the routine the handle holds (its later steps never run), then starts this one into it.
    void StartSpawnRoutine(platform::Routine routine, platform::RoutineHandle& handle);

    // The set-ups of the three modes, started by the manager's first frame.
    platform::Routine InitSearchModeCo();
    platform::Routine InitStageModeCo();
    platform::Routine InitArcadeModeCo();

    // Size class, hell mode on the day's boss map, walkable area and entry x.
    void SetMapSize();
    // Rolls the side bias, the longest interval and the weather.
    void SetSearchMapSpawnData();
    // The health floor of the survivor's weapon type.
    void SetMinHp(int32_t _weapontype);
    // The map row, its level add and quota, and the spawn list; mapData stays none for an unknown map.
    void GetMapData(int32_t _mapid);
    // Empties the spawn list and builds it anew from the map's table at the current level.
    void BuildMapEnermyList(int32_t _mapid);

    // Zone dispatch: the loader of exactly that map id, or nothing.
    void GetMapEnermyListLevel_01(int32_t _mapid);
    void GetMapEnermyListLevel_02(int32_t _mapid);
    void GetMapEnermyListLevel_03(int32_t _mapid);

    // Each fills the spawn list from its map's table (the hell twin while bHellMode is set).
    void LoadMapData_101();
    void LoadMapData_102();
    void LoadMapData_103();
    void LoadMapData_104();
    void LoadMapData_201();
    void LoadMapData_202();
    void LoadMapData_203();
    void LoadMapData_204();
    void LoadMapData_205();
    void LoadMapData_206();
    void LoadMapData_301();
    void LoadMapData_302();
    void LoadMapData_303();
    void LoadMapData_304();
    void LoadMapData_305();
    void LoadMapData_306();

    // Appends an entry and adds its weight; the flies 1991 to 1993 are dropped.
    void AddEnermyData(MapEnermyData _item);
    // The first entry whose slice of the running weight sum holds _rate (s < _rate <= s + rate).
    std::optional<MapEnermyData> FindMapEnermyData(int32_t _rate) const;

    // Pool registrations, each template name once.
    void SetEnermyItemsAll();
    void SetEnermyItemsFromList();
    void AddEnermyItem(std::string _strItem);
    void AddEffectItem(std::string _strItem);
    // The charging bears, 4011 to 4019, which release flies.
    static bool CheckBearEnermy(int32_t _id);

    // Enemies alive: placed and not yet killed.
    int32_t GetCurrentEnermyCount() const { return countEnermy - countEnermyKill; }

    // Books a unit's ordinary death.
    void KillEnermy(CtrEnermy* _enermy);

    // The stage wave changes the next-wave gate calls.
    void SetSecondWave_StageMode();
    void SetFinalWave_StageMode();

    // --- Fields, in their declared order ---
    int32_t mapID = 101;
    int32_t level = 1;
    int32_t totalCountEnermy = 50;
    int32_t countEnermy = 0;
    int32_t countEnermyKill = 0;
    bool bHellMode = false;
    bool bArcadeMode = false;
    float hpMin = 0.f;
    int32_t totalRate = 0;
    platform::Ref<PoolingSystem> poolingSystem;
    const mapRow* mapData = nullptr;
    std::vector<MapEnermyData> listEnermyData;
    std::vector<platform::Ref<CtrEnermy>> listEnermy;
    // One walkable area per size class.
    std::vector<platform::Ref<platform::GameObject>> objNavs;
    platform::Ref<platform::GameObject> objNavArcade;
    platform::Ref<platform::GameObject> objFog;
    platform::Ref<platform::GameObject> objNight;
    platform::Ref<platform::GameObject> objRain;
    int32_t maxCountEnermyOnMap = 25;
    // World x at which enemies enter.
    float posX_Left = -9.2f;
    float posX_Right = 9.2f;
    // The chance that an enemy enters on the left.
    float rateLeftSpawn = 0.5f;
    // The shortest and longest wait between two spawns, in seconds.
    float minSpawnTiem = 0.1f;
    float maxSpawnTime = 3.f;
    std::vector<std::string> listTemplate;
    bool bTest = false;
    std::string testTemplateName = "Enermy 00_00 Man";
    platform::Ref<CtrPlayer> ctrPlayer;
    platform::Ref<platform::GameObject> objEffectWarning;
    platform::Ref<platform::GameObject> objEffectGo;
    platform::Ref<platform::GameObject> objEffectHelpMap;
    // Found by their names.
    std::vector<platform::TemplateRef> templateEnermys;
    platform::RoutineHandle coSpawnEnermy;
    platform::RoutineHandle coCheckVisable;
    platform::RoutineHandle coSortEnermy;
    platform::RoutineHandle coSpawnArcade;
    // The map's width class, one larger on the day's boss map, limited to the last walkable area; 4 in
    // arcade. The fog opens by it.
    int32_t mapSizeLevel = 0;

protected:
    void Awake() override { instance_ = this; }
    void Start() override;

private:
    platform::Routine CoStart();
    platform::Routine CoTestSwitch();
    // The guided fights of tutorial steps 5, 10 and 15 take their spawn values and layers from a table.
    bool ApplySearchTutorial(int32_t step);
    // The countdown of a search battle: 120 s with the warning on the day's boss map, else 99.9 s.
    void StartSearchCountdown();
    // The health floor; after 0.5 s the pool registrations (every enemy template, or the spawn list's)
    // and fresh counters; then a random wait of up to 1 s.
    platform::Routine CoPrepareSpawning(bool allTemplates);
    platform::Routine CoEffectsOff();
    // What begins once the battle is set up: the survivor is picked up and the HUD shown. The spawning,
    // culling and sorting loops join here.
    void BeginSpawning();
    void RegisterTemplate(const platform::TemplateRef& source, const std::string& name);
    // The one loader of every map: keeps the rows whose level window holds the level. openUpperBound
    // writes 999999999 over a -1 of level_max in the shared row first.
    void LoadMapRows(std::vector<MapEnermyRow>& rows, bool openUpperBound);

    static inline platform::Ref<MgrEnermy> instance_;
};
