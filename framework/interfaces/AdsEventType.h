#pragma once

#include <cstdint>

namespace OrvaneLib {

// What happened to an advert.
enum class AdsEventType : std::int32_t {
    Loaded = 0,
    Clicked = 1,
    Dismissed = 2,
    FailedToShow = 3,
    Impression = 4,
    Show = 5,
    Requested = 6,
    UserEarnedReward = 7,
    Error = 8,
    Timeout = 9,
};

}  // namespace OrvaneLib
