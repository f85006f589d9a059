#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/EngineSystem.h"
#include "platform/Task.h"

namespace platform {

class Engine;

// What the back-end SDK's dependency check found on the device.
enum class BackendDependencyStatus { Available, Missing, UpdateRequired, Disabled, Other };

// The mobile analytics and back-end SDK's start-up check on a machine without that SDK: it answers as a
// test scripts it (available unless told otherwise) and counts the checks it was asked for.
class BackendSdk final : public EngineSystem {
public:
    explicit BackendSdk(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    // Checks the SDK's dependencies and fixes what it can. Fails with std::runtime_error carrying the
    // scripted message when a failure is scripted.
    Task<BackendDependencyStatus> CheckAndFixDependenciesAsync();

    // Scripting: the status later checks answer, or a failure they raise (none: answer the status).
    void dependencyStatus(BackendDependencyStatus value) { status_ = value; }
    void failure(std::optional<std::string> message) { failure_ = std::move(message); }
    std::size_t checkCount() const { return checks_; }

private:
    BackendDependencyStatus status_ = BackendDependencyStatus::Available;
    std::optional<std::string> failure_;
    std::size_t checks_ = 0;
};

}  // namespace platform
