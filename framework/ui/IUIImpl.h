#pragma once

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// What drives the framework's loading overlay; it lives on the UI manager's child "UI".
class IUIImpl {
public:
    virtual ~IUIImpl() = default;

    virtual platform::Task<void> InitAsync() = 0;
    virtual void OpenLoading() = 0;
    virtual void CloseLoading() = 0;
};

}  // namespace OrvaneLib
