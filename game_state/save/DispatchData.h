#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Json.h"

namespace GameData {

// One piece of loot of a finished offer's result: item id, loot picture number and amount.
struct DispatchRewardItemData {
    int32_t item_id = 0;
    int32_t img_index = 0;
    int32_t count = 0;
};
CAMPZ_JSON_RECORD(DispatchRewardItemData, item_id, img_index, count)

// One dispatch offer. state is the offer state's number; strStartTime the end time as a stored date
// ("empty" for none); listPlayer the unique ids of the survivors sent. A finished offer whose result
// was opened also holds the result: rewardExp, listRewardItem, listInfected and bDoubleReward, all absent
// before (and in saves older than the kept result).
struct DispatchItemData {
    int32_t state = 0;
    int32_t indexMap = 0;
    int32_t rateInfection = 0;
    int32_t timeDispatch = 0;
    int32_t originTimeDispatch = 0;
    int32_t levelDifficulty = 0;
    int32_t countWeapon01 = 0;
    int32_t countWeapon02 = 0;
    int32_t countWeapon03 = 0;
    int32_t countWeapon04 = 0;
    std::optional<std::string> strStartTime;
    std::optional<std::vector<int32_t>> listPlayer;
    std::optional<int32_t> rewardExp;
    std::optional<std::vector<DispatchRewardItemData>> listRewardItem;
    std::optional<std::vector<int32_t>> listInfected;
    std::optional<bool> bDoubleReward;
};
CAMPZ_JSON_RECORD(DispatchItemData, state, indexMap, rateInfection, timeDispatch, originTimeDispatch,
                  levelDifficulty, countWeapon01, countWeapon02, countWeapon03, countWeapon04, strStartTime,
                  listPlayer, rewardExp, listRewardItem, listInfected, bDoubleReward)

// The dispatch section ("dispatchData"): the dispatch level and the offers in list order.
struct DispatchData {
    int32_t levelDispatch = 0;
    std::optional<std::vector<DispatchItemData>> listDispatchItem;
};
CAMPZ_JSON_RECORD(DispatchData, levelDispatch, listDispatchItem)

}  // namespace GameData
