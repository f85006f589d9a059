#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib::Account {

// The channel an account belongs to.
struct AccountChannel {
    // 0 or less: none was given.
    std::int32_t channel_id = 0;
    std::string channel_name;
};

CAMPZ_JSON_RECORD(AccountChannel, channel_id, channel_name)

}  // namespace OrvaneLib::Account
