#pragma once

#include <string>
#include <utility>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// Where the host app is asked to send its answer: the method named `methodName` of the object named
// `gameObjectName`, called with JSON text.
struct HostCallbackTarget {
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
    // Asks the host for the game user key, answered ({"hash", "error"}) to `methodName` of the object
    // named `goName`.
    void AIT_GetUserKeyForGame(std::string goName, std::string methodName) {
        userKeyRequests_.Add({std::move(goName), std::move(methodName)});
    }

    const BoundedLog<HostCallbackTarget>& visibilityObservers() const { return visibilityObservers_; }
    const BoundedLog<HostCallbackTarget>& userKeyRequests() const { return userKeyRequests_; }

private:
    BoundedLog<HostCallbackTarget> visibilityObservers_;
    BoundedLog<HostCallbackTarget> userKeyRequests_;
};

}  // namespace platform
