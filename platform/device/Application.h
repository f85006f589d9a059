#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/device/BuildTarget.h"
#include "platform/device/SystemLanguage.h"
#include "platform/events/Event.h"

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running app as the game sees it: flags and settings the device reports or records, and the
// focus, pause and quit events. The engine raises the events; tests may raise them directly.
class Application {
public:
    static constexpr const char* kDeviceIdFileName = "device_id";
    // What deviceUniqueIdentifier() reports when the device has no stable identifier.
    static constexpr const char* kNoDeviceId = "n/a";

    // `persistentFolder` holds the device identifier file.
    explicit Application(std::filesystem::path persistentFolder);

    bool isPlaying() const { return isPlaying_; }
    void isPlaying(bool value) { isPlaying_ = value; }
    const std::string& platformName() const { return platformName_; }
    void platformName(std::string value) { platformName_ = std::move(value); }

    // What the app runs as: Android unless the command line, the environment or a test says otherwise.
    // Set it before the framework starts; the services read it when they make their implementations.
    // Setting it also sets the platform name to the target's. Readable from any thread.
    BuildTarget target() const { return target_.load(std::memory_order_relaxed); }
    void target(BuildTarget value) {
        target_.store(value, std::memory_order_relaxed);
        platformName_ = std::string(PlatformNameOf(value));
    }
    const std::string& version() const { return version_; }
    void version(std::string value) { version_ = std::move(value); }

    NetworkReachability internetReachability() const { return reachability_; }
    void internetReachability(NetworkReachability value) { reachability_ = value; }

    // 32 lowercase hex characters kept in "device_id" in the persistent folder (owner-only, as it serves
    // as a guest sign-in key and is never logged), made once from the system's entropy; kNoDeviceId when
    // that file can be neither read nor made. An override, when set, is reported as given.
    std::string deviceUniqueIdentifier();
    void deviceUniqueIdentifier(std::optional<std::string> overrideValue) {
        idOverride_ = std::move(overrideValue);
    }

    // Recorded for the frame loop and the screen; -1 frame rate is the device's default.
    bool neverSleep() const { return neverSleep_; }
    void neverSleep(bool value) { neverSleep_ = value; }
    std::int32_t targetFrameRate() const { return targetFrameRate_; }
    void targetFrameRate(std::int32_t value) { targetFrameRate_ = value; }

    // Asks the app to end: the engine's loop sees it at the end of the frame, raises the quit and stops.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Whether the app has the focus, as its last focus event said; true until one says otherwise.
    bool hasFocus() const { return hasFocus_; }

    void RaiseFocus(bool focused) {
        hasFocus_ = focused;
        focusChanged.Invoke(focused);
    }
    void RaisePause(bool paused) { pauseChanged.Invoke(paused); }
    // The quit: the `quitting` handlers in subscription order, then the hooks the engine installed. It
    // happens once: a second call, and a call from inside a handler or hook, does nothing. A handler that
    // throws is logged and the others still run.
    void RaiseQuit();
    bool quitRaised() const { return quitRaised_; }
    // The engine's part of the quit (the objects' quit hooks), run after the handlers.
    void quitHooks(std::function<void()> hooks) { quitHooks_ = std::move(hooks); }

    const std::filesystem::path& persistentFolder() const { return persistentFolder_; }

    // The device's language (tests inject it).
    DeviceLanguage& systemLanguage() { return systemLanguage_; }
    const DeviceLanguage& systemLanguage() const { return systemLanguage_; }

    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;

private:
    std::string LoadOrCreateDeviceId() const;

    std::filesystem::path persistentFolder_;
    bool isPlaying_ = true;
    std::atomic<BuildTarget> target_{BuildTarget::Android};
    std::string platformName_ = "Android";
    std::string version_ = CAMPZ_VERSION_TEXT;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<std::string> idOverride_;
    std::optional<std::string> deviceId_;
    bool neverSleep_ = false;
    std::int32_t targetFrameRate_ = -1;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
    std::function<void()> quitHooks_;
    bool hasFocus_ = true;
    DeviceLanguage systemLanguage_;
};

}  // namespace platform
