/*
 * Runs scene loads and unloads as coroutines that record their results in one object's members.
 * Main-scene commands go through LoadMainAsync and additive ones through LoadAdditiveAsync; both
 * pass token(), so cancelling the source made in Start reaches their loads and pauses. Because the
 * object can be destroyed while a coroutine is suspended, members are written after an await only
 * once a weak reference taken before it has been checked.
 */
#include "framework_services/remote_assets/examples/RemoteAssetSceneExample.h"

#include <algorithm>
#include <utility>

#include "platform/tasks/Wait.h"

namespace OrvaneLib::Examples {

namespace {

bool SameScene(const SceneInstance& a, const SceneInstance& b) {
    return a.Scene.handle() == b.Scene.handle();
}

}  // namespace

void RemoteAssetSceneExample::Start() {
    // From here token() hands out this source's token; a load begun earlier keeps the one it was
    // given.
    _cts.emplace();
}

void RemoteAssetSceneExample::OnDestroy() {
    // Empty when the object is destroyed before Start ran. Cancel precedes reset, which destroys
    // the source and would leave nothing to cancel through.
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
}

platform::Task<void> RemoteAssetSceneExample::LoadMainAsync() {
    const platform::Ref<RemoteAssetSceneExample> self(this);
    platform::Task<SceneInstance> load =
        RemoteAssetsOrFail().LoadSceneAsync(_mainSceneKey, platform::LoadSceneMode::Single, true, token());
    SceneInstance scene = co_await load;
    // Throws before the member write if the object went during the load; the calling command's
    // catch absorbs it.
    ThrowIfDestroyed(self);
    _currentMainScene = std::move(scene);
}

platform::Task<void> RemoteAssetSceneExample::PauseAsync(std::int64_t milliseconds) {
    // The example's own token ends the pause when the example goes.
    platform::WaitAwaiter pause = platform::Delay(milliseconds, token());
    co_await pause;
}

platform::Task<void> RemoteAssetSceneExample::LoadMainSceneExample() {
    try {
        platform::Task<void> load = LoadMainAsync();
        co_await load;
    } catch (...) {
        // The command ends quietly.
    }
}

platform::Task<void> RemoteAssetSceneExample::LoadAdditiveSceneExample() {
    return LoadAdditiveAsync(true);
}

platform::Task<void> RemoteAssetSceneExample::LoadSceneWithManualActivationExample() {
    return LoadAdditiveAsync(false);
}

platform::Task<void> RemoteAssetSceneExample::LoadAdditiveAsync(bool activateOnLoad) {
    const platform::Ref<RemoteAssetSceneExample> self(this);
    try {
        platform::Task<SceneInstance> load = RemoteAssetsOrFail().LoadSceneAsync(
            _additiveSceneKey, platform::LoadSceneMode::Additive, activateOnLoad, token());
        SceneInstance scene = co_await load;
        ThrowIfDestroyed(self);
        // An invalid result is dropped before the pause, so it neither waits nor enters the list.
        if (!scene.IsValid()) {
            co_return;
        }
        if (!activateOnLoad) {
            platform::Task<void> pause = PauseAsync(kManualActivationWaitMilliseconds);
            co_await pause;
            // The pause is a second suspension, so the earlier check no longer counts.
            ThrowIfDestroyed(self);
        }
        _additiveScenes.push_back(std::move(scene));
    } catch (...) {
        // The command ends quietly.
    }
}

platform::Task<void> RemoteAssetSceneExample::UnloadLastAdditiveSceneExample() {
    if (_additiveScenes.empty()) {
        co_return;
    }
    const platform::Ref<RemoteAssetSceneExample> self(this);
    // A copy, because the vector may change or reallocate during the await and leave a reference
    // dangling.
    const SceneInstance last = _additiveScenes.back();
    try {
        platform::Task<void> unload = RemoteAssetsOrFail().UnloadSceneAsync(last);
        co_await unload;
    } catch (...) {
        // A failed unload keeps the scene listed.
        co_return;
    }
    if (!self.alive()) {
        co_return;
    }
    // Searched afresh, since other commands may have altered the list meanwhile; if the scene is
    // already gone, nothing is erased.
    const auto listed = std::find_if(_additiveScenes.rbegin(), _additiveScenes.rend(),
                                     [&last](const SceneInstance& scene) { return SameScene(scene, last); });
    if (listed != _additiveScenes.rend()) {
        // A reverse iterator's base() is one element further on: with A, B, C and a match on B,
        // listed.base() is C and next(listed).base() is B.
        _additiveScenes.erase(std::next(listed).base());
    }
}

platform::Task<void> RemoteAssetSceneExample::UnloadAllAdditiveScenesExample() {
    const platform::Ref<RemoteAssetSceneExample> self(this);
    // Iterates over a snapshot, so a change to the list during an await cannot invalidate the
    // loop.
    const std::vector<SceneInstance> scenes = _additiveScenes;
    for (const SceneInstance& scene : scenes) {
        if (!scene.IsValid()) {
            continue;
        }
        try {
            platform::Task<void> unload = RemoteAssetsOrFail().UnloadSceneAsync(scene);
            co_await unload;
        } catch (...) {
            // One failed unload does not stop the next.
        }
    }
    if (self.alive()) {
        _additiveScenes.clear();
    }
}

platform::Task<void> RemoteAssetSceneExample::TransitionSceneWithFadeExample() {
    try {
        platform::Task<void> fadeOut = PauseAsync(kTransitionPauseMilliseconds);
        co_await fadeOut;
        platform::Task<void> load = LoadMainAsync();
        co_await load;
        platform::Task<void> fadeIn = PauseAsync(kTransitionPauseMilliseconds);
        co_await fadeIn;
    } catch (...) {
        // The command ends quietly.
    }
}

platform::Task<void> RemoteAssetSceneExample::TransitionSceneWithLoadingExample() {
    try {
        if (IUIManager* const ui = Managers::UI()) {
            ui->OpenLoading();
        }
        platform::Task<void> load = LoadMainAsync();
        co_await load;
        platform::Task<void> pause = PauseAsync(kTransitionPauseMilliseconds);
        co_await pause;
    } catch (...) {
        // The overlay closes all the same.
    }
    // Fetched again because the earlier pointer may be stale after the awaits. Standing after the
    // try, this runs on success and failure alike.
    if (IUIManager* const ui = Managers::UI()) {
        ui->CloseLoading();
    }
}

}  // namespace OrvaneLib::Examples
