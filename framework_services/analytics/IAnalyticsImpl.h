#pragma once

#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// One way of reaching an analytics SDK, behind AnalyticsManager.
class IAnalyticsImpl {
public:
    virtual ~IAnalyticsImpl() = default;

    // True when the SDK can take events.
    virtual platform::Task<bool> InitAsync() = 0;
    // Called on a worker thread, possibly by several at once, with lists nobody changes meanwhile. It
    // hands the event to the SDK before it returns; tasks belong to the main thread, so it is no
    // coroutine.
    virtual void LogEventAsync(const std::string& eventName,
                               const std::vector<AnalyticsLogParam>& paramList) = 0;
};

}  // namespace OrvaneLib
