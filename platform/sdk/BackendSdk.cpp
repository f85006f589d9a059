#include "platform/sdk/BackendSdk.h"

#include <stdexcept>

namespace platform {

Task<BackendDependencyStatus> BackendSdk::CheckAndFixDependenciesAsync() {
    ++checks_;
    if (failure_) {
        throw std::runtime_error(*failure_);
    }
    co_return status_;
}

}  // namespace platform
