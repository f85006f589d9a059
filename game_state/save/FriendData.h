#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Json.h"

namespace GameData {

// The friend section ("friendData"): the special reward's state, the claim state of each friend reward
// item (item 0 first, 1 claimed) and the friends a gift went to today. Not the friends list's entry, which
// is ::FriendData.
struct FriendData {
    int32_t stateSpecialReward = 0;
    std::optional<std::vector<int32_t>> listMissionInfo_Friend;
    std::optional<std::vector<std::string>> listFriendId_SendGift;
};
CAMPZ_JSON_RECORD(FriendData, stateSpecialReward, listMissionInfo_Friend, listFriendId_SendGift)

}  // namespace GameData
