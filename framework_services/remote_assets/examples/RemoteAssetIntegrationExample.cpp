/*
 * Runs a game start as one coroutine, in which each awaited step must finish before the next
 * begins, and undoes it in CleanupAsync. StartGameFlowAsync makes a fresh cancellation source,
 * hands its token to RunFlowAsync and swallows only cancellation. The flow checks after each wait
 * that the example still exists and was not cancelled, then stores the loaded scenes in fields
 * that the clean-up reads later.
 */
#include "framework_services/remote_assets/examples/RemoteAssetIntegrationExample.h"

#include <cstdint>

#include "platform/Engine.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace OrvaneLib::Examples {

namespace {

// The manager answers a cancelled step with nothing rather than failing it, so the flow looks itself.
void EndIfStopped(const platform::Ref<RemoteAssetIntegrationExample>& self,
                  const platform::CancellationToken& token) {
    // Destruction is checked first; either check leaves by an exception that StartGameFlowAsync
    // catches as a cancellation.
    ThrowIfDestroyed(self);
    token.ThrowIfCancellationRequested();
}

}  // namespace

platform::Task<void> RemoteAssetIntegrationExample::StartGameFlowAsync() {
    // A flow still running keeps the source it was given; it is not cancelled.
    _cts.emplace();
    platform::Task<void> flow = RunFlowAsync(_cts->Token());
    try {
        co_await flow;
    } catch (const platform::OperationCanceledException&) {
        // Cancelled: the flow ends quietly.
    }
}

platform::Task<void> RemoteAssetIntegrationExample::RunFlowAsync(platform::CancellationToken token) {
    const platform::Ref<RemoteAssetIntegrationExample> self(this);

    platform::Task<std::int64_t> measure = RemoteAssetsOrFail().GetDownloadSizeAsync(_downloadLabel);
    const std::int64_t size = co_await measure;
    EndIfStopped(self, token);
    // A size of 0 goes straight to the preload; a single byte is enough to start a download.
    if (size >= 1) {
        progressHandlers_.push_back(
            RemoteAssetsOrFail().OnDownloadProgress().Subscribe([](const DownloadProgressStatus&) {}));
        platform::Task<void> download = RemoteAssetsOrFail().StartDownloadAsync(_downloadLabel);
        co_await download;
        EndIfStopped(self, token);
    }

    platform::Task<void> preload = RemoteAssetsOrFail().PreloadAssetsAsync<platform::ObjectTemplate>(
        essentialKeys, [](float) {}, token);
    co_await preload;
    EndIfStopped(self, token);

    // The game scene loads in Single mode, which replaces the scenes already open, so it has to
    // come before the additive UI scene; the other way round the UI scene would be dropped.
    platform::Task<SceneInstance> game =
        RemoteAssetsOrFail().LoadSceneAsync(_gameSceneKey, platform::LoadSceneMode::Single, true, token);
    // The result stays in a local until the check has passed, so a destroyed example's field is
    // never written.
    SceneInstance gameScene = co_await game;
    EndIfStopped(self, token);
    _gameScene = std::move(gameScene);
    platform::Task<SceneInstance> ui =
        RemoteAssetsOrFail().LoadSceneAsync(_uiSceneKey, platform::LoadSceneMode::Additive, true, token);
    SceneInstance uiScene = co_await ui;
    EndIfStopped(self, token);
    _uiScene = std::move(uiScene);

    // The synchronous copy relies on the preload above, whose default keys include the player and
    // the HUD.
    RemoteAssetsOrFail().InstantiateSync(std::string(kPlayerKey), platform::Vector3{}, 0.f, nullptr);
    for (int enemy = 0; enemy < kEnemyCount; ++enemy) {
        platform::RandomSource& random = platform::Engine::Current().random();
        // With a range of 10, a draw of -4 and then 7 puts the enemy at (-4, 0, 7). Separate
        // statements keep the order of the draws fixed: x, then z.
        const float x = random.RangeFloat(-kSpawnRange, kSpawnRange);
        const float z = random.RangeFloat(-kSpawnRange, kSpawnRange);
        platform::Task<platform::Ref<platform::GameObject>> copy =
            RemoteAssetsOrFail().InstantiateAsync(std::string(kEnemyKey), {x, 0.f, z}, 0.f, nullptr, token);
        co_await copy;
        EndIfStopped(self, token);
    }
    RemoteAssetsOrFail().InstantiateSync(std::string(kHudKey), nullptr);
}

platform::Task<void> RemoteAssetIntegrationExample::CleanupAsync() {
    if (_cts) {
        // Cancelling first makes a running flow stop at its next check instead of loading more
        // while the clean-up releases assets.
        _cts->Cancel();
    }
    if (_uiScene.IsValid()) {
        platform::Task<void> unload = RemoteAssetsOrFail().UnloadSceneAsync(_uiScene);
        co_await unload;
    }
    // Nothing of the example is touched from here on, so a destroyed example does not stop the release.
    RemoteAssetsOrFail().ReleaseAllAssets();
    // The release comes first, so that what it let go of can be among the unused assets unloaded
    // here.
    platform::Task<void> cleanup = RemoteAssetsOrFail().CleanupUnusedAssetsAsync();
    co_await cleanup;
}

void RemoteAssetIntegrationExample::TestStartGameFlow() {
    StartGameFlowAsync().Forget();
}

void RemoteAssetIntegrationExample::TestCleanup() {
    CleanupAsync().Forget();
}

void RemoteAssetIntegrationExample::OnDestroy() {
    if (_cts) {
        // Dropping the source alone would not cancel the flow, so cancellation is requested before
        // the reset.
        _cts->Cancel();
        _cts.reset();
    }
    progressHandlers_.clear();
}

}  // namespace OrvaneLib::Examples
