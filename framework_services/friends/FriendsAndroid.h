#pragma once

#include <string_view>

#include "framework_services/friends/UnsupportedFriends.h"

namespace OrvaneLib {

// The Android build has no invitation module: every invitation answers "NOT_SUPPORTED".
class FriendsAndroid final : public UnsupportedFriends {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.FriendsAndroid";
};

}  // namespace OrvaneLib
