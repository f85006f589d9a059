/*
 * Turns the platform's focus and pause callbacks into one kind of report, passed on through
 * Report.
 */
#include "framework/system/PlatformFocusReporter.h"

#include <utility>

namespace OrvaneLib {

platform::Task<void> PlatformFocusReporter::InitAsync(FocusHandler focusHandler) {
    _focusHandler = std::move(focusHandler);
    return platform::CompletedTask();
}

void PlatformFocusReporter::OnApplicationFocus(bool hasFocus) {
    Report(hasFocus);
}

void PlatformFocusReporter::OnApplicationPause(bool paused) {
    Report(!paused);
}

void PlatformFocusReporter::Report(bool isFocus) const {
    // Calling an empty std::function throws, so reports before InitAsync end here.
    if (_focusHandler) {
        _focusHandler(isFocus);
    }
}

}  // namespace OrvaneLib
