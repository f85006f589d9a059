#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_state/records/DispatchItemState.h"
#include "game_state/records/DispatchRewardItem.h"

// One dispatch offer: a destination of the dispatch map table, its infection chance and duration, its
// difficulty and the survivors it needs of each weapon type, and, once it runs, its end time and the
// survivors sent.
class DispatchItemInfo {
public:
    // The survivors it needs over the four weapon types (summed without overflow, wrapping like the
    // 32-bit sum for counts no screen makes).
    int32_t GetCount_NeedPlayer() const {
        return static_cast<int32_t>(int64_t{countWeapon01} + countWeapon02 + countWeapon03 + countWeapon04);
    }

    // Position in MgrData::listDispatchItem when it was added or loaded. Not saved.
    int32_t indexItem = 0;
    DispatchItemState state = DispatchItemState::disable;
    // Row index of dispatch_map_table.
    int32_t indexMap = 0;
    // Chance, in ten-thousandths, that each survivor sent comes back infected.
    int32_t rateInfection = 25;
    // Minutes.
    int32_t timeDispatch = 60;
    // Base minutes of the experience reward.
    int32_t originTimeDispatch = 60;
    // 1 to 7.
    int32_t levelDifficulty = 1;
    // Survivors needed of weapon type 0, 1, 2 and 3.
    int32_t countWeapon01 = 0;
    int32_t countWeapon02 = 0;
    int32_t countWeapon03 = 0;
    int32_t countWeapon04 = 0;
    // Survivor count of the old preference format. Not saved.
    int32_t countPlayer = 0;
    // End time of the running mission as a stored date (StoredDate), "empty" before it starts.
    std::string strStartTime = "empty";
    // Unique ids of the survivors sent.
    std::vector<int32_t> listPlayer;

    // The result, rolled once when it is first opened and kept until the claim: the experience (none
    // before the roll, as in older saves), the loot in roll order, the survivors it infected (cleared by
    // the cure) and whether the advert has doubled it.
    std::optional<int32_t> rewardExp;
    std::vector<DispatchRewardItem> listRewardItem;
    std::vector<int32_t> listInfected;
    bool bDoubleReward = false;
};
