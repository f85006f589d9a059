/*
 * Runs the back-end SDK's dependency check and remembers a success, so later calls answer true
 * without checking again.
 */
#include "framework_services/backend_sdk/BackendSdkManager.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/BackendSdk.h"

namespace OrvaneLib {

platform::Task<bool> BackendSdkManager::InitAsync() {
    if (_isInitialized) {
        co_return true;
    }
    const platform::Ref<BackendSdkManager> self(this);
    // Stays empty when the check throws. An empty optional does not equal Available, so the one
    // test below covers both an error and a bad status.
    std::optional<platform::BackendDependencyStatus> status;
    try {
        platform::Task<platform::BackendDependencyStatus> check =
            platform::Engine::Current().System<platform::BackendSdk>().CheckAndFixDependenciesAsync();
        status = co_await check;
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[BackendSdk] Dependency check failed: ") + e.what());
    } catch (...) {
        platform::Log::Warning("[BackendSdk] Dependency check failed");
    }
    // The manager may have been destroyed during the wait, so alive() is tested before the member
    // is written.
    if (status != platform::BackendDependencyStatus::Available || !self.alive()) {
        co_return false;
    }
    _isInitialized = true;
    co_return true;
}

}  // namespace OrvaneLib
