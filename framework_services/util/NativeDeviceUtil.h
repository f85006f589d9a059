#pragma once

#include <string>

#include "framework_services/util/IUtilImpl.h"
#include "framework_services/util/SafeArea.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The device operations the two mobile builds share, on this machine's screen, clipboard and opener.
// The builds differ only in the system they report and in the host's extra button.
class NativeDeviceUtil : public platform::Behaviour, public IUtilImpl {
public:
    platform::Rect SafeAreaRect() const override { return safeArea_.rect; }
    SafeAreaRawInsets SafeAreaRaw() const override { return safeArea_.raw; }
    // Measures the safe area, once.
    platform::Task<void> InitAsync() override;
    platform::Task<bool> SetClipboardTextAsync(std::string text) override;
    // Opens http and https addresses (and the store's scheme when the settings name one); refuses
    // anything else with a log line. With no opener on this machine it logs the address instead.
    void OpenURL(std::string url) override;
    void QuitApp() override;
    // Landscape-left.
    void SetLandscape() override;
    void SetPortrait() override;
    platform::Task<bool> SetScreenAwakeModeAsync(bool isOn) override;

private:
    void _UpdateSafeArea();

    SafeArea safeArea_;
};

}  // namespace OrvaneLib
