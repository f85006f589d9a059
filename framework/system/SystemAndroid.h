#pragma once

#include <string_view>

#include "framework/system/PlatformFocusReporter.h"

namespace OrvaneLib {

// The focus source of the Android build, the one this system runs as.
class SystemAndroid final : public PlatformFocusReporter {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.SystemAndroid";
};

}  // namespace OrvaneLib
