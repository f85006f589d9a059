/*
 * Maps option text to a target, and a target to the name the app reports. The two spellings
 * differ, so a reported name does not parse back.
 */
#include "platform/device/BuildTarget.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, BuildTarget>, 4> kOptionNames{{
    {"android", BuildTarget::Android},
    {"ios", BuildTarget::iOS},
    {"web", BuildTarget::Web},
    {"host", BuildTarget::HostApp},
}};

}  // namespace

std::optional<BuildTarget> ParseBuildTarget(std::string_view text) {
    for (const auto& [name, target] : kOptionNames) {
        // The match is exact, case included: "ios" gives iOS, "iOS" gives nothing.
        if (text == name) {
            return target;
        }
    }
    return std::nullopt;
}

std::string_view PlatformNameOf(BuildTarget target) {
    switch (target) {
        case BuildTarget::Android:
            return "Android";
        case BuildTarget::iOS:
            return "iOS";
        case BuildTarget::Web:
        case BuildTarget::HostApp:
            return "WebGL";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Android";
}

}  // namespace platform
