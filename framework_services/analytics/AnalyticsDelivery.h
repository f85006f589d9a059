#pragma once

#include <shared_mutex>
#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "framework_services/analytics/IAnalyticsImpl.h"

namespace OrvaneLib {

// The analytics implementation as the worker jobs reach it. The implementation is a scene component
// that the main thread may destroy while jobs are still queued, so jobs deliver only through this
// handle: detaching waits for deliveries under way, and after it a delivery sends nothing.
class AnalyticsDelivery {
public:
    explicit AnalyticsDelivery(IAnalyticsImpl& impl) : impl_(&impl) {}

    // False when detached. An error of the implementation is dropped: nobody waits for a delivery.
    bool Deliver(const std::string& eventName, const std::vector<AnalyticsLogParam>& paramList);
    void Detach();

private:
    std::shared_mutex mutex_;
    IAnalyticsImpl* impl_;
};

}  // namespace OrvaneLib
