#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// What the app runs as. One executable plays every target; the target decides which implementation
// each framework service makes at start and the platform name the app reports. Android is the build
// the game ships as.
enum class BuildTarget : std::int32_t { Android = 0, iOS = 1, Web = 2, HostApp = 3 };

// "android", "ios", "web" or "host" as the command line and CAMPZ_TARGET write them; nothing for any
// other text.
std::optional<BuildTarget> ParseBuildTarget(std::string_view text);

// The name the app reports for its running platform: "Android", "iOS", or "WebGL" for the two
// targets that run as a web page (the host app shows the game as a page of its own).
std::string_view PlatformNameOf(BuildTarget target);

}  // namespace platform
