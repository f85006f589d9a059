#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/Json.h"

namespace GameData {

// The book section ("bookData"): the collection milestones claimed and the state of each page, indexed
// by the book table's book_id.
struct BookData {
    int32_t stateBookReward_PlayerCount = 0;
    std::optional<std::vector<int32_t>> listBookSubRewardInfo;
};
CAMPZ_JSON_RECORD(BookData, stateBookReward_PlayerCount, listBookSubRewardInfo)

}  // namespace GameData
