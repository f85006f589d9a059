/*
 * Has the host app do the device operations and turns its JSON answers into results. Awake
 * registers the receivers; a request then sends this object's name and a receiver's name over the
 * bridge, and the matching receiver decodes the answer into a pending field that
 * HostAppRequestAsync was given. InitAsync reads the system first, because the button's margin
 * depends on it, and then waits for the first safe area. Safe-area answers go through
 * ApplySafeArea, so the rectangle and both sets of insets change together.
 */
#include "framework_services/util/UtilToss.h"

#include <stdexcept>
#include <utility>

#include "framework_services/host_app/HostAppRequest.h"
#include "framework_services/util/OpenableUrl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/TossHostBridge.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

// Each of these names is used both to register a receiver and in the request, and the two uses
// must match for the answer to arrive.
constexpr const char* kOnSetClipboardText = "_OnSetClipboardText";
constexpr const char* kOnGetPlatformOS = "_OnGetPlatformOS";
constexpr const char* kOnSetScreenAwakeMode = "_OnSetScreenAwakeMode";
constexpr const char* kOnInitSafeArea = "_OnInitSafeArea";
constexpr const char* kOnSafeArea = "_OnSafeArea";

platform::TossHostBridge& Bridge() {
    return platform::Engine::Current().System<platform::TossHostBridge>();
}

// An unreadable answer and one that carries an error both give Unknown. A readable answer with an
// empty os and no error counts as iOS.
OsType OsOf(const std::optional<UtilToss::OsPayload>& payload) {
    if (!payload || !payload->error.empty()) {
        return OsType::Unknown;
    }
    // Whatever else the host names, it is taken for iOS.
    return payload->os == "android" ? OsType::Android : OsType::iOS;
}

}  // namespace

// This has to run before the first request, or the answer finds no receiver. The lambdas capture
// this, so they must not be called once the object is gone.
void UtilToss::Awake() {
    platform::TossHostBridge& bridge = Bridge();
    bridge.RegisterReceiver(*this, kOnSetClipboardText,
                            [this](const std::string& json) { _OnSetClipboardText(json); });
    bridge.RegisterReceiver(*this, kOnGetPlatformOS,
                            [this](const std::string& json) { _OnGetPlatformOS(json); });
    bridge.RegisterReceiver(*this, kOnSetScreenAwakeMode,
                            [this](const std::string& json) { _OnSetScreenAwakeMode(json); });
    bridge.RegisterReceiver(*this, kOnInitSafeArea,
                            [this](const std::string& json) { _OnInitSafeArea(json); });
    bridge.RegisterReceiver(*this, kOnSafeArea, [this](const std::string& json) { _OnSafeArea(json); });
}

platform::Task<void> UtilToss::InitAsync() {
    const platform::Ref<UtilToss> self(this);
    platform::Task<OsType> asked = GetPlatformOSAsync();
    const OsType os = co_await asked;
    if (!self.alive()) {
        co_return;
    }
    // Set before the safe area is asked for, because ApplySafeArea chooses the top margin by it:
    // 10 for Android, 5 for anything else, Unknown included.
    _osType = os;

    const platform::Completion<SafeAreaRawInsets> first;
    // Stored before the requests go out, so an answer that comes at once finds it. The local and
    // the member stand for the same completion.
    _safeAreaInitTcs = first;
    const std::string name = gameObject().name();
    // The watcher starts before the first read, so a change between the two is not missed. Its
    // answers update the area but do not complete the start.
    Bridge().AIT_InitSafeAreaWatcher(name, kOnSafeArea);
    Bridge().AIT_GetSafeArea(name, kOnInitSafeArea);

    // The condition holds its own copy of the completion instead of this, so checking it does not
    // depend on the object being alive.
    platform::WaitAwaiter answered =
        WaitForHostAnswer([first] { return first.IsCompleted(); }, destroyCancellationToken());
    co_await answered;
    // Tested before the alive check because this path touches no member.
    if (first.IsCompleted()) {
        // The first answer was applied when it came; an unusable one fails the start here.
        co_await first;
        co_return;
    }
    if (!self.alive()) {
        co_return;
    }
    platform::Log::Warning("[UtilToss] The host app sent no safe area within " +
                           std::to_string(kHostAnswerTimeoutMs) + " ms; the whole screen is the safe area");
    const platform::Screen& screen = platform::Engine::Current().System<platform::Screen>();
    // Zero insets with the screen's own size make the rectangle cover the whole screen. A host
    // answer that comes later still replaces this.
    ApplySafeArea(
        {0.f, 0.f, 0.f, 0.f, static_cast<float>(screen.width()), static_cast<float>(screen.height())});
}

platform::Task<bool> UtilToss::SetClipboardTextAsync(std::string text) {
    // The answer carries nothing that says which request it belongs to and lands in a single
    // field, so the busy flag lets one clipboard request wait at a time.
    return HostAppRequestAsync<UtilToss, bool>(
        platform::Ref<UtilToss>(this), &UtilToss::_pendingResultClipboardText,
        &UtilToss::_isClipboardTextBusy,
        [name = gameObject().name(), text = std::move(text)] {
            Bridge().AIT_SetClipboardText(name, kOnSetClipboardText, text);
        },
        false, kOnSetClipboardText);
}

platform::Task<OsType> UtilToss::GetPlatformOSAsync() {
    // No busy flag is passed here, unlike in the clipboard and keep-awake requests.
    return HostAppRequestAsync<UtilToss, OsType>(
        platform::Ref<UtilToss>(this), &UtilToss::_pendingOs, nullptr,
        [name = gameObject().name()] { Bridge().AIT_GetPlatformOS(name, kOnGetPlatformOS); }, OsType::Unknown,
        kOnGetPlatformOS);
}

platform::Task<bool> UtilToss::SetScreenAwakeModeAsync(bool isOn) {
    return HostAppRequestAsync<UtilToss, bool>(
        platform::Ref<UtilToss>(this), &UtilToss::_pendingResultScreenAwakeMode,
        &UtilToss::_isScreenAwakeModeBusy,
        [name = gameObject().name(), isOn] {
            Bridge().AIT_SetScreenAwakeMode(name, kOnSetScreenAwakeMode, isOn);
        },
        false, kOnSetScreenAwakeMode);
}

void UtilToss::OpenURL(std::string url) {
    if (OpenableUrl::AllowedByApp(url, "[UtilToss]")) {
        Bridge().AIT_OpenURL(std::move(url));
    }
}

void UtilToss::QuitApp() {
    Bridge().AIT_CloseView();
}

void UtilToss::SetLandscape() {
    Bridge().AIT_SetLandscape();
}

void UtilToss::SetPortrait() {
    Bridge().AIT_SetPortrait();
}

void UtilToss::_OnSetClipboardText(const std::string& json) {
    const std::optional<ClipboardPayload> payload = platform::JsonDecodeText<ClipboardPayload>(json);
    // An unreadable answer also sets the field, to false, so the request can end without using up
    // its time limit.
    _pendingResultClipboardText = payload && payload->ok;
}

void UtilToss::_OnGetPlatformOS(const std::string& json) {
    _pendingOs = OsOf(platform::JsonDecodeText<OsPayload>(json));
}

void UtilToss::_OnSetScreenAwakeMode(const std::string& json) {
    const std::optional<ScreenAwakePayload> payload = platform::JsonDecodeText<ScreenAwakePayload>(json);
    // False can mean an unreadable answer, a host error or simply that keep-awake is off, so a
    // successful request to turn it off gives false as well.
    _pendingResultScreenAwakeMode = payload && payload->error.empty() && payload->enabled;
}

void UtilToss::_OnInitSafeArea(const std::string& json) {
    const std::optional<SafeAreaPayload> payload = platform::JsonDecodeText<SafeAreaPayload>(json);
    if (!payload) {
        // Empty until InitAsync has come to the safe area. The Try calls let a repeated answer
        // pass without effect on a completion that is already set.
        if (_safeAreaInitTcs) {
            _safeAreaInitTcs->TrySetException(
                std::make_exception_ptr(std::runtime_error("Invalid SafeArea")));
        }
        return;
    }
    // Applied before the completion is set, so whoever resumes from the start already reads the
    // new area.
    ApplySafeArea(*payload);
    if (_safeAreaInitTcs) {
        _safeAreaInitTcs->TrySetResult(SafeAreaRawInsets{payload->top, payload->left, payload->right,
                                                         payload->bottom, payload->windowWidth,
                                                         payload->windowHeight});
    }
}

void UtilToss::_OnSafeArea(const std::string& json) {
    // A change that cannot be read leaves the last area in place.
    if (const std::optional<SafeAreaPayload> payload = platform::JsonDecodeText<SafeAreaPayload>(json)) {
        ApplySafeArea(*payload);
    }
}

void UtilToss::ApplySafeArea(const SafeAreaPayload& area) {
    // Copied by name because the orders differ: the payload has top, bottom, left, right, the
    // insets top, left, right, bottom.
    safeArea_.raw = {area.top, area.left, area.right, area.bottom, area.windowWidth, area.windowHeight};
    // A top inset of 40 and a right inset of 0 become 50 and 10 on Android, 45 and 10 elsewhere.
    extraButtonSafeArea_ =
        SafeArea::ExtraButtonInsets(safeArea_.raw, _osType == OsType::Android ? kExtraButtonTopMarginAndroid
                                                                              : kExtraButtonTopMarginOther);
    // The platform's own screen, not the window the host reported.
    const platform::Screen& screen = platform::Engine::Current().System<platform::Screen>();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    // The bottom inset serves as y because the rectangle counts up from the bottom: on a 1000 by
    // 2000 screen with top 100, bottom 60 and no side insets it is {0, 60, 1000, 1840}.
    safeArea_.rect = {area.left, area.bottom, width - area.left - area.right,
                      height - area.top - area.bottom};
}

}  // namespace OrvaneLib
