/*
 * Offers one command per kind of asset operation, with the asynchronous ones sharing the token of
 * a source made in Start. The public pairs of copy commands funnel into InstantiateAsync and
 * InstantiateSync, where an empty position selects the manager's overload without one. Both record
 * their copies in _spawnedInstances, which the release commands and OnDestroy empty.
 */
#include "framework_services/remote_assets/examples/RemoteAssetResourceExample.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TextureAsset.h"

namespace OrvaneLib::Examples {

void RemoteAssetResourceExample::Start() {
    // The source has to exist before the preload asks for token(), which would otherwise fall back
    // to the destroy token.
    _cts.emplace();
    PreloadAsync().Forget();
}

void RemoteAssetResourceExample::OnDestroy() {
    if (_cts) {
        // Pending operations are cancelled before the copies already recorded are released.
        _cts->Cancel();
        _cts.reset();
    }
    _ReleaseAllInstances();
}

platform::Task<void> RemoteAssetResourceExample::PreloadAsync() {
    try {
        platform::Task<void> preload = RemoteAssetsOrFail().PreloadAssetsAsync<platform::ObjectTemplate>(
            preloadKeys, [](float) {}, token());
        co_await preload;
    } catch (...) {
        // A preload that did not happen leaves the loads to the commands.
    }
}

// Copies stand at height 0; with a range of 5, draws of 2 and then -3 give (2, 0, -3).
platform::Vector3 RemoteAssetResourceExample::RandomSpawnPosition() {
    platform::RandomSource& random = platform::Engine::Current().random();
    const float x = random.RangeFloat(-kSpawnRange, kSpawnRange);
    const float z = random.RangeFloat(-kSpawnRange, kSpawnRange);
    return {x, 0.f, z};
}

platform::Task<void> RemoteAssetResourceExample::InstantiateAsyncExample() {
    return InstantiateAsync(std::nullopt);
}

platform::Task<void> RemoteAssetResourceExample::InstantiateAsyncWithPositionExample() {
    return InstantiateAsync(RandomSpawnPosition());
}

platform::Task<void> RemoteAssetResourceExample::InstantiateAsync(std::optional<platform::Vector3> position) {
    const platform::Ref<RemoteAssetResourceExample> self(this);
    try {
        IRemoteAssetManager& manager = RemoteAssetsOrFail();
        platform::Task<platform::Ref<platform::GameObject>> copy =
            position ? manager.InstantiateAsync(testKey, *position, 0.f, _spawnParent, token())
                     : manager.InstantiateAsync(testKey, _spawnParent, token());
        platform::Ref<platform::GameObject> instance = co_await copy;
        // The list belongs to the example, so it is touched only if the example outlived the wait.
        // An empty reference is not recorded.
        if (self.alive() && instance) {
            _spawnedInstances.push_back(std::move(instance));
        }
    } catch (...) {
        // The command ends quietly.
    }
}

void RemoteAssetResourceExample::InstantiateSyncExample() {
    InstantiateSync(std::nullopt);
}

void RemoteAssetResourceExample::InstantiateSyncWithPositionExample() {
    InstantiateSync(RandomSpawnPosition());
}

void RemoteAssetResourceExample::InstantiateSync(std::optional<platform::Vector3> position) {
    IRemoteAssetManager& manager = RemoteAssetsOrFail();
    // An uncached template ends the command without a copy. A missing manager has already thrown
    // above, and unlike in the asynchronous form that error reaches the caller.
    if (!manager.IsAssetCached(testKey)) {
        return;
    }
    platform::Ref<platform::GameObject> instance =
        position ? manager.InstantiateSync(testKey, *position, 0.f, _spawnParent)
                 : manager.InstantiateSync(testKey, _spawnParent);
    if (instance) {
        _spawnedInstances.push_back(std::move(instance));
    }
}

platform::Task<void> RemoteAssetResourceExample::LoadTextureExample() {
    return LoadAsync(std::string(kTextureKey), platform::TextureAsset::kKind);
}

platform::Task<void> RemoteAssetResourceExample::LoadScriptableObjectExample() {
    return LoadAsync(std::string(kDataAssetKey), platform::DataAsset::kKind);
}

// The key is taken by value, so the coroutine owns it across the wait. The loaded asset itself is
// not kept here; the command only tries the load.
platform::Task<void> RemoteAssetResourceExample::LoadAsync(std::string key, platform::AssetKind kind) {
    try {
        platform::Task<IRemoteAssetManager::AssetPtr> load =
            RemoteAssetsOrFail().LoadAssetAsync(std::move(key), kind, token());
        co_await load;
    } catch (...) {
        // The command ends quietly.
    }
}

void RemoteAssetResourceExample::_ReleaseAllInstances() {
    // This also runs during destruction, so a missing manager is tolerated rather than raised as
    // an error; the copies are then just forgotten.
    if (IRemoteAssetManager* const manager = Managers::RemoteAssets()) {
        for (const platform::Ref<platform::GameObject>& instance : _spawnedInstances) {
            // A copy may have been destroyed elsewhere since it was recorded; such references are
            // skipped.
            if (instance) {
                manager->ReleaseInstance(instance);
            }
        }
    }
    _spawnedInstances.clear();
}

void RemoteAssetResourceExample::ReleaseAssetExample() {
    // Only the asset under testKey is released; the recorded copies stay in the list.
    RemoteAssetsOrFail().ReleaseAsset(testKey);
}

void RemoteAssetResourceExample::ReleaseAllAssetsExample() {
    RemoteAssetsOrFail().ReleaseAllAssets();
    // The list is cleared after the release, so if there is no manager the exception leaves the
    // copies recorded.
    _spawnedInstances.clear();
}

platform::Task<void> RemoteAssetResourceExample::CleanupExample() {
    platform::Task<void> cleanup = RemoteAssetsOrFail().CleanupUnusedAssetsAsync();
    co_await cleanup;
}

}  // namespace OrvaneLib::Examples
