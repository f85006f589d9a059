#pragma once

#include <string>

#include "framework/interfaces/AdsEventType.h"

namespace OrvaneLib {

// One advert event.
struct AdsEventData {
    std::string Kind;   // "interstitial" or "rewarded"
    std::string Phase;  // "load" or "ensure_show"
    AdsEventType Type = AdsEventType::Loaded;
    std::string Error;  // the SDK's message or the time-out text; empty otherwise
    std::string AdUnitId;
};

}  // namespace OrvaneLib
