#pragma once

#include <optional>

#include "game_state/save/BookData.h"
#include "game_state/save/DispatchData.h"
#include "game_state/save/FriendData.h"
#include "game_state/save/InAppPurchaseData.h"
#include "game_state/save/MapData.h"
#include "game_state/save/MissionData.h"
#include "game_state/save/TutorialData.h"
#include "game_state/save/WorldData.h"
#include "platform/text/Json.h"

// The save record: plain data with no defaults of its own (numbers 0, texts, lists and records null),
// written as one compact JSON object with every field under its own name in declared order, floats as
// their shortest text, null for what is absent. Reading matches keys exactly, then without regard to
// case, and ignores unknown keys (the upload's "client_saved_at" among them); a number that does not fit
// its 32-bit field, or a value of the wrong kind, fails the whole record. Row orders of the tables the
// ids point into are part of the format. A record never shares a list or a record with the live state.
namespace GameData {

// The whole save of one player: one section per owner of live state. A missing or null section is absent,
// and its owner keeps or makes its own defaults.
struct UserGameData {
    std::optional<WorldData> worldData;
    std::optional<MapData> mapData;
    std::optional<InAppPurchaseData> inAppPurchaseData;
    std::optional<FriendData> friendData;
    std::optional<BookData> bookData;
    std::optional<DispatchData> dispatchData;
    std::optional<MissionData> missionData;
    std::optional<TutorialData> tutorialData;
};
CAMPZ_JSON_RECORD(UserGameData, worldData, mapData, inAppPurchaseData, friendData, bookData, dispatchData,
                  missionData, tutorialData)

}  // namespace GameData
