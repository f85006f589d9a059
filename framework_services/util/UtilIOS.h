#pragma once

#include <string_view>

#include "framework_services/util/NativeDeviceUtil.h"

namespace OrvaneLib {

// The device operations of the iOS build, which keeps room for the system's button in the top corner:
// the extra-button insets are the measured ones with 5 more at the top and 10 more on the right.
class UtilIOS final : public NativeDeviceUtil {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.UtilIOS";
    static constexpr float kExtraButtonTopMargin = 5.f;

    platform::Task<OsType> GetPlatformOSAsync() override {
        return platform::Task<OsType>::FromResult(OsType::iOS);
    }
    bool HasExtraButton() const override { return true; }
    SafeAreaRawInsets ExtraButtonSafeAreaRaw() const override {
        return SafeArea::ExtraButtonInsets(SafeAreaRaw(), kExtraButtonTopMargin);
    }
};

}  // namespace OrvaneLib
