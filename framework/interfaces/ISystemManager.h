#pragma once

#include "platform/events/Event.h"

namespace OrvaneLib {

// The app-wide reaction to going to the background and coming back.
class ISystemManager {
public:
    virtual ~ISystemManager() = default;

    // Raised after audio is silenced and game time stopped.
    virtual platform::Event<>& OnBackground() = 0;
    // Raised after sound and game time are restored.
    virtual platform::Event<>& OnForeground() = 0;
};

}  // namespace OrvaneLib
