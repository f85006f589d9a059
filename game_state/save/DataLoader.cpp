/*
 * Puts a saved record back into the live owners World, MgrData, MgrMission and MgrTutorial.
 * ApplyUserGameData passes each section to its own method, which does nothing if the section is
 * missing or its owner is null, so a partial record leaves the other state as it was. Inside a
 * section that is present, lists are emptied before they are refilled, so a second load replaces
 * entries instead of adding to them. Dispatch and tutorial data end with a refresh call that has
 * to come after their fields are set. DataConverter is the writing counterpart.
 */
#include "game_state/save/DataLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"

namespace {

// Name and level go through setters, the counters straight into the fields. Every value is
// overwritten, including those that are zero in the save.
void ApplyGroup(PlayerGroupInfo& group, const GameData::PlayerGroupData& saved) {
    // The saved name is optional; without one the group gets an empty name instead of keeping the
    // live one.
    group.GroupName(saved.groupName.value_or(std::string()));
    group.Level(saved.level);
    group.totalCount_Nextlevel = saved.totalCount_Nextlevel;
    group.count_Nextlevel = saved.count_Nextlevel;
    group.addRate_Exp = saved.addRate_Exp;
    group.maximumDay = saved.maximumDay;
    group.totalCount_Day = saved.totalCount_Day;
    group.totalCount_Kill = saved.totalCount_Kill;
    group.totalCount_Velkrast = saved.totalCount_Velkrast;
    group.totalCount_SavePlayer = saved.totalCount_SavePlayer;
    group.totalCount_GameOver = saved.totalCount_GameOver;
    group.arcadeBestScore = saved.arcadeBestScore;
    group.totalCount_UseBullet = saved.totalCount_UseBullet;
    group.totalCount_UseBattleItem = saved.totalCount_UseBattleItem;
    group.totalCount_UpgradePlayer = saved.totalCount_UpgradePlayer;
    group.totalCount_PlayArcadeMode = saved.totalCount_PlayArcadeMode;
    group.totalCount_PlayHellMode = saved.totalCount_PlayHellMode;
    group.totalCount_Ad = saved.totalCount_Ad;
    group.totalCount_UseSerum = saved.totalCount_UseSerum;
    group.totalCount_ExilePlayer = saved.totalCount_ExilePlayer;
    group.totalCount_PlayerSearch = saved.totalCount_PlayerSearch;
}

// Field by field, so the order of these lines is free, unlike the positional fill in
// ConvertArcade.
void ApplyArcade(ArcadeInfo& arcade, const GameData::ArcadeData& saved) {
    arcade.rank = saved.rank;
    arcade.weaponType = saved.weaponType;
    arcade.stateReceiveSeasonReward = saved.stateReceiveSeasonReward;
    arcade.stateReceiveDailyReward = saved.stateReceiveDailyReward;
    arcade.countSeason = saved.countSeason;
    arcade.countPlay = saved.countPlay;
    arcade.countTicket = saved.countTicket;
}

// The twelve currencies, bullets first, without a currency log entry.
void ApplyCurrencies(World& w, const GameData::WorldData& saved) {
    // Has to be set before the first setter and cleared after the last. A currency added to the
    // save belongs between the two, or loading it would be logged like a change made in play.
    w.SuppressCurrencyLog = true;
    w.CountBullet(saved.countBullet);
    w.CountCap(saved.countCap);
    w.CountFood(saved.countFood);
    w.CountWater(saved.countWater);
    w.CountWood(saved.countWood);
    w.CountFuel(saved.countFuel);
    w.CountParts(saved.countParts);
    w.CountSerum(saved.countSerum);
    w.CountFence(saved.countFence);
    w.CountUpgradeItem01(saved.countUpgradeItem01);
    w.CountUpgradeItem02(saved.countUpgradeItem02);
    w.CountUpgradeItem03(saved.countUpgradeItem03);
    w.SuppressCurrencyLog = false;
}

// Runs after ApplyCurrencies has cleared the log flag, so these setters are called with the flag
// off. The item counts here are not among the twelve currencies.
void ApplyLevelsAndItems(World& w, const GameData::WorldData& saved) {
    w.LevelFoodInven(saved.levelFoodInven);
    w.LevelWaterInven(saved.levelWaterInven);
    w.LevelDefenceWall(saved.levelDefenceWall);
    w.LevelFence(saved.levelFence);
    w.LevelWell(saved.levelWell);
    w.LevelFarm(saved.levelFarm);
    w.LevelArmor(saved.levelArmor);
    w.LevelBomb(saved.levelBomb);
    w.LevelKnife(saved.levelKnife);
    w.LevelCan(saved.levelCan);
    w.LevelGrip(saved.levelGrip);
    w.LevelMagazine(saved.levelMagazine);
    w.LevelScope(saved.levelScope);
    w.LevelCompensator(saved.levelCompensator);
    w.LevelBestWeapon(saved.levelBestWeapon);
    w.LevelBrain(saved.levelBrain);
    w.LevelCar(saved.levelCar);
    w.LevelFindFood(saved.levelFindFood);
    w.LevelFindWater(saved.levelFindWater);
    w.LevelFindWood(saved.levelFindWood);
    w.LevelFindParts(saved.levelFindParts);
    w.CountArmor(saved.countArmor);
    w.CountBomb(saved.countBomb);
    w.CountKnife(saved.countKnife);
    w.CountCan(saved.countCan);
    w.CountGrip(saved.countGrip);
    w.CountMagazine(saved.countMagazine);
    w.CountScope(saved.countScope);
    w.CountCompensator(saved.countCompensator);
    w.CountBattleBook(saved.countBattleBook);
}

// Stage i takes saved entry i, for the first ten at most; the others keep their defaults.
void ApplyStages(std::vector<MapStageInfo>& stages,
                 const std::optional<std::vector<GameData::MapStageData>>& saved) {
    if (!saved) {
        return;
    }
    // The smallest of the three sizes keeps both index accesses in range. With ten live stages and
    // six saved ones, stages 0 to 5 are filled and 6 to 9 stay as built; with twelve saved, the
    // last two are ignored.
    const std::size_t count =
        std::min({saved->size(), stages.size(), std::size_t{MapItemInfo::kStagesPerLevel}});
    for (std::size_t stage = 0; stage < count; ++stage) {
        stages[stage].stateClear = (*saved)[stage].stateClear;
        stages[stage].countStar = (*saved)[stage].countStar;
    }
}

// Starts from a new MapItemInfo, so the number of stages per difficulty comes from its constructor
// and not from the save. ApplyStages writes into those existing entries and adds none.
std::shared_ptr<MapItemInfo> ApplyMap(const GameData::MapItemData& saved) {
    auto info = std::make_shared<MapItemInfo>();
    info->mapID = saved.mapID;
    info->weaponType = saved.weaponType;
    info->currentStageLevel = saved.currentStageLevel;
    info->stageEasyReward01 = saved.stageEasyReward01;
    info->stageEasyReward02 = saved.stageEasyReward02;
    info->stageEasyReward03 = saved.stageEasyReward03;
    info->stageNormalReward01 = saved.stageNormalReward01;
    info->stageNormalReward02 = saved.stageNormalReward02;
    info->stageNormalReward03 = saved.stageNormalReward03;
    info->stageHardReward01 = saved.stageHardReward01;
    info->stageHardReward02 = saved.stageHardReward02;
    info->stageHardReward03 = saved.stageHardReward03;
    ApplyStages(info->listStageInfo_Easy, saved.listStageInfo_Easy);
    ApplyStages(info->listStageInfo_Normal, saved.listStageInfo_Normal);
    ApplyStages(info->listStageInfo_Hard, saved.listStageInfo_Hard);
    return info;
}

// The kept result of a finished offer; an offer saved without one rolls it when it is first opened.
void ApplyReward(DispatchItemInfo& item, const GameData::DispatchItemData& saved) {
    // Copied before the test, so the live offer is left without a result when the save has none;
    // the early return then keeps the lists of the new item as built.
    item.rewardExp = saved.rewardExp;
    if (!saved.rewardExp) {
        return;
    }
    if (saved.listRewardItem) {
        for (const GameData::DispatchRewardItemData& piece : *saved.listRewardItem) {
            // Appending is enough, with no clear before it, because ApplyOffer passes an item it
            // has just made.
            item.listRewardItem.push_back({piece.item_id, piece.img_index, piece.count});
        }
    }
    if (saved.listInfected) {
        item.listInfected = *saved.listInfected;
    }
    // A result saved without the flag counts as not doubled.
    item.bDoubleReward = saved.bDoubleReward.value_or(false);
}

// Builds a new offer and gives it its index from the place in the saved list. Missing optional
// values leave the new item's defaults in force.
std::shared_ptr<DispatchItemInfo> ApplyOffer(const GameData::DispatchItemData& saved, std::size_t position) {
    auto item = std::make_shared<DispatchItemInfo>();
    // Reverses the cast in ConvertOffer; the number must still mean the same enumerator as when it
    // was saved.
    item->state = static_cast<DispatchItemState>(saved.state);
    item->indexMap = saved.indexMap;
    item->rateInfection = saved.rateInfection;
    item->timeDispatch = saved.timeDispatch;
    item->originTimeDispatch = saved.originTimeDispatch;
    item->levelDifficulty = saved.levelDifficulty;
    item->countWeapon01 = saved.countWeapon01;
    item->countWeapon02 = saved.countWeapon02;
    item->countWeapon03 = saved.countWeapon03;
    item->countWeapon04 = saved.countWeapon04;
    if (saved.strStartTime) {
        item->strStartTime = *saved.strStartTime;
    }
    if (saved.listPlayer) {
        item->listPlayer = *saved.listPlayer;
    }
    ApplyReward(*item, saved);
    // Not part of the save. Taking it from the loop position keeps indexItem equal to the offer's
    // index in listDispatchItem: the third saved offer gets 2.
    item->indexItem = static_cast<int32_t>(position);
    return item;
}

void ApplyProgress(std::vector<MissionProcessInfo>& live,
                   const std::optional<std::vector<GameData::MissionProcessData>>& saved) {
    // Cleared before the test, so a mission section without this list empties the live one. A
    // missing mission section never gets this far and leaves both lists alone.
    live.clear();
    if (!saved) {
        return;
    }
    for (const GameData::MissionProcessData& mission : *saved) {
        live.push_back(MissionProcessInfo{mission.id, mission.level, mission.stateMission});
    }
}

}  // namespace

void DataLoader::ApplyUserGameData(const std::optional<GameData::UserGameData>& gameData) {
    // No record means nothing to restore: all live state stays as it is.
    if (!gameData) {
        return;
    }
    // The calls are separate: a section that is missing is skipped by its own method and the next
    // ones still run.
    ApplyWorldData(gameData->worldData);
    ApplyMapData(gameData->mapData);
    ApplyInAppPurchaseData(gameData->inAppPurchaseData);
    ApplyFriendData(gameData->friendData);
    ApplyBookData(gameData->bookData);
    ApplyDispatchData(gameData->dispatchData);
    ApplyMissionData(gameData->missionData);
    ApplyTutorialData(gameData->tutorialData);
}

void DataLoader::ApplyWorldData(const std::optional<GameData::WorldData>& data) {
    World* world = World::Instance();
    // The owner is fetched even if there is no data, and both tests come before the first write,
    // so a section is never begun without its source and its target.
    if (!data || world == nullptr) {
        return;
    }
    World& w = *world;
    w.CountDay(data->countDay);
    w.indexPlayer = data->indexPlayer;
    w.totalCountPlayerSlot = data->totalCountPlayerSlot;
    w.indexFavoriteWeapon = data->indexFavoriteWeapon;
    w.Exp(data->exp);
    w.PointVip(data->pointVip);
    // Unlike the player lists below, a missing group or arcade record keeps the live values.
    if (data->groupInfo) {
        ApplyGroup(w.groupInfo, *data->groupInfo);
    }
    if (data->arcadeInfo) {
        ApplyArcade(w.arcadeInfo, *data->arcadeInfo);
    }
    // The clear stands outside the test: a save without the list leaves no players, and without
    // the clear a repeated load would add each player twice.
    w.listPlayer.clear();
    if (data->listPlayer) {
        for (const GameData::PlayerData& saved : *data->listPlayer) {
            // World makes the live player from the saved record, so the list is filled through its
            // method and not directly. Saved order is the order of the calls.
            w.AddPlayer(saved);
        }
    }
    w.listSearchPlayer.clear();
    if (data->listSearchPlayer) {
        for (const GameData::PlayerData& saved : *data->listSearchPlayer) {
            w.AddSearchPlayer(saved);
        }
    }
    // Currencies go first, with the log suppressed; levels and item counts follow once the flag is
    // off again.
    ApplyCurrencies(w, *data);
    ApplyLevelsAndItems(w, *data);
}

void DataLoader::ApplyMapData(const std::optional<GameData::MapData>& data) {
    MgrData* manager = MgrData::Instance();
    if (!data || manager == nullptr) {
        return;
    }
    manager->mapIdHelp = data->mapIdHelp;
    manager->mapIdBoss = data->mapIdBoss;
    // The old map objects are released by this list and new ones are made, so a pointer taken from
    // it before the load does not show the loaded state.
    manager->listMapInfo.clear();
    if (data->listMapInfo) {
        for (const GameData::MapItemData& saved : *data->listMapInfo) {
            manager->listMapInfo.push_back(ApplyMap(saved));
        }
    }
}

void DataLoader::ApplyInAppPurchaseData(const std::optional<GameData::InAppPurchaseData>& data) {
    MgrData* manager = MgrData::Instance();
    if (!data || manager == nullptr) {
        return;
    }
    // Five plain states without a list, so nothing has to be cleared.
    manager->stateFirstLobby = data->stateFirstLobby;
    manager->stateFacebookLike = data->stateFacebookLike;
    manager->stateTwitterLike = data->stateTwitterLike;
    manager->stateVuntoLike = data->stateVuntoLike;
    manager->stateFacebookLogin = data->stateFacebookLogin;
}

void DataLoader::ApplyFriendData(const std::optional<GameData::FriendData>& data) {
    MgrData* manager = MgrData::Instance();
    if (!data || manager == nullptr) {
        return;
    }
    manager->stateSpecialReward = data->stateSpecialReward;
    manager->listMissionInfo_Friend.clear();
    if (data->listMissionInfo_Friend) {
        const std::vector<int32_t>& states = *data->listMissionInfo_Friend;
        for (std::size_t item = 0; item < states.size(); ++item) {
            // The save holds a bare state per mission, so the position becomes the id and the
            // level is 0. States {2, 0} give {0, 0, 2} and {1, 0, 0} as id, level, state.
            manager->listMissionInfo_Friend.push_back(
                MissionProcessInfo{static_cast<int32_t>(item), 0, states[item]});
        }
    }
    // Cleared first, so a save without gift ids does not leave those of the previous state behind.
    manager->listFriendId_SendGift.clear();
    if (data->listFriendId_SendGift) {
        manager->listFriendId_SendGift = *data->listFriendId_SendGift;
    }
}

void DataLoader::ApplyBookData(const std::optional<GameData::BookData>& data) {
    MgrData* manager = MgrData::Instance();
    if (!data || manager == nullptr) {
        return;
    }
    manager->stateBookReward_PlayerCount = data->stateBookReward_PlayerCount;
    manager->listBookSubRewardInfo.clear();
    if (data->listBookSubRewardInfo) {
        // Copied whole: the place in the list tells which page a state belongs to, so entries must
        // not be dropped or sorted.
        manager->listBookSubRewardInfo = *data->listBookSubRewardInfo;
    }
}

void DataLoader::ApplyDispatchData(const std::optional<GameData::DispatchData>& data) {
    MgrData* manager = MgrData::Instance();
    if (!data || manager == nullptr) {
        return;
    }
    manager->levelDispatch = data->levelDispatch;
    manager->listDispatchItem.clear();
    if (data->listDispatchItem) {
        const std::vector<GameData::DispatchItemData>& offers = *data->listDispatchItem;
        // An index loop, because ApplyOffer needs the position as well as the saved offer.
        for (std::size_t position = 0; position < offers.size(); ++position) {
            manager->listDispatchItem.push_back(ApplyOffer(offers[position], position));
        }
    }
    // Called last, when the level and the new offers are in place, and also when the save has no
    // offers and the list is now empty.
    manager->ResetDispatchStateInfo();
}

void DataLoader::ApplyMissionData(const std::optional<GameData::MissionData>& data) {
    MgrMission* missions = MgrMission::Instance();
    if (!data || missions == nullptr) {
        return;
    }
    // The two lists are handled independently: one may be missing from the section while the other
    // is filled.
    ApplyProgress(missions->listMissionInfo, data->listMissionInfo);
    ApplyProgress(missions->listDailyMissionInfo, data->listDailyMissionInfo);
}

void DataLoader::ApplyTutorialData(const std::optional<GameData::TutorialData>& data) {
    MgrTutorial* tutorial = MgrTutorial::Instance();
    if (!data || tutorial == nullptr) {
        return;
    }
    MgrTutorial& t = *tutorial;
    // All fields are written before the two refreshes below, so the buttons are not updated from a
    // mix of old and loaded states.
    t.indexTutorial = data->indexTutorial;
    t.stateButton_Survivor = data->stateButton_Survivor;
    t.stateButton_Store = data->stateButton_Store;
    t.stateButton_Arcade = data->stateButton_Arcade;
    t.stateButton_BookList = data->stateButton_BookList;
    t.stateButton_Dispatch = data->stateButton_Dispatch;
    t.stateReborn = data->stateReborn;
    t.indexTutorial_Upgrade = data->indexTutorial_Upgrade;
    t.stateUpgrade = data->stateUpgrade;
    t.stateLevelUp = data->stateLevelUp;
    t.ShowUnlockedButtons();
    // The slot may be empty, in which case the loaded states stand and just the lobby refresh is
    // skipped.
    if (ILobby_ResourceDataLink* lobby = ILobby_ResourceDataLink::slot.get()) {
        lobby->SetLobbyButton();
    }
}
