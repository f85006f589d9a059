#include "framework/base/SceneBase.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

bool SceneBase::AwakeEx() {
    // Replacing the subscription drops the old one, so the hook is registered exactly once.
    _quitting =
        platform::Engine::Current().application().quitting.Subscribe([this] { OnApplicationQuitting(); });
    HandleSettingAsync(destroyCancellationToken()).Forget();
    return true;
}

platform::Task<void> SceneBase::HandleSettingAsync(platform::CancellationToken destroyed) {
    platform::Task<bool> setting = SetAsync();
    const bool ready = co_await setting;
    // A root that has left meanwhile (destroyed, or on its way to the next scene) raises nothing.
    if (ready && !destroyed.IsCancellationRequested() && !IsDestroyed()) {
        IsSet = true;
    }
}

void SceneBase::OnDestroyEx() {
    IsSet = false;
    _quitting.Reset();
}

void SceneBase::OnApplicationQuitting() {
    _quitting.Reset();
}

platform::Task<void> SceneBase::LoadSceneAsync(std::int32_t sceneType, platform::LoadSceneMode mode) {
    platform::WaitAwaiter frame = platform::NextFrame(destroyCancellationToken());
    co_await frame;
    DestroyEx();
    const std::shared_ptr<platform::AsyncOperation> operation =
        platform::Engine::Current().LoadSceneAsync(sceneType, mode);
    if (!operation) {
        co_return;
    }
    // This object goes with its scene; from here on only the operation is looked at.
    platform::WaitAwaiter loaded = platform::WaitUntil([operation] { return operation->isDone; });
    co_await loaded;
}

}  // namespace OrvaneLib
