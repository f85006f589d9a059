/*
 * Carries out the device operations directly on the engine's own systems, which are looked up
 * again at each call. The work is done before a method returns, so the tasks it hands back are
 * already finished. InitAsync fills safeArea_, which the getters in the header return.
 */
#include "framework_services/util/NativeDeviceUtil.h"

#include <utility>

#include "framework_services/util/OpenableUrl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"

namespace OrvaneLib {

namespace {

platform::Engine& Device() {
    return platform::Engine::Current();
}

}  // namespace

platform::Task<void> NativeDeviceUtil::InitAsync() {
    _UpdateSafeArea();
    return platform::CompletedTask();
}

void NativeDeviceUtil::_UpdateSafeArea() {
    // Replaces the whole measurement at once, so the rectangle and the insets come from the same
    // reading.
    safeArea_ = SafeArea::Measure(Device().System<platform::Screen>());
}

platform::Task<bool> NativeDeviceUtil::SetClipboardTextAsync(std::string text) {
    Device().System<platform::Clipboard>().text(std::move(text));
    return platform::Task<bool>::FromResult(true);
}

void NativeDeviceUtil::OpenURL(std::string url) {
    if (!OpenableUrl::AllowedByApp(url, "[Util]")) {
        return;
    }
    if (!Device().System<platform::UrlOpener>().Open(url)) {
        // The address can be logged as it is: one that passed the check holds no spaces or control
        // characters.
        platform::Log::Info("[Util] Nothing on this machine opens addresses; the address was " + url);
    }
}

void NativeDeviceUtil::QuitApp() {
    Device().application().Quit();
}

void NativeDeviceUtil::SetLandscape() {
    Device().System<platform::Screen>().orientation(platform::ScreenOrientation::LandscapeLeft);
}

void NativeDeviceUtil::SetPortrait() {
    Device().System<platform::Screen>().orientation(platform::ScreenOrientation::Portrait);
}

platform::Task<bool> NativeDeviceUtil::SetScreenAwakeModeAsync(bool isOn) {
    Device().application().neverSleep(isOn);
    return platform::Task<bool>::FromResult(true);
}

}  // namespace OrvaneLib
