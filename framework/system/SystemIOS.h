#pragma once

#include <string_view>

#include "framework/system/PlatformFocusReporter.h"

namespace OrvaneLib {

// The focus source of the iOS build: the same platform events as on Android.
class SystemIOS final : public PlatformFocusReporter {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.SystemIOS";
};

}  // namespace OrvaneLib
