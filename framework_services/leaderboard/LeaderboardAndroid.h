#pragma once

#include <string_view>

#include "framework_services/leaderboard/UnsupportedLeaderboard.h"

namespace OrvaneLib {

// The Android build has no leaderboard screen of this service: both operations answer false.
class LeaderboardAndroid final : public UnsupportedLeaderboard {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardAndroid";
};

}  // namespace OrvaneLib
