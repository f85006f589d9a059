#pragma once

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The start-up check of the mobile back-end SDK.
class IBackendSdkManager {
public:
    virtual ~IBackendSdkManager() = default;

    // True when the SDK is ready.
    virtual platform::Task<bool> InitAsync() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace OrvaneLib
