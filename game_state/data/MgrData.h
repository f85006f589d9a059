#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Singleton.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/records/FriendData.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/records/MissionProcessInfo.h"
#include "game_state/save/LegacyText.h"
#include "platform/events/ReactiveProperty.h"

class mapRow;
class map_help_rewardRow;
class promote_recipeRow;

// The game data that is not part of World: map and stage progress with today's two special maps, the
// counters of a running stage battle, the dispatch offers, the survivor book, the friend rewards and a few
// one-time flags; with the fixed upgrade-shop prices, the camp and shop price formulas, new survivor
// unique ids and look-ups into the map, map_help_reward and promote_recipe tables. Game-wide singleton;
// its files: MgrData.cpp (maps, stages, look-ups, unique ids), MgrDataPrices.cpp, MgrDataDispatch.cpp
// (dispatch offers and the book), MgrDataPersistence.cpp (the section saves and loads), MgrDataLegacy.cpp
// (the older per-section texts).
//
// Draws go through the engine's random source. The table look-ups give the row itself or null.
class MgrData : public OrvaneLib::Singleton<MgrData> {
public:
    static constexpr std::string_view kTypeName = "MgrData";
    // Friend reward items made when there are none.
    static constexpr int32_t kFriendRewardItems = 6;

    // --- Maps and stages ---
    // listMapInfo becomes one record per map row, in row order, each with a drawn best weapon type. No save.
    void InitMapInfo();
    // Appends a new record; nothing for the id -1.
    void AddMapInfo(int32_t id, int32_t weaponType);
    // A new best weapon type drawn for every map. No save.
    void SetBestWeaponType();
    // The best weapon type of the map's record; 0 when there is none.
    int32_t GetBestWeaponType(int32_t mapID) const;
    // The map's record, or null.
    std::shared_ptr<MapItemInfo> GetMapInfo(int32_t mapID) const;
    // Today's help map and boss map, drawn from the maps the group's level has reached (two different
    // maps), none before day 5; then the map section is saved.
    void CheckSpecialStage();

    // --- Table look-ups: the first matching row, or null ---
    static const mapRow* GetMapData(int32_t id);
    static const map_help_rewardRow* GetMapHelpData(int32_t id);
    static const promote_recipeRow* GetPlayerUpradeRecipe(int32_t playerTier, int32_t playerGrade,
                                                          int32_t weaponType);
    // A recipe row's materials as (item id, count) in recipe order; the empty places (item -1) left out.
    static std::vector<std::pair<int32_t, int32_t>> GetPlayerUpgradeItems(const promote_recipeRow& row);

    // --- The running stage battle's head hits ---
    platform::ReadOnlyReactiveProperty<int32_t> StageMode_VelkrastCount() {
        return platform::ReadOnlyReactiveProperty<int32_t>(_stageMode_VelkrastCount);
    }
    int32_t stageMode_VeelkrastCount() const { return _stageMode_VelkrastCount.Value(); }
    void stageMode_VeelkrastCount(int32_t value) { _stageMode_VelkrastCount.Value(value); }

    // --- Prices, from World's levels and counts ---
    // In wood.
    int32_t GetPrice_Farm() const;
    int32_t GetPrice_Well() const;
    int32_t GetPrice_FoodInven() const;
    int32_t GetPrice_WaterInven() const;
    int32_t GetPrice_DefenceWall() const;
    // In fence material; always a multiple of 10.
    int32_t GetPrice_Fence() const;
    // In bottle caps.
    int32_t GetPrice_FindFood() const;
    int32_t GetPrice_FindWater() const;
    int32_t GetPrice_FindWood() const;
    int32_t GetPrice_FindParts() const;
    int32_t GetPrice_BattleBook() const;

    // --- Dispatch offers and the book ---
    // Appends one ready offer to a destination drawn by rate, with its infection chance, duration,
    // difficulty and the survivors it needs; nothing when the rates sum to 0. No save.
    void CreateDispatchItem();
    // Rolls an offer into the record in place by the same draws (its index, end and squad are left as
    // they are); false, and the record untouched, when the rates sum to 0. No save.
    bool RollDispatchItem(DispatchItemInfo& item) const;
    // A difficulty 1 to 7 drawn with the odds of levelDispatch.
    int32_t GetDifficultDispatch() const;
    // How many survivors an offer of the difficulty needs, drawn.
    static int32_t GetCount_NeedPlayer(int32_t levelDifficulty);
    // No survivor away, and three new offers; saved.
    void FirstDispatchSetting();
    // Marks as away exactly the owned survivors that an offer lists. No save.
    void ResetDispatchStateInfo();
    // A new offer is due: five or more offers, or enough 3-hour steps since the dispatch timer ran out to
    // fill five (the lobby's dispatch badge).
    bool Check_DispatchList() const;
    // A book reward can be claimed: a page claimable, a page's cool-down over, a page whose survivors are
    // all owned, or the next collection milestone reached (the lobby's book badge).
    bool Check_BookListReward() const;

    // --- Section saves: nothing before bStart ---
    void SaveData_Map();
    void SaveData_InAppPurchase();
    // Also makes the six friend reward items when there are none; they are written by the next save.
    void SaveData_Friend();
    void SaveData_Book();
    void SaveData_Dispatch();
    // --- Section loads: nothing before bStart. Each applies its section of the save in memory, or, when
    // the save has none, makes and saves the section's defaults ---
    // Without a map record after the application, the records are made afresh (not saved).
    void LoadData_Map();
    void LoadData_InAppPurchase();
    void LoadData_Friend();
    // The book list gets one entry per book page: unclaimed pages are padded on, and a new game starts
    // with all of them at 0.
    void LoadData_Book();
    void LoadData_Dispatch();

    // --- The older per-section texts, read once by the migration: nothing before bStart. Each reads and
    // checks its whole text first and returns false, changing nothing, when the text does not read, a value
    // has the wrong kind, a map lacks its id or weapon type, or a count is above its bound (maps: the map
    // table's rows; offers 10; an offer's survivors 9; gift ids 5). Prepare gives what applying the checked
    // text does, LoadData reads and applies ---
    bool LoadData_Map_Legacy();
    bool LoadData_Dispatch_Legacy();
    bool LoadData_Book_Legacy();
    bool LoadData_Friend_Legacy();
    bool LoadData_InAppPurchase_Legacy();
    std::optional<LegacyApply> PrepareData_Map_Legacy();
    std::optional<LegacyApply> PrepareData_Dispatch_Legacy();
    std::optional<LegacyApply> PrepareData_Book_Legacy();
    std::optional<LegacyApply> PrepareData_Friend_Legacy();
    std::optional<LegacyApply> PrepareData_InAppPurchase_Legacy();

    // A new survivor unique id: the whole seconds since 1970-01-01T08:00:00 UTC (a half second to the
    // even neighbour) plus a draw from 0 to 99, kept below 2^31 by wrapping. It is drawn again until no
    // owned survivor holds it; when a second's hundred ids are all held it takes the next free one past
    // them, so ids made within one second stay distinct however many there are.
    static int32_t GetUniqueID();

    // --- Fields, in their declared order ---
    // Start-up gate, set by World's first frame: without it nothing is saved or loaded.
    bool bStart = false;
    std::vector<FriendData> listFriends;
    // The friend reward items, id 0 to 5.
    std::vector<MissionProcessInfo> listMissionInfo_Friend;
    // 1 once the friends' special reward is taken or its time ran out.
    int32_t stateSpecialReward = 0;
    // Friends a gift was sent to today, in order; the daily reset empties it.
    std::vector<std::string> listFriendId_SendGift;
    int32_t stateFirstLobby = 0;
    // 1 once the lobby was entered since start-up or the last daily reset.
    int32_t stateStartLobby = 0;
    // 1 once the reward for visiting that social page was sent.
    int32_t stateFacebookLike = 0;
    int32_t stateTwitterLike = 0;
    int32_t stateVuntoLike = 0;
    // While 0 the friends button shows a badge.
    int32_t stateFacebookLogin = 0;
    // Collection milestones claimed: milestone k needs 10 k + 10 distinct survivors.
    int32_t stateBookReward_PlayerCount = 0;
    // Per book page (book_id): 0 incomplete, 1 claimable, 2 claimed and cooling down.
    std::vector<int32_t> listBookSubRewardInfo;
    // Picks the difficulty odds of new offers.
    int32_t levelDispatch = 1;
    // Offer count of the old preference format.
    int32_t countDispatchItem = 0;
    std::vector<std::shared_ptr<DispatchItemInfo>> listDispatchItem;
    // Today's help map and boss map; -1 none.
    int32_t mapIdHelp = 0;
    int32_t mapIdBoss = 0;
    std::vector<std::shared_ptr<MapItemInfo>> listMapInfo;
    // The running stage battle: map number (1-based), stage 0 to 9, difficulty 0 to 2, wave 0 to 2.
    int32_t stageMode_MapNumber = 1;
    int32_t stageMode_StageNumber = 1;
    int32_t stageMode_Level = 0;
    int32_t stageMode_Wave = 0;
    // Head hits of the running stage battle; the battle's counter observes it.
    platform::ReactiveProperty<int32_t> _stageMode_VelkrastCount{0};
    int32_t stageMode_KillCount = 0;
    // The record of the running stage battle's map, one of listMapInfo.
    std::shared_ptr<MapItemInfo> mapInfo;
    // Upgrade-shop prices in bottle caps.
    int32_t price_Armor = 500;
    int32_t price_Bomb = 100;
    int32_t price_Knife = 200;
    int32_t price_Can = 100;
    int32_t price_Com = 100;
    int32_t price_Grip = 100;
    int32_t price_Mag = 100;
    int32_t price_BestWeapon = 200;
    int32_t price_Brain = 100;
    int32_t price_Car = 300;
};
