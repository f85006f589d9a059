/*
 * Answers for the asset-bundle system from the values a test has set.
 */
#include "platform/sdk/AssetBundleSystem.h"

#include <stdexcept>

#include "platform/tasks/Wait.h"

namespace platform {

std::string AssetBundleSystem::RuntimeDataPath() const {
    if (pathFailure_) {
        throw std::runtime_error(*pathFailure_);
    }
    return runtimeDataPath_;
}

Task<void> AssetBundleSystem::InitializeAsync() {
    ++initializations_;
    // Copied before the wait, so a script changed meanwhile leaves this start's outcome alone.
    const std::optional<std::string> failure = initFailure_;
    co_await NextFrame();
    if (failure) {
        throw std::runtime_error(*failure);
    }
}

std::string AssetBundleSystem::ResolveInternalId(const std::string& internalId) const {
    // Calling an empty std::function would throw std::bad_function_call.
    return transform_ ? transform_(internalId) : internalId;
}

}  // namespace platform
