#pragma once

#include <string_view>

#include "framework_services/friends/UnsupportedFriends.h"

namespace OrvaneLib {

// The iOS build has no invitation module either: every invitation answers "NOT_SUPPORTED".
class FriendsIOS final : public UnsupportedFriends {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.FriendsIOS";
};

}  // namespace OrvaneLib
