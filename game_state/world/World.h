#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Singleton.h"
#include "game_state/records/ArcadeInfo.h"
#include "game_state/records/PlayerGroupInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/save/LegacyText.h"
#include "game_state/world/BattleMode_Type.h"
#include "platform/events/Event.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Task.h"

namespace GameData {
struct PlayerData;
}

// The one live game state, read and written directly by every screen, battle and manager: resources
// (the currencies), camp buildings and capacities, battle items and upgrades, the owned survivors and the
// recruit candidates, the group and arcade records, the survival day, the context of the last battle, the
// flags that battles and the night leave for the lobby, and the sound and push settings.
//
// Forty-seven values are also published as observable mirrors (<Name>Rp) that panels subscribe to. A
// property's setter pushes its mirror first and stores the field second, so a subscriber that reads the
// property in its notification still sees the old value. The twelve currency setters report each change
// to the server event log before both. Setters never clamp, save or report missions; the callers do.
// The mirrors start at their fields' defaults and every write of a mirrored field goes through the same
// helper, so a mirror and its field never disagree: a subscriber may take the mirror's value as the stock.
//
// Game-wide singleton; its files: World.cpp (state, properties, the currency log, life cycle),
// WorldPlayerList.cpp (the survivor list), WorldDayCycle.cpp (the day, the night's upkeep and the camp's
// forecasts), WorldOperations.cpp (upgrades, battle counters, scene changes, the unique-id renewal),
// WorldBattle.cpp (a battle's experience, paid once), WorldLegacy.cpp (the older one-text save),
// WorldPersistence.cpp (saving, loading and the app's states).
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

    // --- Loading ---
    // The start-up load of all game state, once per run: an older save is migrated or the save on the
    // device read, then the world, map, mission and tutorial sections are applied (a new game saves its
    // defaults), the derived state is worked out, and the server API learns that the data is loaded.
    void InitializeData();
    // Applies the world section of the save in memory, once (until bLoadData is cleared); without one the
    // new game's defaults become the section. Nothing before start-up.
    void LoadData();
    // The state derived after a load: the fielded survivor picked again, the group level checked against
    // the level table, the capacities 100 x store level + 100 with larger stocks cut down to them
    // (not logged), and the map records made when there are none.
    void InitData();
    // Brings the group level in line with the level table after a load: at most one level is gained.
    void SetSurvialDay();

    // --- The older one-text save "jsonString", read once by the migration ---
    // Reads it into the live state: survivors and candidates through AddPlayer and AddSearchPlayer, the
    // currencies with the currency log off. False, with nothing changed, when the text does not read, a
    // value has the wrong kind, a required key is missing or a list count is above 100; "empty" changes
    // nothing. Nothing before start-up.
    bool LoadData_Legacy();
    // The text read and checked whole, and what applying it does.
    std::optional<LegacyApply> PrepareData_Legacy();
    // Writes the live state in that form under "jsonString" (an owned survivor without a unique id gets
    // one first). Nothing before start-up or during a wipe.
    void SaveData_Legacy();

    // --- Saving ---
    // Saves the world section; nothing before start-up, before the state is initialised or during a wipe.
    // Virtual so that a stand-in world can stand where the callers' saves are to be seen.
    virtual void SaveData();

    // --- The day cycle ---
    // Water and food changes are logged as currency changes, but for a stock emptied or cut to a capacity.

    // One night, after the battle has moved the day on: the survivors drink and eat, the well and the
    // farm yield up to the capacities, then the camp falls when water, else food, runs out (that stock
    // becomes 0), or when the defence rate of the day just ended is 0 or less. A camp that stands (and
    // was not fallen already) counts the night for the group, which may rise a level, and today's special
    // stages and best weapons are drawn. Saves nothing: the caller's scene load does.
    void CheckResourceBeforeNextDay();
    // The day + 1, then SaveData.
    void IncreaseSurvialDay();
#ifdef CAMPZ_DEBUG_OPTIONS
    // Debug: skips _day days without upkeep (the group counts them and rises at most one level), draws
    // today's special stages and loads "Lobby Main" behind the loading screen, which saves.
    void IncreaseSurvialDayTest(int32_t _day);
#endif
    // The camp's upkeep a night: the sum over every owned survivor, away or infected ones too.
    int32_t GetWasteWater() const;
    int32_t GetWasteFood() const;
    // The yield a night: 5 per well (farm) level.
    int32_t GetAddWater() const;
    int32_t GetAddFood() const;
    // Adds up to the capacity (a stock above it is cut down to it, even by 0); logged.
    void AddWater(int32_t _add);
    void AddFood(int32_t _add);
    // The capacity of a store of the level: 100 per level on a base of 100.
    static int32_t GetTotalWaterInven(int32_t _level);
    static int32_t GetTotalFoodInven(int32_t _level);
    // The capacity from the store's level, and the stock cut down to it; not logged.
    void SetTotalWaterInven();
    void SetTotalFoodInven();
    // Nights the stock lasts at today's net use; -9999 when the yield covers the use.
    int32_t LeftDayWater() const;
    int32_t LeftDayFood() const;
    // The stock lasts fewer than 4 nights (never while the yield covers the use).
    bool CheckWarningWater() const;
    bool CheckWarningFood() const;
    // The camp's defence rate in percent against the day, at least 0: healthy survivors, their levels
    // and weapon levels, the wall and the fence hold it up, the day wears it down.
    float DefenceWallRate(int32_t _day) const;
    float DefenceWallRate() const;
    // Today's rate with the wall one level higher.
    float DefenceWallRate_NextLevelDefenceWall() const;
    // Today's rate with the fence factor 0.06 x level + 2 (higher than one more level would give).
    float DefenceWallRate_NextLevelFence() const;
    // The survivors' share of the defence: (1 + 0.3 x healthy survivors) x their levels and weapon levels.
    float DefenceWall_PlayerRate() const;
    // The experience the last battle earned from countEnermyKill: the group's bonus, the team's skill
    // "9903", the running experience buff, and in a search battle the boss map's double and the map's
    // gas_waste factor; single precision, truncated.
    int32_t GetAddExp() const;
    // The percent bonus on search resources: 20 per car level.
    int32_t GetAddResourceRate() const;
    // Nights needed at the group level to reach the next one; 999999999 for a level without a table row.
    static int32_t GetNeedNextLevel(int32_t level);

    // --- Operations ---
    // Gives every owned survivor a new unique id, one a second of game time, and saves 0.1 s after the
    // last. World's first frame starts it once per installation.
    void ResetPlayerInfoUniqueID();
    // Building upgrades: the level + 1, its achievement, SaveData. The two stores also
    // recompute their capacity and cut the stock down to it.
    void UpgradeWell();
    void UpgradeFarm();
    void UpgradeDefenceWall();
    void UpgradeFence();
    void UpgradeWaterInven();
    void UpgradeFoodInven();
    // Search upgrades: the level + _add and its achievement; no save.
    void UpgradeFindFood(int32_t _add);
    void UpgradeFindWater(int32_t _add);
    void UpgradeFindWood(int32_t _add);
    void UpgradeFindParts(int32_t _add);
    // One special bullet fired: one bullet less (logged), counted for the group and its achievement;
    // nothing at all while the bullet buff runs. The caller checks that a bullet is left.
    void RemoveSpeicalBullet();
    // One head hit, counted for the group and its achievement.
    void AddVelkrastCount();
    // Reports the running battle's kills on top of the group's total to the kill achievement; stores
    // nothing.
    void CurrentKillEnermy(int32_t _count);
    // At a battle's end: countEnermyKill = the kills, added to the group's total. No achievement report.
    void SetKillEnermy(int32_t _count);
    // Adds to Exp what GetAddExp gives beyond what this battle has already paid, so a battle pays its
    // experience once whoever pays it; the amount added (never below 0).
    int32_t PayBattleExp();
    // The scene change every screen uses: GameManager::SceneLoad, with the loading screen (which saves)
    // when value is set.
    void LoadScene(std::string _name, bool value);
    // Loads the active scene again without the loading screen, through the same one-load-at-a-time guard.
    void ReloadScene();
#ifdef CAMPZ_DEBUG_OPTIONS
    // Debug wipe of the device state: no save is written for the rest of the run, every preference is
    // deleted, the survivors go, the tutorial starts over and the first-lobby flag clears; a phone quits.
    // The data store's save is left alone.
    void InitSaveData();
#endif
    // Does nothing.
    void HighScoreCheck(bool _result);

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
    // The same two from a saved survivor, each value going to the parameter of its own name (a candidate's
    // unique id stays -1, an owned survivor's bullet mode 0).
    void AddPlayer(const GameData::PlayerData& saved);
    void AddSearchPlayer(const GameData::PlayerData& saved);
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
    platform::ReactiveProperty<int32_t> CountCapRp{5};
    platform::ReactiveProperty<int32_t> CountFoodRp{70};
    platform::ReactiveProperty<int32_t> CountWaterRp{50};
    platform::ReactiveProperty<int32_t> CountWoodRp{0};
    platform::ReactiveProperty<int32_t> CountFuelRp{0};
    platform::ReactiveProperty<int32_t> CountPartsRp{0};
    platform::ReactiveProperty<int32_t> CountSerumRp{30};
    platform::ReactiveProperty<int32_t> CountFenceRp{0};
    platform::ReactiveProperty<int32_t> CountUpgradeItem01Rp{5};
    platform::ReactiveProperty<int32_t> CountUpgradeItem02Rp{0};
    platform::ReactiveProperty<int32_t> CountUpgradeItem03Rp{0};
    platform::ReactiveProperty<int32_t> CountArmorRp{5};
    platform::ReactiveProperty<int32_t> CountBombRp{5};
    platform::ReactiveProperty<int32_t> CountKnifeRp{5};
    platform::ReactiveProperty<int32_t> CountCanRp{5};
    platform::ReactiveProperty<int32_t> CountGripRp{5};
    platform::ReactiveProperty<int32_t> CountMagazineRp{5};
    platform::ReactiveProperty<int32_t> CountScopeRp{5};
    platform::ReactiveProperty<int32_t> CountBattleBookRp{0};
    platform::ReactiveProperty<int32_t> CountCompensatorRp{5};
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
    platform::ReactiveProperty<int32_t> TotalCountWaterRp{100};
    platform::ReactiveProperty<int32_t> TotalCountFoodRp{100};
    platform::ReactiveProperty<int32_t> LevelFoodInvenRp{0};
    platform::ReactiveProperty<int32_t> LevelWaterInvenRp{0};
    platform::ReactiveProperty<int32_t> LevelDefenceWallRp{0};
    platform::ReactiveProperty<int32_t> LevelFenceRp{0};
    platform::ReactiveProperty<int32_t> LevelWellRp{0};
    platform::ReactiveProperty<int32_t> LevelFarmRp{0};

protected:
    // Reads the three settings and sets the master volume to 1.
    void Awake() override;
    // The first frame: the screen never sleeps and the app runs at 60 frames a second, the game managers
    // open their saves and loads, on an installation that has not had it yet the survivors' unique ids are
    // renewed ("ResetUniqueID"), and World starts listening for the app going to the background once the
    // framework's system manager is there.
    void Start() override;
    // Stops listening to the system manager.
    void OnDestroy() override;
    // Saves every section but dispatch, writes the preferences and starts the event log's flush.
    void OnApplicationQuit() override;

private:
    // One whole-number key of the older save and the value it names.
    struct LegacyKey;
    static const std::vector<LegacyKey>& LegacyKeys();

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
    // The group one level up: the count starts again and the need is the new level's.
    void RaiseGroupLevel();
    // The defence rate against the day with the given wall and fence factors.
    float DefenceRate(int32_t day, int32_t wallFactor, float fenceFactor) const;
    platform::Routine CoResetUniqueID();
    // Waits a frame at a time for the system manager, then subscribes to its background and foreground.
    static platform::Task<void> SubscribeSystemEventsAsync(platform::Ref<World> self);
    // Background: the screen may sleep again, the world section is saved and the event log flushed.
    void OnSystemBackground();
    // Foreground: the screen never sleeps.
    void OnSystemForeground();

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
    platform::Subscription backgroundSubscription_;
    platform::Subscription foregroundSubscription_;
};
