#pragma once

#include <cstdint>

namespace OrvaneLib {

// The game API server's clock kept on the device.
class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    // The server's Unix time in whole seconds, advanced by real time since the last fetch.
    virtual std::int64_t CurrentTimestamp() const = 0;
};

}  // namespace OrvaneLib
