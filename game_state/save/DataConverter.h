#pragma once

#include <optional>

#include "game_state/save/UserGameData.h"

class PlayerInfo;

// Builds the save record, or one of its sections, from the live owners World, MgrData, MgrMission and
// MgrTutorial. Every value and every list is copied: the record shares nothing with the live state. Each
// section's conversion reads its owner's singleton (made on first use); an empty section while the app is
// not playing.
class DataConverter {
public:
    // The four owners exist.
    static bool IsDataReady();
    // The eight sections in key order; none while the owners are not ready.
    static std::optional<GameData::UserGameData> CreateUserGameData();

    static GameData::WorldData ConvertWorldData();
    static GameData::PlayerData ConvertPlayerInfo(const PlayerInfo& info);
    static GameData::MapData ConvertMapData();
    static GameData::InAppPurchaseData ConvertInAppPurchaseData();
    static GameData::FriendData ConvertFriendData();
    static GameData::BookData ConvertBookData();
    static GameData::DispatchData ConvertDispatchData();
    static GameData::MissionData ConvertMissionData();
    static GameData::TutorialData ConvertTutorialData();
};
