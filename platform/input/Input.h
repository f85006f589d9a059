#pragma once

#include "platform/input/KeyCode.h"

namespace platform {

// The running engine's keys as game code reads them in a frame (see InputSystem for the timeline
// behind them).
class Input {
public:
    // Held in this frame.
    static bool GetKey(KeyCode key);
    // Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    // Came up in this frame.
    static bool GetKeyUp(KeyCode key);
    // Whether the running engine takes more than one touch at a time.
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool value);
};

}  // namespace platform
