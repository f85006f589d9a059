#pragma once

#include <optional>
#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The Toss host app's answer to the request for the game user key.
struct GameKeyPayload {
    std::optional<std::string> hash;   // the game user key
    std::optional<std::string> error;  // for diagnostics only
};
CAMPZ_JSON_RECORD(GameKeyPayload, hash, error)

}  // namespace OrvaneLib
