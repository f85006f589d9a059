#pragma once

#include <string_view>

#include "framework/system/PlatformFocusReporter.h"

namespace OrvaneLib {

// The focus source of the Android build, and of the web page.
class SystemAndroid final : public PlatformFocusReporter {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.SystemAndroid";
};

}  // namespace OrvaneLib
