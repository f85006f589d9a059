/*
 * Turns events into calls on the mobile analytics SDK, made directly on the calling thread.
 * Nothing has to be started here, so InitAsync answers true at once.
 */
#include "framework_services/analytics/AnalyticsNative.h"

#include "platform/Engine.h"

namespace OrvaneLib {

AnalyticsNative::AnalyticsNative() : sdk_(platform::Engine::Current().System<platform::AnalyticsSdk>()) {}

platform::Task<bool> AnalyticsNative::InitAsync() {
    return platform::Task<bool>::FromResult(true);
}

void AnalyticsNative::LogEventAsync(const std::string& eventName,
                                    const std::vector<AnalyticsLogParam>& paramList) {
    if (eventName.empty()) {
        return;
    }
    try {
        if (paramList.empty()) {
            sdk_.LogEvent(eventName);
            return;
        }
        std::vector<platform::AnalyticsSdkParameter> parameters;
        parameters.reserve(paramList.size());
        for (const AnalyticsLogParam& param : paramList) {
            if (!param.Key.empty()) {
                parameters.push_back({param.Key, param.Value});
            }
        }
        // A list whose keys are all empty also ends here, with an empty parameter list instead of
        // the name-only call above.
        sdk_.LogEvent(eventName, parameters);
    } catch (...) {
        // The SDK's errors never reach the game.
    }
}

}  // namespace OrvaneLib
