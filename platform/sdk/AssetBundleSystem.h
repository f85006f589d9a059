#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/EngineSystem.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;

// The remote asset-bundle system on a machine where the app carries no set-up for it: its runtime data
// path is empty, so nothing ever starts it and every asset comes from the built-in resources. Tests may
// give it a path, make asking for the path or the start fail, and read which address an internal id
// resolves to once a transform is installed.
class AssetBundleSystem final : public EngineSystem {
public:
    // Turns a location's internal id into the address the system uses for it.
    using InternalIdTransform = std::function<std::string(const std::string& internalId)>;

    explicit AssetBundleSystem(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    // The folder of the system's runtime settings; empty without a set-up. Throws std::runtime_error
    // while a failure is scripted.
    std::string RuntimeDataPath() const;
    // Readies the system; completes on the next frame, or fails there with the failure scripted when it
    // was called.
    Task<void> InitializeAsync();
    // Replaces the global transform; an empty one keeps ids as they are.
    void SetInternalIdTransform(InternalIdTransform transform) { transform_ = std::move(transform); }
    // The address used for an internal id.
    std::string ResolveInternalId(const std::string& internalId) const;

    // Scripting.
    void runtimeDataPath(std::string value) { runtimeDataPath_ = std::move(value); }
    void runtimeDataPathFailure(std::optional<std::string> message) { pathFailure_ = std::move(message); }
    void initializationFailure(std::optional<std::string> message) { initFailure_ = std::move(message); }
    std::size_t initializationCount() const { return initializations_; }
    bool hasInternalIdTransform() const { return static_cast<bool>(transform_); }

private:
    std::string runtimeDataPath_;
    std::optional<std::string> pathFailure_;
    std::optional<std::string> initFailure_;
    std::size_t initializations_ = 0;
    InternalIdTransform transform_;
};

}  // namespace platform
