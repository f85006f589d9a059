#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The publisher's service switches as its service reply last set them.
class ServiceInfoData {
public:
    // An app update is required.
    bool bForceUpdate = false;
    // Free rewards are blocked.
    bool bBlockService = false;
    // A cross-promotion is offered, with the promoted app's store links and its picture.
    bool bCrossProm = false;
    std::optional<std::string> cross_Link_ios;
    std::optional<std::string> cross_Link_aos;
    std::optional<std::string> url;
    int32_t width = 100;
    int32_t height = 100;
};
