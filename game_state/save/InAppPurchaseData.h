/*
 * Defines the save record's section of one-time flags as plain integers and registers them by
 * field name with CAMPZ_JSON_RECORD, which ties them to JSON.
 */
#pragma once

#include <cstdint>

#include "platform/text/Json.h"

namespace GameData {

// The one-time flags section ("inAppPurchaseData"), 0 or 1 each.
struct InAppPurchaseData {
    int32_t stateFirstLobby = 0;
    int32_t stateFacebookLike = 0;
    int32_t stateTwitterLike = 0;
    int32_t stateVuntoLike = 0;
    int32_t stateFacebookLogin = 0;
};
CAMPZ_JSON_RECORD(InAppPurchaseData, stateFirstLobby, stateFacebookLike, stateTwitterLike, stateVuntoLike,
                  stateFacebookLogin)

}  // namespace GameData
