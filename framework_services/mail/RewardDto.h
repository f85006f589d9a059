#pragma once

#include <cstdint>

#include "platform/text/Json.h"

namespace OrvaneLib {

// One reward attached to a mail on the wire.
struct RewardDto {
    std::int32_t id = 0;
    std::int32_t game_item_id = 0;
    // The server's item index, the one the game books.
    std::int32_t game_item_idx = 0;
    std::int32_t amount = 0;
};

CAMPZ_JSON_RECORD(RewardDto, id, game_item_id, game_item_idx, amount)

}  // namespace OrvaneLib
