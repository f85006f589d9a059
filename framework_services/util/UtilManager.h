#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IUtilManager.h"
#include "framework/interfaces/OrientationType.h"
#include "framework_services/util/IUtilImpl.h"

namespace OrvaneLib {

// The device operations the game and the framework use, forwarded to the implementation of the build
// target on the child "Util": UtilIOS on iOS, UtilToss in the host app, UtilAndroid elsewhere. Before the
// start there is nothing to forward to: the reads give zeros and Unknown, the awaitable operations answer
// false and the others do nothing.
class UtilManager final : public SingletonMB<UtilManager>, public IUtilManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.UtilManager";

    // Makes and starts the implementation (which measures the safe area), reads the operating system,
    // then turns the screen: Landscape to landscape-left, any other value to portrait. A second call
    // keeps what the first set up.
    platform::Task<void> InitAsync(OrientationType orientationType);

    OrvaneLib::OsType OsType() const override { return _osType; }
    // Set by the start; tests set another to stand in for another device.
    void OsType(OrvaneLib::OsType value) { _osType = value; }
    platform::Rect SafeAreaRect() const override;
    SafeAreaRawInsets SafeAreaRaw() const override;
    bool HasExtraButton() const override;
    SafeAreaRawInsets ExtraButtonSafeAreaRaw() const override;
    platform::Task<bool> SetClipboardTextAsync(std::string text) override;
    void OpenURL(std::string url) override;
    // From the system's cryptographic source, each character uniform over the 62 letters and digits.
    Outcome<std::string> GenerateRandomString(std::int32_t length) override;
    void QuitApp() override;
    platform::Task<bool> SetScreenAwakeModeAsync(bool isOn) override;

private:
    void _SetLandscape();
    void _SetPortrait();
    platform::Task<OrvaneLib::OsType> _GetPlatformOSAsync();

    OrvaneLib::OsType _osType = OrvaneLib::OsType::Unknown;
    ManagerRef<IUtilImpl> _impl;
};

}  // namespace OrvaneLib
