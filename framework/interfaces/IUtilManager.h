#pragma once

#include <cstdint>
#include <string>

#include "framework/Outcome.h"
#include "framework/interfaces/OsType.h"
#include "platform/math/Rect.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Device operations: the operating system, the screen's safe area, the clipboard, opening an address, a
// random key, quitting and keeping the screen awake.
class IUtilManager {
public:
    // Distances from the screen's edges to the safe area, and the screen's size, in pixels.
    struct SafeAreaRawInsets {
        SafeAreaRawInsets(float top, float left, float right, float bottom, float windowWidth,
                          float windowHeight)
            : Top(top),
              Left(left),
              Right(right),
              Bottom(bottom),
              WindowWidth(windowWidth),
              WindowHeight(windowHeight) {}

        float Top;
        float Left;
        float Right;
        float Bottom;
        float WindowWidth;
        float WindowHeight;
    };

    virtual ~IUtilManager() = default;

    virtual OrvaneLib::OsType OsType() const = 0;
    // The safe area as a rectangle from the screen's bottom-left corner.
    virtual platform::Rect SafeAreaRect() const = 0;
    virtual SafeAreaRawInsets SafeAreaRaw() const = 0;
    virtual bool HasExtraButton() const = 0;
    virtual SafeAreaRawInsets ExtraButtonSafeAreaRaw() const = 0;
    virtual platform::Task<bool> SetClipboardTextAsync(std::string text) = 0;
    // An empty address does nothing.
    virtual void OpenURL(std::string url) = 0;
    // Letters and digits; a negative length fails (Argument).
    virtual Outcome<std::string> GenerateRandomString(std::int32_t length) = 0;
    virtual void QuitApp() = 0;
    virtual platform::Task<bool> SetScreenAwakeModeAsync(bool isOn) = 0;
};

}  // namespace OrvaneLib
