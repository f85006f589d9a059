#pragma once

#include <string>
#include <utility>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// One request to the host app to send its page-visibility messages to a named object's method.
struct VisibilityObserverRequest {
    std::string gameObjectName;
    std::string methodName;
};

// The bridge to the Toss host app, for a build that runs inside it. This machine has no host app, so,
// like an Android build, every bridge function does nothing; the calls are recorded for tests.
class TossHostBridge final : public EngineSystem {
public:
    explicit TossHostBridge(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    // Asks the host to deliver visibility messages (JSON text) to `method` of the object named `goName`.
    void AIT_StartObserveVisibility(std::string goName, std::string method) {
        visibilityObservers_.Add({std::move(goName), std::move(method)});
    }

    const BoundedLog<VisibilityObserverRequest>& visibilityObservers() const { return visibilityObservers_; }

private:
    BoundedLog<VisibilityObserverRequest> visibilityObservers_;
};

}  // namespace platform
