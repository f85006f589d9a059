#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/sdk/Advert.h"
#include "platform/sdk/AdvertScript.h"
#include "platform/sdk/AdvertSdkDetail.h"

namespace platform {

class Engine;
class ThreadPool;

// How the advertising SDK's start ended.
enum class AdvertSdkStatus { Ready, NotAvailable };

// The mobile advertising SDK on a machine without an advertising service: the device does not support
// it, a start reports NotAvailable and a load finds no advert. Like the real one it answers on worker
// threads, never on the caller's, and records every call it gets.
//
// Tests make the device support it and script it: the start held until released or failing; per unit
// id, each load in turn (hands out an advert, fails with a message, never answers) and each show of its
// adverts in turn (see AdvertShowScript; unscripted shows are watched to the end); and adverts that
// expire, so they can no longer be shown.
class AdvertSdk final : public EngineSystem {
public:
    using ReadyCallback = std::function<void(AdvertSdkStatus)>;
    // Either an advert or an error, on a worker thread.
    using LoadCallback = std::function<void(std::shared_ptr<Advert>, std::optional<AdvertError>)>;
    static constexpr const char* kNoAdvert = detail::AdvertSdkCore::kNoAdvert;

    explicit AdvertSdk(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    // Whether this device can show adverts at all.
    bool IsSupported() const { return supported_; }
    // Starts the SDK. `onReady` is called once, on a worker thread: Ready when the device supports the
    // SDK, NotAvailable otherwise. While starts are held it is called only on release. Throws
    // std::runtime_error while a failure is scripted.
    void Initialize(ReadyCallback onReady);
    // Loads an advert of the format for the ad unit, as the unit's next load script says (unscripted, it
    // finds none).
    void Load(AdvertFormat format, std::string unitId, LoadCallback onLoaded);

    // Scripting.
    void supported(bool value) { supported_ = value; }
    void holdInitialization(bool value) { holdInitialization_ = value; }
    void initializationFailure(std::optional<std::string> message) { initFailure_ = std::move(message); }
    // Answers every start held so far, with the support of this moment.
    void ReleaseInitialization();
    void ScriptLoad(const std::string& unitId, AdvertLoadScript script);
    void ScriptShow(const std::string& unitId, AdvertShowScript script);
    // Every advert of the unit loaded so far can no longer be shown.
    void Expire(const std::string& unitId);

    // The calls received, oldest first (the most recent ones, in a long run).
    std::vector<AdvertSdkCall> calls() const;
    // The ids of the adverts handed out, in order.
    std::vector<std::uint64_t> advertsMade() const;

private:
    void Answer(ReadyCallback onReady);

    std::shared_ptr<detail::AdvertSdkCore> core_;
    bool supported_ = false;
    bool holdInitialization_ = false;
    std::optional<std::string> initFailure_;
    std::vector<ReadyCallback> heldStarts_;
};

}  // namespace platform
