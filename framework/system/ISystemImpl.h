#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Told of every focus change the platform reports: true when the app has focus again.
using FocusHandler = std::function<void(bool isFocus)>;

// The source of focus reports for one build target; it lives on the system manager's child "System".
class ISystemImpl {
public:
    virtual ~ISystemImpl() = default;

    // Keeps the handler and starts reporting to it.
    virtual platform::Task<void> InitAsync(FocusHandler focusHandler) = 0;
};

}  // namespace OrvaneLib
