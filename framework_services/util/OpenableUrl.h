#pragma once

#include <string>
#include <string_view>

namespace OrvaneLib {

// Which addresses the app hands to the device's opener: http and https addresses, and those of the app
// store's own scheme when one is configured. Nothing else: a file, script or intent address could make
// the opener run or read something on the player's device.
class OpenableUrl {
public:
    // `storeScheme` is a scheme name ("market"; a trailing ":" or "://" is allowed), or empty for none.
    static bool IsAllowed(std::string_view url, std::string_view storeScheme);
    // IsAllowed with the store's scheme of the app's settings; a refused address is logged (printable)
    // as a warning under `logTag`. An empty one is refused without a line.
    static bool AllowedByApp(std::string_view url, std::string_view logTag);
    // The address with control characters and spaces shown as '?', for a log line.
    static std::string Printable(std::string_view url);
};

}  // namespace OrvaneLib
