#pragma once

#include "platform/scene/SceneHandle.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous scene load or unload. Loading reaches 0.9 on the frame after the
// request and then waits for allowSceneActivation; the switch happens at the end of the first frame that
// allows it, after which progress is 1 and isDone is true. A load reserves the handle of the scene it
// makes when it is asked for: `scene` turns valid once the scene is there.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    SceneHandle scene;
};

}  // namespace platform
