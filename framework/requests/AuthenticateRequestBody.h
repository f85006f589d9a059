#pragma once

#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The body of a login: POST "/api/authenticate".
struct AuthenticateRequestBody {
    std::string platform;
    std::string server_alias;
    std::string account_key;
    std::string provider_type;
};
CAMPZ_JSON_RECORD(AuthenticateRequestBody, platform, server_alias, account_key, provider_type)

}  // namespace OrvaneLib
