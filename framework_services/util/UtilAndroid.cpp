/*
 * Carries out the Android device operations on the engine's systems and reports Android as the
 * system. The work is done before a method returns, so the tasks it hands back are already
 * finished. InitAsync stores the measured safe area, and OpenURL applies the address rule before
 * anything reaches the opener.
 */
#include "framework_services/util/UtilAndroid.h"

#include <memory>
#include <utility>

#include "framework/OrvaneLibSettings.h"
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

// Gives an empty name when there are no settings; IsAllowed then accepts web addresses only.
std::string StoreScheme() {
    const std::shared_ptr<const OrvaneLibSettings> settings = OrvaneLibSettings::Instance();
    return settings ? settings->storeUrlScheme : std::string();
}

}  // namespace

platform::Task<void> UtilAndroid::InitAsync() {
    _UpdateSafeArea();
    return platform::CompletedTask();
}

void UtilAndroid::_UpdateSafeArea() {
    safeArea_ = SafeArea::Measure(Device().System<platform::Screen>());
}

platform::Task<bool> UtilAndroid::SetClipboardTextAsync(std::string text) {
    Device().System<platform::Clipboard>().text(std::move(text));
    // The clipboard write gives no result to check, so true says only that it was made.
    return platform::Task<bool>::FromResult(true);
}

platform::Task<OsType> UtilAndroid::GetPlatformOSAsync() {
    // The answer is fixed by the build, so the device is not asked.
    return platform::Task<OsType>::FromResult(OsType::Android);
}

void UtilAndroid::OpenURL(std::string url) {
    // Leaves before the check so that an empty address is dropped without a warning.
    if (url.empty()) {
        return;
    }
    // Web addresses need no settings; only another scheme makes the store's one worth reading.
    if (!OpenableUrl::IsAllowed(url, {}) && !OpenableUrl::IsAllowed(url, StoreScheme())) {
        // Printable turns line breaks in a refused address into '?', so it cannot split the log
        // line.
        platform::Log::Warning("[Util] Refused to open an address that is not a web address: " +
                               OpenableUrl::Printable(url));
        return;
    }
    if (!Device().System<platform::UrlOpener>().Open(url)) {
        platform::Log::Info("[Util] Nothing on this machine opens addresses; the address was " + url);
    }
}

void UtilAndroid::QuitApp() {
    Device().application().Quit();
}

void UtilAndroid::SetLandscape() {
    Device().System<platform::Screen>().orientation(platform::ScreenOrientation::LandscapeLeft);
}

void UtilAndroid::SetPortrait() {
    Device().System<platform::Screen>().orientation(platform::ScreenOrientation::Portrait);
}

platform::Task<bool> UtilAndroid::SetScreenAwakeModeAsync(bool isOn) {
    Device().application().neverSleep(isOn);
    return platform::Task<bool>::FromResult(true);
}

}  // namespace OrvaneLib
