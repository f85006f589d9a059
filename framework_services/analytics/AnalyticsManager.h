#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "framework_services/analytics/AnalyticsDelivery.h"
#include "framework_services/analytics/IAnalyticsImpl.h"
#include "platform/events/Event.h"

namespace OrvaneLib {

// Sends named analytics events with text parameters. Each event is delivered by a job of its own on a
// worker thread, so logging never holds the main thread and events may arrive in any order.
class AnalyticsManager final : public SingletonMB<AnalyticsManager>, public IAnalyticsManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AnalyticsManager";

    // Makes the build target's implementation on the child "Analytics" and starts it; when it started, sends
    // "app_initialized" with "platform" and "timestamp". Errors reach the caller. A second call sends
    // nothing and answers as the first did.
    platform::Task<bool> InitAsync() override;
    // Completes on the main thread once a worker has handed the event on. Before the start, and once
    // the implementation is gone, the event is dropped.
    platform::Task<void> LogEventAsync(std::string eventName,
                                       std::vector<AnalyticsLogParam> paramList) override;

protected:
    void OnDestroy() override;

private:
    // Makes the build target's implementation (AnalyticsWeb on the web page, AnalyticsNative elsewhere)
    // and its delivery handle, and starts it.
    platform::Task<bool> StartImpl();

    ManagerRef<IAnalyticsImpl> _impl;
    std::shared_ptr<AnalyticsDelivery> delivery_;
    platform::Subscription implDestroyed_;
    bool started_ = false;
};

}  // namespace OrvaneLib
