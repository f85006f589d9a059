#pragma once

#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Named events with text parameters for the analytics SDK.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    // True when the implementation started.
    virtual platform::Task<bool> InitAsync() = 0;
    // The parameters are sent in their order.
    virtual platform::Task<void> LogEventAsync(std::string eventName,
                                               std::vector<AnalyticsLogParam> paramList) = 0;
};

}  // namespace OrvaneLib
