#pragma once

#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The body of a nickname change: PUT "/api/users".
struct NickNameRequestBody {
    std::string name;
};
CAMPZ_JSON_RECORD(NickNameRequestBody, name)

}  // namespace OrvaneLib
