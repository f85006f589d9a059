/*
 * Guards one implementation pointer with a reader-writer lock: deliveries share it and may
 * overlap, while detaching takes it exclusively and clears the pointer.
 */
#include "framework_services/analytics/AnalyticsDelivery.h"

#include <mutex>

namespace OrvaneLib {

bool AnalyticsDelivery::Deliver(const std::string& eventName,
                                const std::vector<AnalyticsLogParam>& paramList) {
    // Held through the call, so Detach cannot return while a delivery still uses the
    // implementation.
    const std::shared_lock lock(mutex_);
    if (impl_ == nullptr) {
        return false;
    }
    try {
        impl_->LogEventAsync(eventName, paramList);
    } catch (...) {
        // Logging reports nothing back.
    }
    return true;
}

void AnalyticsDelivery::Detach() {
    const std::unique_lock lock(mutex_);
    impl_ = nullptr;
}

}  // namespace OrvaneLib
