#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework_services/analytics/IAnalyticsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace OrvaneLib {

// Analytics on the device's mobile analytics SDK, which the back-end SDK's start has readied.
class AnalyticsNative final : public platform::Behaviour, public IAnalyticsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AnalyticsNative";

    AnalyticsNative();

    platform::Task<bool> InitAsync() override;
    // An empty name sends nothing and an empty list sends the name alone. Otherwise the entries go in
    // their order, less those with an empty key. An error of the SDK is dropped.
    void LogEventAsync(const std::string& eventName,
                       const std::vector<AnalyticsLogParam>& paramList) override;

private:
    // An engine system: it outlives every scene object and every worker job.
    platform::AnalyticsSdk& sdk_;
};

}  // namespace OrvaneLib
