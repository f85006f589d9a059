#pragma once

#include "framework/system/ISystemImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The focus source of the mobile builds: the platform's focus changes as they come, and its pause
// changes inverted (paused: a loss, resumed: a gain). A loss usually arrives twice, once from each
// event; the service locator forwards only the first. Nothing is reported before InitAsync.
class PlatformFocusReporter : public platform::Behaviour, public ISystemImpl {
public:
    platform::Task<void> InitAsync(FocusHandler focusHandler) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void Report(bool isFocus) const;

    FocusHandler _focusHandler;
};

}  // namespace OrvaneLib
