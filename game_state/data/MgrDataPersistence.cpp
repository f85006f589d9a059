#include "game_state/data/MgrData.h"

#include "tables/playerbook_table.h"

// The sections go to the save record from here once the record and its storage exist; until then each
// save keeps only its gate, and what it does besides the record.

void MgrData::SaveData_Map() {
    if (!bStart) {
        return;
    }
}

void MgrData::SaveData_InAppPurchase() {
    if (!bStart) {
        return;
    }
}

void MgrData::SaveData_Friend() {
    if (!bStart) {
        return;
    }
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
}

void MgrData::SaveData_Dispatch() {
    if (!bStart) {
        return;
    }
}

// Until the record exists no section is ever found, so each load sets its defaults.

void MgrData::LoadData_Friend() {
    if (!bStart) {
        return;
    }
    SaveData_Friend();
}

void MgrData::LoadData_Book() {
    if (!bStart) {
        return;
    }
    listBookSubRewardInfo.assign(playerbook_table::Instance().Rows.size(), 0);
    SaveData_Book();
}

void MgrData::LoadData_Dispatch() {
    if (!bStart) {
        return;
    }
    SaveData_Dispatch();
}
