#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"
#include "tables/playerbook_table.h"

namespace {

using GameData::UserGameData;

// One entry per book page.
std::size_t BookPages() {
    return playerbook_table::Instance().Rows.size();
}

}  // namespace

void MgrData::SaveData_Map() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("mapData", &UserGameData::mapData, DataConverter::ConvertMapData());
}

void MgrData::SaveData_InAppPurchase() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("inAppPurchaseData", &UserGameData::inAppPurchaseData,
                                   DataConverter::ConvertInAppPurchaseData());
}

void MgrData::SaveData_Friend() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("friendData", &UserGameData::friendData,
                                   DataConverter::ConvertFriendData());
    if (listMissionInfo_Friend.empty()) {
        for (int32_t id = 0; id < kFriendRewardItems; ++id) {
            listMissionInfo_Friend.push_back(MissionProcessInfo{id, 0, 0});
        }
    }
}

void MgrData::SaveData_Book() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("bookData", &UserGameData::bookData, DataConverter::ConvertBookData());
}

void MgrData::SaveData_Dispatch() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("dispatchData", &UserGameData::dispatchData,
                                   DataConverter::ConvertDispatchData());
}

void MgrData::LoadData_Map() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::MapData> saved = UserGameDataStore::StoredSection(&UserGameData::mapData);
    if (!saved) {
        SaveData_Map();
        return;
    }
    DataLoader::ApplyMapData(saved);
    if (listMapInfo.empty()) {
        InitMapInfo();
    }
}

void MgrData::LoadData_InAppPurchase() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::InAppPurchaseData> saved =
        UserGameDataStore::StoredSection(&UserGameData::inAppPurchaseData);
    if (!saved) {
        SaveData_InAppPurchase();
        return;
    }
    DataLoader::ApplyInAppPurchaseData(saved);
}

void MgrData::LoadData_Friend() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::FriendData> saved = UserGameDataStore::StoredSection(&UserGameData::friendData);
    if (!saved) {
        SaveData_Friend();
        return;
    }
    DataLoader::ApplyFriendData(saved);
}

void MgrData::LoadData_Book() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::BookData> saved = UserGameDataStore::StoredSection(&UserGameData::bookData);
    if (!saved) {
        listBookSubRewardInfo.assign(BookPages(), 0);
        SaveData_Book();
        return;
    }
    DataLoader::ApplyBookData(saved);
    // A save made when the book had fewer pages gets the new ones unclaimed.
    if (listBookSubRewardInfo.size() < BookPages()) {
        listBookSubRewardInfo.resize(BookPages(), 0);
    }
}

void MgrData::LoadData_Dispatch() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::DispatchData> saved =
        UserGameDataStore::StoredSection(&UserGameData::dispatchData);
    if (!saved) {
        SaveData_Dispatch();
        return;
    }
    // The application also sets every owned survivor's dispatch flag from the offers.
    DataLoader::ApplyDispatchData(saved);
}
