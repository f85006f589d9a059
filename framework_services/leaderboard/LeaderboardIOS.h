#pragma once

#include <string_view>

#include "framework_services/leaderboard/UnsupportedLeaderboard.h"

namespace OrvaneLib {

// The iOS build has no leaderboard screen of this service either: both operations answer false.
class LeaderboardIOS final : public UnsupportedLeaderboard {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardIOS";
};

}  // namespace OrvaneLib
