#pragma once

#include <functional>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"

namespace platform {

class Engine;
class ThreadPool;

// How the advertising SDK's start ended.
enum class AdvertSdkStatus { Ready, NotAvailable };

// One call the advertising SDK received.
struct AdvertSdkCall {
    enum class Kind { Initialize };
    Kind kind;
};

// The mobile advertising SDK on a machine without an advertising service: the device does not support
// it, and a start reports NotAvailable. Like the real one it answers on a thread of its own, never on the
// caller's. Tests may make the device support it and hold the start's answer until they release it.
class AdvertSdk final : public EngineSystem {
public:
    using ReadyCallback = std::function<void(AdvertSdkStatus)>;

    explicit AdvertSdk(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    // Whether this device can show adverts at all.
    bool IsSupported() const { return supported_; }
    // Starts the SDK. `onReady` is called once, on a worker thread: Ready when the device supports the
    // SDK, NotAvailable otherwise. While starts are held it is called only on release.
    void Initialize(ReadyCallback onReady);

    // Scripting.
    void supported(bool value) { supported_ = value; }
    void holdInitialization(bool value) { holdInitialization_ = value; }
    // Answers every start held so far, with the support of this moment.
    void ReleaseInitialization();
    const BoundedLog<AdvertSdkCall>& calls() const { return calls_; }

private:
    void Answer(ReadyCallback onReady);

    ThreadPool& pool_;
    bool supported_ = false;
    bool holdInitialization_ = false;
    std::vector<ReadyCallback> heldStarts_;
    BoundedLog<AdvertSdkCall> calls_;
};

}  // namespace platform
