#pragma once

#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The body of an account link: POST "/api/switch-to-provider" and "/api/update-provider".
struct ProviderMappingRequestBody {
    std::string old_account_key;
    std::string provider_type;
};
CAMPZ_JSON_RECORD(ProviderMappingRequestBody, old_account_key, provider_type)

}  // namespace OrvaneLib
