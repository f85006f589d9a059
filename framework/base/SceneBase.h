#pragma once

#include <cstdint>

#include "framework/base/ObjectBaseMB.h"
#include "platform/events/Event.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The root object of a scene. When created it sets itself up (SetAsync) without blocking anyone and,
// when that gives true, raises IsSet, which the scene's ObjectBaseMB objects wait for. Its destroy hook
// lowers IsSet again, so the objects of the next scene wait for that scene's own root.
class SceneBase : public ObjectBaseMB {
public:
    // The current scene's root has finished its set-up. Main thread only.
    static inline bool IsSet = false;

    // After one frame, runs the destroy hook (lowering IsSet), then loads the scene with that build
    // index and ends when the load is done, or at once when no load could be started.
    platform::Task<void> LoadSceneAsync(std::int32_t sceneType, platform::LoadSceneMode mode);

    // Called when the application quits; the base stops listening for it.
    virtual void OnApplicationQuitting();

protected:
    bool AwakeEx() override;
    void OnDestroyEx() override;
    void SubscribeEx() override {}

private:
    platform::Task<void> HandleSettingAsync(platform::CancellationToken destroyed);

    platform::Subscription _quitting;
};

}  // namespace OrvaneLib
