#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Singleton.h"
#include "game_state/records/ArcadeInfo.h"
#include "game_state/records/PlayerGroupInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/BattleMode_Type.h"
#include "platform/events/ReactiveProperty.h"

// The one live game state, read and written directly by every screen, battle and manager: resources
// (the currencies), camp buildings and capacities, battle items and upgrades, the owned survivors and the
// recruit candidates, the group and arcade records, the survival day, the context of the last battle, the
// flags that battles and the night leave for the lobby, and the sound and push settings.
//
// Forty-seven values are also published as observable mirrors (<Name>Rp) that panels subscribe to. A
// property's setter pushes its mirror first and stores the field second, so a subscriber that reads the
// property in its notification still sees the old value. The twelve currency setters report each change
// to the server event log before both. Setters never clamp, save or report missions; the callers do.
// The mirrors start at 0 (CountDayRp at 1) whatever the fields hold, and the operations that write a
// field directly leave its mirror stale until the next setter call.
//
// Game-wide singleton; its files: World.cpp (state, properties, the currency log, life cycle),
// WorldPlayerList.cpp (the survivor list), WorldPersistence.cpp (saving).
class World : public OrvaneLib::Singleton<World> {
public:
    static constexpr std::string_view kTypeName = "World";

    // --- Properties with a mirror ---
    int32_t CountDay() const { return _countDay; }
    void CountDay(int32_t value) { SetMirrored(CountDayRp, _countDay, value); }
    int32_t PointVip() const { return _pointVip; }
    void PointVip(int32_t value) { SetMirrored(PointVipRp, _pointVip, value); }
    int32_t Exp() const { return _exp; }
    void Exp(int32_t value) { SetMirrored(ExpRp, _exp, value); }

    // The currencies.
    int32_t CountBullet() const { return _countBullet; }
    void CountBullet(int32_t value) { SetCurrency("bullet", CountBulletRp, _countBullet, value); }
    int32_t CountCap() const { return _countCap; }
    void CountCap(int32_t value) { SetCurrency("cap", CountCapRp, _countCap, value); }
    int32_t CountFood() const { return _countFood; }
    void CountFood(int32_t value) { SetCurrency("food", CountFoodRp, _countFood, value); }
    int32_t CountWater() const { return _countWater; }
    void CountWater(int32_t value) { SetCurrency("water", CountWaterRp, _countWater, value); }
    int32_t CountWood() const { return _countWood; }
    void CountWood(int32_t value) { SetCurrency("wood", CountWoodRp, _countWood, value); }
    int32_t CountFuel() const { return _countFuel; }
    void CountFuel(int32_t value) { SetCurrency("fuel", CountFuelRp, _countFuel, value); }
    int32_t CountParts() const { return _countParts; }
    void CountParts(int32_t value) { SetCurrency("parts", CountPartsRp, _countParts, value); }
    int32_t CountSerum() const { return _countSerum; }
    void CountSerum(int32_t value) { SetCurrency("serum", CountSerumRp, _countSerum, value); }
    int32_t CountFence() const { return _countFence; }
    void CountFence(int32_t value) { SetCurrency("fence", CountFenceRp, _countFence, value); }
    int32_t CountUpgradeItem01() const { return _countUpgradeItem01; }
    void CountUpgradeItem01(int32_t value) {
        SetCurrency("upgradeItem01", CountUpgradeItem01Rp, _countUpgradeItem01, value);
    }
    int32_t CountUpgradeItem02() const { return _countUpgradeItem02; }
    void CountUpgradeItem02(int32_t value) {
        SetCurrency("upgradeItem02", CountUpgradeItem02Rp, _countUpgradeItem02, value);
    }
    int32_t CountUpgradeItem03() const { return _countUpgradeItem03; }
    void CountUpgradeItem03(int32_t value) {
        SetCurrency("upgradeItem03", CountUpgradeItem03Rp, _countUpgradeItem03, value);
    }

    // Capacities and buildings.
    int32_t TotalCountWater() const { return _totalCountWater; }
    void TotalCountWater(int32_t value) { SetMirrored(TotalCountWaterRp, _totalCountWater, value); }
    int32_t TotalCountFood() const { return _totalCountFood; }
    void TotalCountFood(int32_t value) { SetMirrored(TotalCountFoodRp, _totalCountFood, value); }
    int32_t LevelFoodInven() const { return _levelFoodInven; }
    void LevelFoodInven(int32_t value) { SetMirrored(LevelFoodInvenRp, _levelFoodInven, value); }
    int32_t LevelWaterInven() const { return _levelWaterInven; }
    void LevelWaterInven(int32_t value) { SetMirrored(LevelWaterInvenRp, _levelWaterInven, value); }
    int32_t LevelDefenceWall() const { return _levelDefenceWall; }
    void LevelDefenceWall(int32_t value) { SetMirrored(LevelDefenceWallRp, _levelDefenceWall, value); }
    int32_t LevelFence() const { return _levelFence; }
    void LevelFence(int32_t value) { SetMirrored(LevelFenceRp, _levelFence, value); }
    int32_t LevelWell() const { return _levelWell; }
    void LevelWell(int32_t value) { SetMirrored(LevelWellRp, _levelWell, value); }
    int32_t LevelFarm() const { return _levelFarm; }
    void LevelFarm(int32_t value) { SetMirrored(LevelFarmRp, _levelFarm, value); }

    // Battle items: stocks, upgrade levels and the upgrade shop's research.
    int32_t CountArmor() const { return countArmor; }
    void CountArmor(int32_t value) { SetMirrored(CountArmorRp, countArmor, value); }
    int32_t CountBomb() const { return countBomb; }
    void CountBomb(int32_t value) { SetMirrored(CountBombRp, countBomb, value); }
    int32_t CountKnife() const { return countKnife; }
    void CountKnife(int32_t value) { SetMirrored(CountKnifeRp, countKnife, value); }
    int32_t CountCan() const { return countCan; }
    void CountCan(int32_t value) { SetMirrored(CountCanRp, countCan, value); }
    int32_t CountGrip() const { return countGrip; }
    void CountGrip(int32_t value) { SetMirrored(CountGripRp, countGrip, value); }
    int32_t CountMagazine() const { return countMagazine; }
    void CountMagazine(int32_t value) { SetMirrored(CountMagazineRp, countMagazine, value); }
    int32_t CountScope() const { return countScope; }
    void CountScope(int32_t value) { SetMirrored(CountScopeRp, countScope, value); }
    int32_t CountBattleBook() const { return countBattleBook; }
    void CountBattleBook(int32_t value) { SetMirrored(CountBattleBookRp, countBattleBook, value); }
    int32_t CountCompensator() const { return countCompensator; }
    void CountCompensator(int32_t value) { SetMirrored(CountCompensatorRp, countCompensator, value); }
    int32_t LevelArmor() const { return levelArmor; }
    void LevelArmor(int32_t value) { SetMirrored(LevelArmorRp, levelArmor, value); }
    int32_t LevelBomb() const { return levelBomb; }
    void LevelBomb(int32_t value) { SetMirrored(LevelBombRp, levelBomb, value); }
    int32_t LevelKnife() const { return levelKnife; }
    void LevelKnife(int32_t value) { SetMirrored(LevelKnifeRp, levelKnife, value); }
    int32_t LevelCan() const { return levelCan; }
    void LevelCan(int32_t value) { SetMirrored(LevelCanRp, levelCan, value); }
    int32_t LevelGrip() const { return levelGrip; }
    void LevelGrip(int32_t value) { SetMirrored(LevelGripRp, levelGrip, value); }
    int32_t LevelMagazine() const { return levelMagazine; }
    void LevelMagazine(int32_t value) { SetMirrored(LevelMagazineRp, levelMagazine, value); }
    int32_t LevelScope() const { return levelScope; }
    void LevelScope(int32_t value) { SetMirrored(LevelScopeRp, levelScope, value); }
    int32_t LevelCompensator() const { return levelCompensator; }
    void LevelCompensator(int32_t value) { SetMirrored(LevelCompensatorRp, levelCompensator, value); }
    int32_t LevelBestWeapon() const { return levelBestWeapon; }
    void LevelBestWeapon(int32_t value) { SetMirrored(LevelBestWeaponRp, levelBestWeapon, value); }
    int32_t LevelBrain() const { return levelBrain; }
    void LevelBrain(int32_t value) { SetMirrored(LevelBrainRp, levelBrain, value); }
    int32_t LevelCar() const { return levelCar; }
    void LevelCar(int32_t value) { SetMirrored(LevelCarRp, levelCar, value); }
    int32_t LevelFindFood() const { return levelFindFood; }
    void LevelFindFood(int32_t value) { SetMirrored(LevelFindFoodRp, levelFindFood, value); }
    int32_t LevelFindWater() const { return levelFindWater; }
    void LevelFindWater(int32_t value) { SetMirrored(LevelFindWaterRp, levelFindWater, value); }
    int32_t LevelFindWood() const { return levelFindWood; }
    void LevelFindWood(int32_t value) { SetMirrored(LevelFindWoodRp, levelFindWood, value); }
    int32_t LevelFindParts() const { return levelFindParts; }
    void LevelFindParts(int32_t value) { SetMirrored(LevelFindPartsRp, levelFindParts, value); }

    // Reports one currency change to the server event log: nothing when the value is unchanged or while
    // SuppressCurrencyLog holds. The log's failures stay here, so a caller always goes on.
    void LogCurrency(std::string_view type, int32_t before, int32_t after);

    bool IsInitialized() const { return _isInitialized; }

    // --- Saving ---
    // Saves the world section; nothing before start-up, before the state is initialised or during a wipe.
    // Virtual so that a stand-in world can stand where the callers' saves are to be seen.
    virtual void SaveData();

    // --- Battle results and scene changes ---
    // countEnermyKill = the kills, and they are added to the group's lifetime total. No mission report.
    void SetKillEnermy(int32_t _count);
    // One more head-hit kill in the group's lifetime total, reported to the missions.
    void AddVelkrastCount();
    // The survival day + 1, then SaveData.
    void IncreaseSurvialDay();
    // The experience the last battle earns, from countEnermyKill: the group's bonus rate, the team's
    // skill "9903", and in a search battle the boss map's double and the map's gas_waste factor; in
    // single precision, truncated. No side effect.
    int32_t GetAddExp() const;
    // Adds to Exp what GetAddExp gives beyond what this battle has already paid, so a battle pays its
    // experience once whoever pays it; the amount added (never below 0).
    int32_t PayBattleExp();
    // The night's upkeep before a new day. The water and food use, the yields, the defeat test and the
    // group's progress arrive with the day cycle; until then a night passes without any of them.
    void CheckResourceBeforeNextDay();
    // The scene change every screen uses: GameManager::SceneLoad, with the loading screen when value is
    // set.
    void LoadScene(std::string _name, bool value);
    // Loads the active scene again without the loading screen, under the same one-load-at-a-time guard.
    void ReloadScene();

    // --- The survivor list ---
    // Every survivor's index equals its position in listPlayer after each operation, and once
    // SetPlayerInfo has run currentPlayerInfo is the element at indexPlayer itself. Survivor ids must be
    // rows of the character table: -1 is ignored where a survivor is added, any other unknown id is
    // logged and nothing is added.

    // Recruits a new survivor with rolled stats and a new unique id, and saves.
    void AddNewPlayer(int32_t _id, int32_t _tier, int32_t _grade);
    // Adds an owned survivor with the given values (loads, recruiting a candidate); a negative _uniqueID
    // gets a new one. No save.
    void AddPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _level, int32_t _weaponLevel,
                   int32_t _wasteFood, int32_t _wasteWater, float _weaponDamage, float _velkrastDamage,
                   float _attackRange, float _attackDelay, float _reload, float _moveSpeed, float _moaClick,
                   float _moaPress, int32_t _penetrationRate, int32_t _magazine, int32_t _burstNum,
                   int32_t _itemSlot01, int32_t _itemSlot02, int32_t _itemSlot03, int32_t _stataSerum,
                   int32_t _stateDispatch, int32_t _uniqueID);
    // Adds a rolled recruit candidate (no unique id, no index, no save).
    void AddNewSearchPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _stataBulletMode);
    // Adds a candidate with the given values and no skills (no unique id, no index, no save).
    void AddSearchPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _stataBulletMode,
                         int32_t _wasteFood, int32_t _wasteWater, float _weaponDamage, float _velkrastDamage,
                         float _attackRange, float _attackDelay, float _reload, float _moveSpeed,
                         float _moaClick, float _moaPress, int32_t _penetrationRate, int32_t _magazine,
                         int32_t _burstNum, int32_t _level, int32_t _weaponLevel, int32_t _itemSlot01,
                         int32_t _itemSlot02, int32_t _itemSlot03, int32_t _stataSerum,
                         int32_t _stateDispatch);
    // Removes the survivor whose index is _index (exile). A removal at or before the fielded survivor
    // fields the one before it (the same survivor when it was before); an index that no survivor holds
    // changes nothing.
    void RemovePlayerInfo(int32_t _index);
    // Every survivor's index = its position.
    void ResetPlayerList();
    // Fields the survivor at _index, clamped into the list, and rebuilds the summed skills; nothing for an
    // empty list.
    void SetPlayerInfo(int32_t _index);
    // When the fielded survivor is missing or infected, fields the first one at home and healthy; when
    // there is none, nothing changes.
    void CheckIndexPlayer();
    // Orders the owned survivors by damage, highest first (equal damages keep their order); the same
    // survivor stays fielded.
    void SortPlayerByDmg();
    // Adds up to count slots, never past 100; the number added.
    int32_t AddPlayerSlots(int32_t count);

    // The fielded survivor's character id; 0 when none is fielded.
    int32_t GetCurrentPlayerID() const;
    // The number of distinct survivors owned.
    int32_t GetPlayerCount_BookList() const;
    bool IsPlayerID(int32_t _id) const;
    std::shared_ptr<PlayerInfo> GetPlayerInfoByUniqueID(int32_t _uniqueID) const;
    // Owned survivors at home and healthy.
    int32_t GetEnablePlayerCount() const;
    int32_t GetSerumPlayerCount() const;
    // A weighted roll of the survivor's nightly upkeep bounds; 0 for an unknown survivor.
    int32_t GetPlayerWasteFood(int32_t _id) const;
    int32_t GetPlayerWasteWater(int32_t _id) const;

    // --- Plain fields ---
    // Start-up gate, set by the title: without it nothing is saved or loaded.
    bool bStart = false;
    // Flags the night and the screens leave for the lobby.
    bool bLevelUp = false;
    bool bStoreBullet = false;
    bool bFromSearch = false;
    bool bFromArcade = false;
    bool bDefeat = false;
    // The fielded survivor's weapon type is the map's best one (set at a search sortie).
    bool bBestWeapon = false;
    int32_t mapID = 101;
    // Position in listPlayer of the fielded survivor.
    int32_t indexPlayer = 0;
    int32_t totalCountPlayerSlot = 5;
    // Weapon type picked at the first weapon choice; -1 before it.
    int32_t indexFavoriteWeapon = -1;
    std::vector<std::shared_ptr<PlayerInfo>> listPlayer;
    std::shared_ptr<PlayerInfo> currentPlayerInfo = std::make_shared<PlayerInfo>();
    PlayerGroupInfo groupInfo;
    std::vector<std::shared_ptr<PlayerInfo>> listSearchPlayer;
    // While true the currency setters log nothing (a load being applied).
    bool SuppressCurrencyLog = false;
    BattleMode_Type battleType = BattleMode_Type::SearchMode;
    bool bSearchVictory = true;
    int32_t countEnermyKill = 0;
    // Experience already paid for the battle that runs: cleared when a battle starts, never saved.
    int32_t battleExpPaid = 0;
    // From the preferences "SettingBGM", "SettingSound" and "SettingPush" (1 = true).
    bool isBGMmute = false;
    bool isSOUNDmute = false;
    bool isPush = false;
    ArcadeInfo arcadeInfo;
    // LoadData has applied the world section.
    bool bLoadData = false;
    // A wipe is under way: nothing is saved.
    bool bInitSaveData = false;

    // --- The mirrors, in their declared order ---
    platform::ReactiveProperty<int32_t> CountDayRp{1};
    platform::ReactiveProperty<int32_t> PointVipRp{0};
    platform::ReactiveProperty<int32_t> ExpRp{0};
    platform::ReactiveProperty<int32_t> CountBulletRp{0};
    platform::ReactiveProperty<int32_t> CountCapRp{0};
    platform::ReactiveProperty<int32_t> CountFoodRp{0};
    platform::ReactiveProperty<int32_t> CountWaterRp{0};
    platform::ReactiveProperty<int32_t> CountWoodRp{0};
    platform::ReactiveProperty<int32_t> CountFuelRp{0};
    platform::ReactiveProperty<int32_t> CountPartsRp{0};
    platform::ReactiveProperty<int32_t> CountSerumRp{0};
    platform::ReactiveProperty<int32_t> CountFenceRp{0};
    platform::ReactiveProperty<int32_t> CountUpgradeItem01Rp{0};
    platform::ReactiveProperty<int32_t> CountUpgradeItem02Rp{0};
    platform::ReactiveProperty<int32_t> CountUpgradeItem03Rp{0};
    platform::ReactiveProperty<int32_t> CountArmorRp{0};
    platform::ReactiveProperty<int32_t> CountBombRp{0};
    platform::ReactiveProperty<int32_t> CountKnifeRp{0};
    platform::ReactiveProperty<int32_t> CountCanRp{0};
    platform::ReactiveProperty<int32_t> CountGripRp{0};
    platform::ReactiveProperty<int32_t> CountMagazineRp{0};
    platform::ReactiveProperty<int32_t> CountScopeRp{0};
    platform::ReactiveProperty<int32_t> CountBattleBookRp{0};
    platform::ReactiveProperty<int32_t> CountCompensatorRp{0};
    platform::ReactiveProperty<int32_t> LevelArmorRp{0};
    platform::ReactiveProperty<int32_t> LevelBombRp{0};
    platform::ReactiveProperty<int32_t> LevelKnifeRp{0};
    platform::ReactiveProperty<int32_t> LevelCanRp{0};
    platform::ReactiveProperty<int32_t> LevelGripRp{0};
    platform::ReactiveProperty<int32_t> LevelMagazineRp{0};
    platform::ReactiveProperty<int32_t> LevelScopeRp{0};
    platform::ReactiveProperty<int32_t> LevelCompensatorRp{0};
    platform::ReactiveProperty<int32_t> LevelBestWeaponRp{0};
    platform::ReactiveProperty<int32_t> LevelBrainRp{0};
    platform::ReactiveProperty<int32_t> LevelCarRp{0};
    platform::ReactiveProperty<int32_t> LevelFindFoodRp{0};
    platform::ReactiveProperty<int32_t> LevelFindWaterRp{0};
    platform::ReactiveProperty<int32_t> LevelFindWoodRp{0};
    platform::ReactiveProperty<int32_t> LevelFindPartsRp{0};
    platform::ReactiveProperty<int32_t> TotalCountWaterRp{0};
    platform::ReactiveProperty<int32_t> TotalCountFoodRp{0};
    platform::ReactiveProperty<int32_t> LevelFoodInvenRp{0};
    platform::ReactiveProperty<int32_t> LevelWaterInvenRp{0};
    platform::ReactiveProperty<int32_t> LevelDefenceWallRp{0};
    platform::ReactiveProperty<int32_t> LevelFenceRp{0};
    platform::ReactiveProperty<int32_t> LevelWellRp{0};
    platform::ReactiveProperty<int32_t> LevelFarmRp{0};

protected:
    // Reads the three settings and sets the master volume to 1.
    void Awake() override;
    // The first frame: the screen never sleeps and the app runs at 60 frames a second, and the game
    // managers open their saves and loads.
    void Start() override;

private:
    static void SetMirrored(platform::ReactiveProperty<int32_t>& mirror, int32_t& field, int32_t value) {
        mirror.Value(value);
        field = value;
    }
    void SetCurrency(std::string_view type, platform::ReactiveProperty<int32_t>& mirror, int32_t& field,
                     int32_t value) {
        LogCurrency(type, field, value);
        SetMirrored(mirror, field, value);
    }
    // Appends an owned survivor at the end of the list, its index set.
    void AppendPlayer(std::shared_ptr<PlayerInfo> info);

    // The properties' fields; the JSON key of each is its name without the leading underscore.
    int32_t _exp = 0;
    int32_t _pointVip = 0;
    int32_t _countDay = 1;
    int32_t _countBullet = 0;
    int32_t _countCap = 5;
    int32_t _countFood = 70;
    int32_t _countWater = 50;
    int32_t _countWood = 0;
    int32_t _countFuel = 0;
    int32_t _countParts = 0;
    int32_t _countSerum = 30;
    int32_t _countFence = 0;
    int32_t _countUpgradeItem01 = 5;
    int32_t _countUpgradeItem02 = 0;
    int32_t _countUpgradeItem03 = 0;
    // Capacities: 100 per store level + 100 once worked out.
    int32_t _totalCountFood = 100;
    int32_t _totalCountWater = 100;
    int32_t _levelFoodInven = 0;
    int32_t _levelWaterInven = 0;
    int32_t _levelDefenceWall = 0;
    int32_t _levelFence = 0;
    int32_t _levelWell = 0;
    int32_t _levelFarm = 0;
    int32_t levelArmor = 0;
    int32_t levelBomb = 0;
    int32_t levelKnife = 0;
    int32_t levelCan = 0;
    int32_t levelGrip = 0;
    int32_t levelMagazine = 0;
    int32_t levelScope = 0;
    int32_t levelCompensator = 0;
    int32_t levelBestWeapon = 0;
    int32_t levelBrain = 0;
    // 20 % more resources per level on search and dispatch rewards.
    int32_t levelCar = 0;
    int32_t levelFindFood = 0;
    int32_t levelFindWater = 0;
    int32_t levelFindWood = 0;
    int32_t levelFindParts = 0;
    int32_t countArmor = 5;
    int32_t countBomb = 5;
    int32_t countKnife = 5;
    int32_t countCan = 5;
    int32_t countGrip = 5;
    int32_t countMagazine = 5;
    int32_t countScope = 5;
    int32_t countCompensator = 5;
    // Each raises every survivor's level cap by 2.
    int32_t countBattleBook = 0;
    bool _isInitialized = false;
};
