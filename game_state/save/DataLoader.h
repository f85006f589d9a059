#pragma once

#include <optional>

#include "game_state/save/UserGameData.h"

// Applies the save record, or one of its sections, back onto the live owners World, MgrData, MgrMission
// and MgrTutorial. Every live list is emptied first and filled with new objects, so applying one record
// twice leaves the same state and nothing is shared with the record. Each owner is its singleton (made on
// first use). A null section changes nothing; a null list inside a section leaves the live list empty.
class DataLoader {
public:
    // World, map, flags, friends, book, dispatch, missions, tutorial: in this order.
    static void ApplyUserGameData(const std::optional<GameData::UserGameData>& gameData);

    // Through World's setters (their mirrors follow); the currencies without a currency log entry. Neither
    // the capacities nor the fielded survivor are recomputed: the world's start-up does both.
    static void ApplyWorldData(const std::optional<GameData::WorldData>& data);
    // At most ten stages per difficulty are taken; missing ones keep their defaults.
    static void ApplyMapData(const std::optional<GameData::MapData>& data);
    static void ApplyInAppPurchaseData(const std::optional<GameData::InAppPurchaseData>& data);
    // Friend reward items are numbered by their position.
    static void ApplyFriendData(const std::optional<GameData::FriendData>& data);
    static void ApplyBookData(const std::optional<GameData::BookData>& data);
    // Then recomputes every owned survivor's dispatch flag from the offers, also for a null offer list.
    static void ApplyDispatchData(const std::optional<GameData::DispatchData>& data);
    // Only the saved progress: the running mission state is the mission manager's load.
    static void ApplyMissionData(const std::optional<GameData::MissionData>& data);
    // Derives the lobby-button switches (the arcade button always on) and has the lobby redraw them.
    static void ApplyTutorialData(const std::optional<GameData::TutorialData>& data);
};
