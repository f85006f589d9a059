#pragma once

#include <string_view>

#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IBackendSdkManager.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Readies the mobile analytics and back-end SDK once per run: the SDK's dependency check must find its
// dependencies available. A failed start may be tried again; a successful one is never repeated.
class BackendSdkManager final : public SingletonMB<BackendSdkManager>, public IBackendSdkManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.BackendSdkManager";

    // True when the SDK is ready; a check that fails or finds anything but "available" answers false.
    platform::Task<bool> InitAsync() override;
    bool IsInitialized() const override { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace OrvaneLib
