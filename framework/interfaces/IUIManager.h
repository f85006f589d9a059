#pragma once

namespace OrvaneLib {

// The framework's own UI layer: the full-screen loading overlay.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual void OpenLoading() = 0;
    // One close hides the overlay however often it was opened.
    virtual void CloseLoading() = 0;
};

}  // namespace OrvaneLib
