/*
 * Sets out what UtilManager can ask of any build target, so that the manager itself holds no
 * device code. An implementation has to supply all of it except the two extra-button reads, which
 * by default describe a device without such a button.
 */
#pragma once

#include <string>

#include "framework/interfaces/IUtilManager.h"
#include "framework/interfaces/OsType.h"
#include "platform/math/Rect.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// One build target's device operations, behind UtilManager.
class IUtilImpl {
public:
    using SafeAreaRawInsets = IUtilManager::SafeAreaRawInsets;

    virtual ~IUtilImpl() = default;

    virtual platform::Rect SafeAreaRect() const = 0;
    virtual SafeAreaRawInsets SafeAreaRaw() const = 0;
    virtual bool HasExtraButton() const { return false; }
    // All six fields are zero, the window size included, so the result says something only where
    // HasExtraButton is true.
    virtual SafeAreaRawInsets ExtraButtonSafeAreaRaw() const { return {0.f, 0.f, 0.f, 0.f, 0.f, 0.f}; }
    virtual platform::Task<void> InitAsync() = 0;
    virtual platform::Task<bool> SetClipboardTextAsync(std::string text) = 0;
    virtual platform::Task<OsType> GetPlatformOSAsync() = 0;
    virtual void OpenURL(std::string url) = 0;
    virtual void QuitApp() = 0;
    virtual void SetLandscape() = 0;
    virtual void SetPortrait() = 0;
    virtual platform::Task<bool> SetScreenAwakeModeAsync(bool isOn) = 0;
};

}  // namespace OrvaneLib
