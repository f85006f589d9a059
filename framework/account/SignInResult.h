#pragma once

#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// What a native Google sign-in plug-in reports on success.
struct SignInResult {
    std::string userId;
    std::string idToken;
};
CAMPZ_JSON_RECORD(SignInResult, userId, idToken)

}  // namespace OrvaneLib
