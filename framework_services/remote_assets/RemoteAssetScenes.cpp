// The remote-asset manager's scene loads and unloads, from bundles or built into the app.

#include <algorithm>
#include <utility>

#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "framework_services/remote_assets/RemoteHandleWait.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

// Remote scene loads ask for this priority.
constexpr int kScenePriority = 100;

}  // namespace

// A call that throws becomes nullopt, so callers go straight to the built-in scene with no handle
// to release. A load that starts and fails later is seen in the handle's status instead.
std::optional<platform::SceneLoadHandle> RemoteAssetManager::BeginSceneLoad(const std::string& sceneKey,
                                                                            platform::LoadSceneMode loadMode,
                                                                            bool activateOnLoad) {
    try {
        return Store().LoadSceneAsync(sceneKey, loadMode, activateOnLoad, kScenePriority);
    } catch (...) {
        return std::nullopt;
    }
}

// Gives Forget the reference signature that the waits below take as their callback; Forget itself
// works on a copy.
void RemoteAssetManager::ForgetHandle(platform::SceneLoadHandle& handle) {
    Forget(handle);
}

// Call only for a load that succeeded, since it reads the result. The map entry lets OnDestroy
// unload the scene, and the handle in the returned instance lets UnloadSceneAsync do so earlier,
// erasing the entry by the same engine id.
SceneInstance RemoteAssetManager::RecordScene(const platform::SceneLoadHandle& handle) {
    const platform::SceneHandle scene = handle.Result();
    _sceneHandles[scene.handle()] = handle;
    return SceneInstance{scene, handle};
}

// Tries the bundles first, then the built-in scene when the store is unavailable, the call threw
// or the load failed. activateOnLoad and cancellation apply to the remote attempt only; they are
// not passed to the built-in load.
platform::Task<SceneInstance> RemoteAssetManager::LoadSceneAsync(std::string sceneKey,
                                                                 platform::LoadSceneMode loadMode,
                                                                 bool activateOnLoad,
                                                                 platform::CancellationToken cancellation) {
    if (_isAvailable) {
        if (std::optional<platform::SceneLoadHandle> handle =
                BeginSceneLoad(sceneKey, loadMode, activateOnLoad)) {
            platform::Task<bool> waited =
                detail::AwaitRemoteAsync(*handle, cancellation, destroyCancellationToken(), ForgetHandle);
            const bool done = co_await waited;
            // A wait that answers false ends the request with the empty instance: nothing is
            // recorded and no built-in scene is loaded in its place.
            if (!done) {
                co_return SceneInstance{};
            }
            if (handle->Status() == platform::BundleOperationStatus::Succeeded) {
                co_return RecordScene(*handle);
            }
            // The failed load was never recorded, so OnDestroy would not find this handle; it is
            // given up here before the fall-back.
            handle->Release();
        }
    }
    platform::Task<SceneInstance> builtIn = _LoadSceneFromBuildSettings(std::move(sceneKey), loadMode);
    SceneInstance scene = co_await builtIn;
    co_return scene;
}

// Follows the same path as LoadSceneAsync, but user code runs during the wait, so an exception
// from onProgress is handled here as a failed remote load.
platform::Task<SceneInstance> RemoteAssetManager::LoadSceneWithProgressAsync(
    std::string sceneKey, platform::LoadSceneMode loadMode, ProgressCallback onProgress, bool activateOnLoad,
    platform::CancellationToken cancellation) {
    const platform::Ref<RemoteAssetManager> self(this);
    std::optional<platform::SceneLoadHandle> handle;
    if (_isAvailable) {
        handle = BeginSceneLoad(sceneKey, loadMode, activateOnLoad);
    }
    if (handle) {
        // Holds onProgress by reference, so the callback may be moved away only once the remote
        // attempt is over, as the fall-back at the end does.
        const auto report = [&onProgress](float progress) {
            if (onProgress) {
                onProgress(progress);
            }
        };
        bool done = false;
        try {
            platform::Task<bool> waited =
                detail::AwaitRemoteAsync(*handle, cancellation, destroyCancellationToken(), ForgetHandle,
                                         [&report, &handle] { report(handle->PercentComplete()); });
            done = co_await waited;
            if (done) {
                // Still inside the try: a callback that throws on this last report also discards
                // the loaded remote scene and leads to the built-in one.
                report(1.f);
            }
        } catch (...) {
            // The remote scene is unloaded and its handle released in the background. A destroyed
            // manager passes the exception on, because the fall-back needs its members. Otherwise
            // the empty handle skips both the recording and the second release below, and done set
            // to true skips the empty instance, so control reaches the built-in load.
            Forget(*handle);
            if (Gone(self)) {
                throw;
            }
            handle.reset();
            done = true;
        }
        if (!done) {
            co_return SceneInstance{};
        }
        if (handle && handle->Status() == platform::BundleOperationStatus::Succeeded) {
            co_return RecordScene(*handle);
        }
        if (handle) {
            handle->Release();
        }
    }
    // The built-in load reports its own progress from its start, so a caller that saw 0.6 from the
    // remote attempt may see a lower value next.
    platform::Task<SceneInstance> builtIn =
        _LoadSceneFromBuildSettingsWithProgress(std::move(sceneKey), loadMode, std::move(onProgress));
    SceneInstance scene = co_await builtIn;
    co_return scene;
}

platform::Task<SceneInstance> RemoteAssetManager::_LoadSceneFromBuildSettings(
    std::string sceneKey, platform::LoadSceneMode loadMode) {
    return LoadBuiltInSceneAsync(std::move(sceneKey), loadMode, std::nullopt);
}

platform::Task<SceneInstance> RemoteAssetManager::_LoadSceneFromBuildSettingsWithProgress(
    std::string sceneKey, platform::LoadSceneMode loadMode, ProgressCallback onProgress) {
    return LoadBuiltInSceneAsync(std::move(sceneKey), loadMode, std::move(onProgress));
}

// The outer optional chooses the mode and the callback inside may itself be empty. With nullopt
// the scene activates as the engine decides; with an empty callback it is still held below 0.9,
// just without reports.
platform::Task<SceneInstance> RemoteAssetManager::LoadBuiltInSceneAsync(
    std::string sceneKey, platform::LoadSceneMode loadMode, std::optional<ProgressCallback> progress) {
    SceneInstance loaded;
    try {
        const std::string name = platform::Asset::NameOf(sceneKey);
        const std::shared_ptr<platform::AsyncOperation> operation =
            platform::SceneManager::LoadSceneAsync(name, loadMode);
        // Without an operation there is nothing to wait for, and the empty instance is returned.
        if (operation) {
            const platform::CancellationToken destroyed = destroyCancellationToken();
            // Followed with progress, the scene waits at 0.9 until it may come, so the report reaches 1
            // just before it does.
            while (!operation->isDone) {
                if (progress) {
                    // Read once so that the report and the activation gate agree. A progress of
                    // 0.45 is reported as 0.5 with the scene held back; 0.9 is reported as 1 and
                    // lets it in. The clamp keeps later values, such as 0.95, at 1.
                    const float p = operation->progress;
                    if (*progress) {
                        (*progress)(std::clamp(p / 0.9f, 0.f, 1.f));
                    }
                    operation->allowSceneActivation = p >= 0.9f;
                }
                platform::WaitAwaiter frame = platform::NextFrame(destroyed);
                co_await frame;
            }
            // The operation can finish between two passes, or before the first, so the loop alone
            // does not ensure a final report of 1.
            if (progress && *progress) {
                (*progress)(1.f);
            }
            // Only Scene is filled in, with no remote handle, so a later UnloadSceneAsync takes
            // the engine's branch.
            loaded.Scene = platform::SceneManager::GetSceneByName(name);
        }
    } catch (...) {
        // Also reached when the callback throws or the manager is destroyed during the wait;
        // callers see the empty instance, not the exception.
        loaded = SceneInstance{};
    }
    co_return loaded;
}

// An invalid scene, such as that of an empty instance, is ignored. A scene with a valid remote
// handle goes back through the store while the manager is available, and other scenes through the
// engine.
platform::Task<void> RemoteAssetManager::UnloadSceneAsync(SceneInstance sceneInstance) {
    if (!sceneInstance.Scene.IsValid()) {
        co_return;
    }
    const platform::Ref<RemoteAssetManager> self(this);
    try {
        if (_isAvailable && sceneInstance.Handle && sceneInstance.Handle->IsValid()) {
            const std::int32_t scene = sceneInstance.Scene.handle();
            platform::Task<void> unload = Store().UnloadSceneAsync(*sceneInstance.Handle);
            co_await unload;
            // Keeps the erase off a destroyed manager; the exception ends in the catch below. When
            // the store's unload throws, the erase is skipped as well, so the record stays and
            // OnDestroy tries that scene again.
            ThrowIfGone(self);
            _sceneHandles.erase(scene);
        } else if (const std::shared_ptr<platform::AsyncOperation> unload =
                       platform::SceneManager::UnloadSceneAsync(sceneInstance.Scene)) {
            const platform::CancellationToken destroyed = destroyCancellationToken();
            while (!unload->isDone) {
                platform::WaitAwaiter frame = platform::NextFrame(destroyed);
                co_await frame;
            }
        }
    } catch (...) {
        // An unload ends quietly, whatever stopped it.
    }
}

}  // namespace OrvaneLib
