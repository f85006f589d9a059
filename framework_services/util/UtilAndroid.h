#pragma once

#include <string_view>

#include "framework_services/util/NativeDeviceUtil.h"

namespace OrvaneLib {

// The device operations of the Android build: no extra button.
class UtilAndroid final : public NativeDeviceUtil {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.UtilAndroid";

    platform::Task<OsType> GetPlatformOSAsync() override {
        return platform::Task<OsType>::FromResult(OsType::Android);
    }
};

}  // namespace OrvaneLib
