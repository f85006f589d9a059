/*
 * Copies the live game state into plain record structs for the save. CreateUserGameData first
 * checks that the four owners exist, then calls one conversion per section; each of these fetches
 * its own owner and hands nested objects and lists to the file-local helpers. Live fields are read
 * through const pointers and references. DataLoader takes the same record back field by field, so
 * a field added on one side also has to be added on the other and in the record type, or its value
 * is lost over a save and a load.
 */
#include "game_state/save/DataConverter.h"

#include <memory>
#include <utility>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"

namespace {

// Null entries are left out, so the saved list closes up: {A, null, B} is stored as {A, B}, and B
// moves from position 2 to position 1.
std::vector<GameData::PlayerData> ConvertPlayers(const std::vector<std::shared_ptr<PlayerInfo>>& players) {
    std::vector<GameData::PlayerData> saved;
    saved.reserve(players.size());
    for (const auto& info : players) {
        if (info) {
            saved.push_back(DataConverter::ConvertPlayerInfo(*info));
        }
    }
    return saved;
}

// The record is filled field by field, so a counter forgotten here still compiles and is saved
// with its default. ApplyGroup in DataLoader is the matching reader.
GameData::PlayerGroupData ConvertGroup(const PlayerGroupInfo& group) {
    GameData::PlayerGroupData saved;
    saved.groupName = group.GroupName();
    saved.level = group.Level();
    saved.totalCount_Nextlevel = group.totalCount_Nextlevel;
    saved.count_Nextlevel = group.count_Nextlevel;
    saved.addRate_Exp = group.addRate_Exp;
    saved.maximumDay = group.maximumDay;
    saved.totalCount_Day = group.totalCount_Day;
    saved.totalCount_Kill = group.totalCount_Kill;
    saved.totalCount_Velkrast = group.totalCount_Velkrast;
    saved.totalCount_SavePlayer = group.totalCount_SavePlayer;
    saved.totalCount_GameOver = group.totalCount_GameOver;
    saved.arcadeBestScore = group.arcadeBestScore;
    saved.totalCount_UseBullet = group.totalCount_UseBullet;
    saved.totalCount_UseBattleItem = group.totalCount_UseBattleItem;
    saved.totalCount_UpgradePlayer = group.totalCount_UpgradePlayer;
    saved.totalCount_PlayArcadeMode = group.totalCount_PlayArcadeMode;
    saved.totalCount_PlayHellMode = group.totalCount_PlayHellMode;
    saved.totalCount_Ad = group.totalCount_Ad;
    saved.totalCount_UseSerum = group.totalCount_UseSerum;
    saved.totalCount_ExilePlayer = group.totalCount_ExilePlayer;
    saved.totalCount_PlayerSearch = group.totalCount_PlayerSearch;
    return saved;
}

GameData::ArcadeData ConvertArcade(const ArcadeInfo& arcade) {
    // Filled by position: the order has to follow the declaration in ArcadeData. All seven values
    // are int32_t, so two swapped lines would compile and exchange their meaning in the save.
    return GameData::ArcadeData{arcade.rank,
                                arcade.weaponType,
                                arcade.stateReceiveSeasonReward,
                                arcade.stateReceiveDailyReward,
                                arcade.countSeason,
                                arcade.countPlay,
                                arcade.countTicket};
}

// A stage is known by its position alone, as no stage number is written. Entries must not be
// skipped or reordered here, because ApplyStages hands saved entry i back to stage i.
std::vector<GameData::MapStageData> ConvertStages(const std::vector<MapStageInfo>& stages) {
    std::vector<GameData::MapStageData> saved;
    saved.reserve(stages.size());
    for (const MapStageInfo& stage : stages) {
        saved.push_back(GameData::MapStageData{stage.stateClear, stage.countStar});
    }
    return saved;
}

// A map is stored with its own mapID, while its stages are told apart by which of the three
// difficulty lists they are in and by their place there.
GameData::MapItemData ConvertMap(const MapItemInfo& info) {
    GameData::MapItemData saved;
    saved.mapID = info.mapID;
    saved.weaponType = info.weaponType;
    saved.currentStageLevel = info.currentStageLevel;
    saved.stageEasyReward01 = info.stageEasyReward01;
    saved.stageEasyReward02 = info.stageEasyReward02;
    saved.stageEasyReward03 = info.stageEasyReward03;
    saved.stageNormalReward01 = info.stageNormalReward01;
    saved.stageNormalReward02 = info.stageNormalReward02;
    saved.stageNormalReward03 = info.stageNormalReward03;
    saved.stageHardReward01 = info.stageHardReward01;
    saved.stageHardReward02 = info.stageHardReward02;
    saved.stageHardReward03 = info.stageHardReward03;
    saved.listStageInfo_Easy = ConvertStages(info.listStageInfo_Easy);
    saved.listStageInfo_Normal = ConvertStages(info.listStageInfo_Normal);
    saved.listStageInfo_Hard = ConvertStages(info.listStageInfo_Hard);
    return saved;
}

// The offer's indexItem is not written; ApplyOffer sets it again from the offer's place in the
// saved list.
GameData::DispatchItemData ConvertOffer(const DispatchItemInfo& item) {
    GameData::DispatchItemData saved;
    // Stored as the enumerator's number and cast back on load, so renumbering DispatchItemState
    // would change the meaning of offers already saved.
    saved.state = static_cast<int32_t>(item.state);
    saved.indexMap = item.indexMap;
    saved.rateInfection = item.rateInfection;
    saved.timeDispatch = item.timeDispatch;
    saved.originTimeDispatch = item.originTimeDispatch;
    saved.levelDifficulty = item.levelDifficulty;
    saved.countWeapon01 = item.countWeapon01;
    saved.countWeapon02 = item.countWeapon02;
    saved.countWeapon03 = item.countWeapon03;
    saved.countWeapon04 = item.countWeapon04;
    saved.strStartTime = item.strStartTime;
    saved.listPlayer = item.listPlayer;
    // The result travels as a group that hangs on rewardExp. While that is unset, the reward
    // pieces, the infected list and the double flag keep the record's defaults, whatever the live
    // offer holds, and ApplyReward stops at the same test.
    if (item.rewardExp) {
        saved.rewardExp = item.rewardExp;
        std::vector<GameData::DispatchRewardItemData> pieces;
        pieces.reserve(item.listRewardItem.size());
        for (const DispatchRewardItem& piece : item.listRewardItem) {
            pieces.push_back({piece.item_id, piece.img_index, piece.count});
        }
        // Assigned even when there are no pieces, so a result without items is stored as an empty
        // list, not as a missing one.
        saved.listRewardItem = std::move(pieces);
        saved.listInfected = item.listInfected;
        saved.bDoubleReward = item.bDoubleReward;
    }
    return saved;
}

// Serves the normal and the daily missions alike. Id, level and state are kept for each mission,
// so the loader can rebuild the entries without knowing their positions.
std::vector<GameData::MissionProcessData> ConvertProgress(const std::vector<MissionProcessInfo>& missions) {
    std::vector<GameData::MissionProcessData> saved;
    saved.reserve(missions.size());
    for (const MissionProcessInfo& mission : missions) {
        saved.push_back(GameData::MissionProcessData{mission.id, mission.level, mission.stateMission});
    }
    return saved;
}

}  // namespace

bool DataConverter::IsDataReady() {
    // ExistingInstance is asked instead of Instance, which makes its singleton on first use: the
    // test must not bring to life the very owner it is looking for.
    return World::ExistingInstance() != nullptr && MgrData::ExistingInstance() != nullptr &&
           MgrMission::ExistingInstance() != nullptr && MgrTutorial::ExistingInstance() != nullptr;
}

std::optional<GameData::UserGameData> DataConverter::CreateUserGameData() {
    // A section built without its owner would hold defaults yet still count as present, and
    // DataLoader would apply those zeros as real progress. Giving no record at all prevents that.
    if (!IsDataReady()) {
        return std::nullopt;
    }
    GameData::UserGameData record;
    // Each assignment sets the optional section, so a record returned from here has all eight,
    // even where a section's lists are empty.
    record.worldData = ConvertWorldData();
    record.mapData = ConvertMapData();
    record.inAppPurchaseData = ConvertInAppPurchaseData();
    record.friendData = ConvertFriendData();
    record.bookData = ConvertBookData();
    record.dispatchData = ConvertDispatchData();
    record.missionData = ConvertMissionData();
    record.tutorialData = ConvertTutorialData();
    return record;
}

GameData::WorldData DataConverter::ConvertWorldData() {
    GameData::WorldData saved;
    const World* world = World::Instance();
    // Needed for direct calls, which do not pass through the check in CreateUserGameData. The
    // caller gets a section of default values and cannot tell it from a new game by its type.
    if (world == nullptr) {
        return saved;
    }
    const World& w = *world;
    // Called without an argument these accessors read the value; DataLoader calls the same names
    // with an argument to set it.
    saved.countDay = w.CountDay();
    saved.indexPlayer = w.indexPlayer;
    saved.totalCountPlayerSlot = w.totalCountPlayerSlot;
    saved.indexFavoriteWeapon = w.indexFavoriteWeapon;
    saved.exp = w.Exp();
    saved.pointVip = w.PointVip();
    // Group and arcade records are written on every conversion, although the loader also accepts a
    // world section that lacks them.
    saved.groupInfo = ConvertGroup(w.groupInfo);
    saved.arcadeInfo = ConvertArcade(w.arcadeInfo);
    saved.listPlayer = ConvertPlayers(w.listPlayer);
    saved.listSearchPlayer = ConvertPlayers(w.listSearchPlayer);
    // These are the twelve currencies that DataLoader restores with the currency log suppressed;
    // the levels and item counts further down are restored after that.
    saved.countBullet = w.CountBullet();
    saved.countCap = w.CountCap();
    saved.countFood = w.CountFood();
    saved.countWater = w.CountWater();
    saved.countWood = w.CountWood();
    saved.countFuel = w.CountFuel();
    saved.countParts = w.CountParts();
    saved.countSerum = w.CountSerum();
    saved.countFence = w.CountFence();
    saved.countUpgradeItem01 = w.CountUpgradeItem01();
    saved.countUpgradeItem02 = w.CountUpgradeItem02();
    saved.countUpgradeItem03 = w.CountUpgradeItem03();
    saved.levelFoodInven = w.LevelFoodInven();
    saved.levelWaterInven = w.LevelWaterInven();
    saved.levelDefenceWall = w.LevelDefenceWall();
    saved.levelFence = w.LevelFence();
    saved.levelWell = w.LevelWell();
    saved.levelFarm = w.LevelFarm();
    saved.levelArmor = w.LevelArmor();
    saved.levelBomb = w.LevelBomb();
    saved.levelKnife = w.LevelKnife();
    saved.levelCan = w.LevelCan();
    saved.levelGrip = w.LevelGrip();
    saved.levelMagazine = w.LevelMagazine();
    saved.levelScope = w.LevelScope();
    saved.levelCompensator = w.LevelCompensator();
    saved.levelBestWeapon = w.LevelBestWeapon();
    saved.levelBrain = w.LevelBrain();
    saved.levelCar = w.LevelCar();
    saved.levelFindFood = w.LevelFindFood();
    saved.levelFindWater = w.LevelFindWater();
    saved.levelFindWood = w.LevelFindWood();
    saved.levelFindParts = w.LevelFindParts();
    saved.countArmor = w.CountArmor();
    saved.countBomb = w.CountBomb();
    saved.countKnife = w.CountKnife();
    saved.countCan = w.CountCan();
    saved.countGrip = w.CountGrip();
    saved.countMagazine = w.CountMagazine();
    saved.countScope = w.CountScope();
    saved.countCompensator = w.CountCompensator();
    saved.countBattleBook = w.CountBattleBook();
    return saved;
}

// Works on the object passed in and needs no singleton, so one player can be converted alone.
// ConvertPlayers uses it for both the camp's list and the search list, and World takes the same
// record back through AddPlayer and AddSearchPlayer.
GameData::PlayerData DataConverter::ConvertPlayerInfo(const PlayerInfo& info) {
    GameData::PlayerData saved;
    saved.uniqueID = info.uniqueID;
    saved.playerID = info.playerID;
    saved.playerTier = info.playerTier;
    saved.playerGrade = info.playerGrade;
    saved.playerLevel = info.playerLevel;
    saved.playerWeaponLevel = info.playerWeaponLevel;
    saved.playerItemSlot01 = info.playerItemSlot01;
    saved.playerItemSlot02 = info.playerItemSlot02;
    saved.playerItemSlot03 = info.playerItemSlot03;
    saved.stateSerum = info.stateSerum;
    saved.stateDispatch = info.stateDispatch;
    saved.stateBulletMode = info.stateBulletMode;
    saved.wasteFood = info.wasteFood;
    saved.wasteWater = info.wasteWater;
    saved.weaponDamage = info.weaponDamage;
    saved.velkrastDamage = info.velkrastDamage;
    saved.attackRange = info.attackRange;
    saved.attackDelay = info.attackDelay;
    saved.reload = info.reload;
    saved.moveSpeed = info.moveSpeed;
    saved.moaClick = info.moaClick;
    saved.moaPress = info.moaPress;
    saved.penetrationRate = info.penetrationRate;
    saved.magazine = info.magazine;
    saved.burstNum = info.burstNum;
    return saved;
}

GameData::MapData DataConverter::ConvertMapData() {
    GameData::MapData saved;
    const MgrData* data = MgrData::Instance();
    if (data == nullptr) {
        return saved;
    }
    saved.mapIdHelp = data->mapIdHelp;
    saved.mapIdBoss = data->mapIdBoss;
    std::vector<GameData::MapItemData> maps;
    maps.reserve(data->listMapInfo.size());
    for (const auto& info : data->listMapInfo) {
        // Null maps are dropped; the others keep their relative order and their mapID.
        if (info) {
            maps.push_back(ConvertMap(*info));
        }
    }
    // The list is set even when no map was found. For the loader an empty list and a missing one
    // come to the same: the live list ends up empty.
    saved.listMapInfo = std::move(maps);
    return saved;
}

GameData::InAppPurchaseData DataConverter::ConvertInAppPurchaseData() {
    const MgrData* data = MgrData::Instance();
    if (data == nullptr) {
        return {};
    }
    // Filled by position, so the order has to match the declaration of InAppPurchaseData.
    return GameData::InAppPurchaseData{data->stateFirstLobby, data->stateFacebookLike, data->stateTwitterLike,
                                       data->stateVuntoLike, data->stateFacebookLogin};
}

GameData::FriendData DataConverter::ConvertFriendData() {
    GameData::FriendData saved;
    const MgrData* data = MgrData::Instance();
    if (data == nullptr) {
        return saved;
    }
    saved.stateSpecialReward = data->stateSpecialReward;
    std::vector<int32_t> items;
    items.reserve(data->listMissionInfo_Friend.size());
    // Just the state is kept for a friend mission; its id and level are dropped. The position
    // stands in for the id on load, so states {0, 2, 1} come back as missions 0, 1 and 2, each
    // with level 0.
    for (const MissionProcessInfo& item : data->listMissionInfo_Friend) {
        items.push_back(item.stateMission);
    }
    saved.listMissionInfo_Friend = std::move(items);
    saved.listFriendId_SendGift = data->listFriendId_SendGift;
    return saved;
}

GameData::BookData DataConverter::ConvertBookData() {
    const MgrData* data = MgrData::Instance();
    if (data == nullptr) {
        return {};
    }
    // By position again: the milestone state first, then the page states, copied whole so that
    // each keeps its index.
    return GameData::BookData{data->stateBookReward_PlayerCount, data->listBookSubRewardInfo};
}

GameData::DispatchData DataConverter::ConvertDispatchData() {
    GameData::DispatchData saved;
    const MgrData* data = MgrData::Instance();
    if (data == nullptr) {
        return saved;
    }
    saved.levelDispatch = data->levelDispatch;
    std::vector<GameData::DispatchItemData> offers;
    offers.reserve(data->listDispatchItem.size());
    for (const auto& item : data->listDispatchItem) {
        // Skipping a null offer renumbers those behind it: with {A, null, B} live, B is saved
        // second and comes back with indexItem 1.
        if (item) {
            offers.push_back(ConvertOffer(*item));
        }
    }
    saved.listDispatchItem = std::move(offers);
    return saved;
}

GameData::MissionData DataConverter::ConvertMissionData() {
    GameData::MissionData saved;
    const MgrMission* missions = MgrMission::Instance();
    if (missions == nullptr) {
        return saved;
    }
    // The two lists stay separate in the record, since an entry carries nothing that says whether
    // it is a daily mission.
    saved.listMissionInfo = ConvertProgress(missions->listMissionInfo);
    saved.listDailyMissionInfo = ConvertProgress(missions->listDailyMissionInfo);
    return saved;
}

GameData::TutorialData DataConverter::ConvertTutorialData() {
    const MgrTutorial* tutorial = MgrTutorial::Instance();
    if (tutorial == nullptr) {
        return {};
    }
    const MgrTutorial& t = *tutorial;
    // Ten values by position, read across each row and then down. They must follow the declaration
    // order of TutorialData, in which the upgrade index stands between the state values.
    return GameData::TutorialData{t.indexTutorial,      t.stateButton_Survivor,  t.stateButton_Store,
                                  t.stateButton_Arcade, t.stateButton_BookList,  t.stateButton_Dispatch,
                                  t.stateReborn,        t.indexTutorial_Upgrade, t.stateUpgrade,
                                  t.stateLevelUp};
}
