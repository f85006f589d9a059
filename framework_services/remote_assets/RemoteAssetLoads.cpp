// The remote-asset manager's loads by key, its cache, its copies of templates and its releases.

#include <utility>

#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "framework_services/remote_assets/RemoteHandleWait.h"
#include "platform/Engine.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

platform::BuiltinAssets& Builtin() {
    return platform::Engine::Current().System<platform::BuiltinAssets>();
}

// The check lets callers pass a handle that was never filled or is no longer valid. The waits
// below also take this function as their way to release a handle.
template <class Handle>
void ReleaseIfValid(Handle& handle) {
    if (handle.IsValid()) {
        handle.Release();
    }
}

}  // namespace

// Answers from the cache, from the built-in assets when the remote store is unavailable, from a
// load of the same key that is already running, or from a new remote load. It loops because the
// state has to be looked at afresh after waiting for another caller's load.
platform::Task<IRemoteAssetManager::AssetPtr> RemoteAssetManager::LoadAssetAsync(
    std::string key, platform::AssetKind kind, platform::CancellationToken cancellation) {
    const platform::Ref<RemoteAssetManager> self(this);
    while (true) {
        if (const auto cached = _cachedAssets.find(key); cached != _cachedAssets.end()) {
            // The cache goes by key alone: a key cached as one kind answers null for any other
            // kind, without a new load.
            co_return cached->second->kind() == kind ? cached->second : nullptr;
        }
        if (!_isAvailable) {
            co_return _LoadFromResources(key, kind);
        }
        const auto running = loadsInFlight_.find(key);
        if (running == loadsInFlight_.end()) {
            platform::Task<AssetPtr> own = LoadRemotelyAsync(key, kind, cancellation);
            AssetPtr asset = co_await own;
            co_return asset;
        }
        // The key's remote load runs already: its outcome is this load's too.
        const std::shared_ptr<SharedLoad> shared = running->second;
        while (!shared->ended) {
            // Cancelling ends this caller's wait only; the load it was waiting for goes on for the
            // others.
            if (cancellation.IsCancellationRequested()) {
                co_return nullptr;
            }
            platform::WaitAwaiter frame = platform::NextFrame(destroyCancellationToken());
            co_await frame;
        }
        // Has to come before the cache is read, since the manager may have been destroyed during
        // the wait.
        ThrowIfGone(self);
        // Reached with a result when the load ended without an asset. If two callers ask for a key
        // that exists nowhere, the second takes the first one's null here instead of searching
        // again. A caller that wants another kind goes round and makes its own load.
        if (!shared->abandoned && shared->kind == kind && !_cachedAssets.contains(key)) {
            co_return shared->result;
        }
        // Otherwise the cache answers now, or the load was given up and this one makes its own.
    }
}

// Runs the one remote load of a key and falls back to the built-in assets when the store cannot
// start it or ends it without an asset. Every way out after the load is registered has to call
// end, because the callers that joined look at the shared record each frame until it is marked as
// ended.
platform::Task<IRemoteAssetManager::AssetPtr> RemoteAssetManager::LoadRemotelyAsync(
    std::string key, platform::AssetKind kind, platform::CancellationToken cancellation) {
    const platform::Ref<RemoteAssetManager> self(this);
    const platform::CancellationToken destroyed = destroyCancellationToken();
    auto shared = std::make_shared<SharedLoad>();
    shared->kind = kind;
    loadsInFlight_[key] = shared;
    // Marks the record for the callers that joined, then takes it off the map. An abandoned load,
    // one that was cut short or threw, tells them to try for themselves. The record is written
    // even when the manager has gone, but the map is a member and is touched only while the
    // manager lives. The comparison with shared keeps another load's entry under the same key in
    // place.
    const auto end = [&](AssetPtr result, bool abandoned) {
        shared->ended = true;
        shared->abandoned = abandoned;
        shared->result = std::move(result);
        if (!Gone(self)) {
            if (const auto it = loadsInFlight_.find(key);
                it != loadsInFlight_.end() && it->second == shared) {
                loadsInFlight_.erase(it);
            }
        }
    };

    platform::AssetLoadHandle handle;
    bool begun = false;
    try {
        handle = Store().LoadAssetAsync(key, kind);
        begun = true;
    } catch (...) {
        // The fall-back follows.
    }
    if (begun) {
        platform::Task<bool> waited = detail::AwaitRemoteAsync(handle, cancellation, destroyed,
                                                               ReleaseIfValid<platform::AssetLoadHandle>);
        bool done = false;
        try {
            done = co_await waited;
        } catch (...) {
            // An exception during the wait is passed on with no fall-back, unlike one thrown while
            // starting the load.
            end(nullptr, true);
            throw;
        }
        // A wait that was cut short gives null and does not try the built-in assets.
        if (!done) {
            end(nullptr, true);
            co_return nullptr;
        }
        if (handle.Status() == platform::BundleOperationStatus::Succeeded && handle.Result()) {
            AssetPtr asset = handle.Result();
            // Cached before end is called, so the callers that joined find the asset on their next
            // round. The handle is kept beside it for ReleaseAsset.
            _cachedAssets[key] = asset;
            _assetHandles[key] = handle;
            end(asset, false);
            co_return asset;
        }
        // Nothing will track this handle, so it is released before the fall-back.
        ReleaseIfValid(handle);
    }
    AssetPtr asset = _LoadFromResources(key, kind);
    // Not abandoned even when the asset is null: both places were tried, so the callers that
    // joined accept the outcome.
    end(asset, false);
    co_return asset;
}

IRemoteAssetManager::AssetPtr RemoteAssetManager::_LoadFromResources(const std::string& key,
                                                                     platform::AssetKind kind) {
    AssetPtr asset = Builtin().Load(key, kind);
    // A miss is not cached, so a later call searches again. A hit has no entry in _assetHandles,
    // so releasing it only drops it from the cache.
    if (asset) {
        _cachedAssets[key] = asset;
    }
    return asset;
}

// Loads the keys one after another and reports progress after each, whether or not it gave an
// asset: four keys report 0.25, 0.5, 0.75 and 1. An empty list reports nothing, and a cancelled
// preload stops without a final report.
platform::Task<void> RemoteAssetManager::PreloadAssetsAsync(std::vector<std::string> keys,
                                                            platform::AssetKind kind,
                                                            ProgressCallback onProgress,
                                                            platform::CancellationToken cancellation) {
    const platform::Ref<RemoteAssetManager> self(this);
    const std::size_t total = keys.size();
    std::size_t loaded = 0;
    for (std::string& key : keys) {
        if (cancellation.IsCancellationRequested()) {
            co_return;
        }
        ThrowIfGone(self);
        platform::Task<AssetPtr> load = LoadAssetAsync(std::move(key), kind, cancellation);
        co_await load;
        ++loaded;
        if (onProgress) {
            onProgress(static_cast<float>(loaded) / static_cast<float>(total));
        }
    }
}

platform::Task<void> RemoteAssetManager::PreloadAssetsByLabelAsync(std::string label,
                                                                   platform::AssetKind kind,
                                                                   ProgressCallback onProgress,
                                                                   platform::CancellationToken cancellation) {
    const platform::Ref<RemoteAssetManager> self(this);
    // Labels are resolved by the remote store alone, so without it nothing is loaded and progress
    // goes straight to 1.
    if (!_isAvailable) {
        if (onProgress) {
            onProgress(1.f);
        }
        co_return;
    }
    // Covers the listing, the loads and the progress callback, so an exception from any of them
    // ends the preload without reaching the caller. PreloadAssetsAsync lets the same exceptions
    // through.
    try {
        platform::Task<std::vector<platform::BundleLocation>> listing =
            Store().LoadResourceLocationsAsync(std::move(label), kind);
        const std::vector<platform::BundleLocation> locations = co_await listing;
        const std::size_t total = locations.size();
        std::size_t loaded = 0;
        for (const platform::BundleLocation& location : locations) {
            if (cancellation.IsCancellationRequested()) {
                co_return;
            }
            ThrowIfGone(self);
            // Goes through LoadAssetAsync, so keys that are cached or already loading are not
            // fetched a second time.
            platform::Task<AssetPtr> load = LoadAssetAsync(location.PrimaryKey, kind, cancellation);
            co_await load;
            ++loaded;
            if (onProgress) {
                onProgress(static_cast<float>(loaded) / static_cast<float>(total));
            }
        }
    } catch (...) {
        // A label preload ends quietly, whatever stopped it.
    }
}

// Starts no load: null means that the key is not cached or is cached as another kind.
IRemoteAssetManager::AssetPtr RemoteAssetManager::TryGetCachedAsset(std::string key,
                                                                    platform::AssetKind kind) const {
    const auto cached = _cachedAssets.find(key);
    return cached != _cachedAssets.end() && cached->second->kind() == kind ? cached->second : nullptr;
}

platform::Task<platform::Ref<platform::GameObject>> RemoteAssetManager::InstantiateAsync(
    std::string key, platform::Ref<platform::GameObject> parent, platform::CancellationToken cancellation) {
    return InstantiateRemotelyAsync(std::move(key), std::nullopt, std::move(parent), std::move(cancellation));
}

platform::Task<platform::Ref<platform::GameObject>> RemoteAssetManager::InstantiateAsync(
    std::string key, platform::Vector3 position, float rotation, platform::Ref<platform::GameObject> parent,
    platform::CancellationToken cancellation) {
    return InstantiateRemotelyAsync(std::move(key), Placement{position, rotation}, std::move(parent),
                                    std::move(cancellation));
}

platform::Task<platform::Ref<platform::GameObject>> RemoteAssetManager::InstantiateRemotelyAsync(
    std::string key, std::optional<Placement> placement, platform::Ref<platform::GameObject> parent,
    platform::CancellationToken cancellation) {
    // Noted before any wait, because afterwards a parent that was destroyed looks the same as no
    // parent at all.
    const bool underParent = parent.alive();
    if (!_isAvailable) {
        co_return _InstantiateFromResources(key, placement, parent, underParent);
    }
    const platform::CancellationToken destroyed = destroyCancellationToken();
    platform::InstantiationHandle handle;
    bool begun = false;
    try {
        handle = placement ? Store().InstantiateAsync(key, placement->position, placement->rotation, parent)
                           : Store().InstantiateAsync(key, parent);
        begun = true;
    } catch (...) {
        // The fall-back follows.
    }
    if (begun) {
        platform::Task<bool> waited = detail::AwaitRemoteAsync(handle, cancellation, destroyed,
                                                               ReleaseIfValid<platform::InstantiationHandle>);
        const bool done = co_await waited;
        // As with assets, a wait that was cut short ends in null without the fall-back.
        if (!done) {
            co_return nullptr;
        }
        const platform::Ref<platform::GameObject> copy = handle.Result();
        // The operation can succeed and its copy still be gone by now, so both are checked.
        if (handle.Status() == platform::BundleOperationStatus::Succeeded && copy.alive()) {
            // Kept by instance ID so that ReleaseInstance can find the handle again from the
            // object alone.
            _instanceHandles[copy->GetInstanceID()] = handle;
            co_return copy;
        }
        ReleaseIfValid(handle);
    }
    co_return _InstantiateFromResources(key, placement, parent, underParent);
}

platform::Ref<platform::GameObject> RemoteAssetManager::_InstantiateFromResources(
    const std::string& key, std::optional<Placement> placement, platform::Ref<platform::GameObject> parent,
    bool underParent) {
    // A copy meant for a parent that has since gone is not made; without this check it would
    // appear with no parent.
    if (underParent && (!parent.alive() || parent->destroyRequested())) {
        return nullptr;
    }
    const std::shared_ptr<const platform::ObjectTemplate> original =
        Builtin().Load<platform::ObjectTemplate>(key);
    if (!original) {
        return nullptr;
    }
    return placement ? platform::Object::Instantiate(*original, placement->position, placement->rotation,
                                                     parent.get())
                     : platform::Object::Instantiate(*original, parent.get());
}

platform::Ref<platform::GameObject> RemoteAssetManager::InstantiateSync(
    std::string key, platform::Ref<platform::GameObject> parent) {
    // Uses a cached template, which may have come from the remote store, then the built-in one,
    // and starts no remote load. The copy gets no entry in _instanceHandles, so ReleaseInstance
    // destroys it directly.
    if (const auto original = TryGetCachedAsset<platform::ObjectTemplate>(key)) {
        return platform::Object::Instantiate(*original, parent.get());
    }
    return _InstantiateFromResources(key, std::nullopt, parent, parent.alive());
}

platform::Ref<platform::GameObject> RemoteAssetManager::InstantiateSync(
    std::string key, platform::Vector3 position, float rotation, platform::Ref<platform::GameObject> parent) {
    if (const auto original = TryGetCachedAsset<platform::ObjectTemplate>(key)) {
        return platform::Object::Instantiate(*original, position, rotation, parent.get());
    }
    return _InstantiateFromResources(key, Placement{position, rotation}, parent, parent.alive());
}

void RemoteAssetManager::ReleaseInstance(platform::Ref<platform::GameObject> instance) {
    platform::GameObject* object = instance.get();
    // A null reference, or an object already on its way out, is ignored, so releasing the same
    // copy twice in a row does no harm.
    if (object == nullptr || object->destroyRequested()) {
        return;
    }
    if (_isAvailable) {
        if (const auto tracked = _instanceHandles.find(object->GetInstanceID());
            tracked != _instanceHandles.end()) {
            // For a copy the store made, releasing its handle takes the place of Destroy. Other
            // copies fall through to the plain destroy below.
            ReleaseIfValid(tracked->second);
            _instanceHandles.erase(tracked);
            return;
        }
    }
    platform::Object::Destroy(*object);
}

void RemoteAssetManager::ReleaseAsset(std::string key) {
    if (const auto held = _assetHandles.find(key); held != _assetHandles.end()) {
        // While the store is unavailable the handle is dropped without a release call. The cache
        // entry goes in either case.
        if (_isAvailable) {
            ReleaseIfValid(held->second);
        }
        _assetHandles.erase(held);
    }
    _cachedAssets.erase(key);
}

void RemoteAssetManager::ReleaseAllAssets() {
    if (_isAvailable) {
        for (auto& [key, handle] : _assetHandles) {
            ReleaseIfValid(handle);
        }
        // Covers the tracked copies as well as the assets. Copies made from built-in or cached
        // templates have no handle here and are left alone.
        for (auto& [id, handle] : _instanceHandles) {
            ReleaseIfValid(handle);
        }
    }
    _assetHandles.clear();
    _cachedAssets.clear();
    _instanceHandles.clear();
}

platform::Task<void> RemoteAssetManager::CleanupUnusedAssetsAsync() {
    // Assets are freed as soon as nothing holds them, so no collection of the runtime's is left to run.
    platform::Task<void> unload = Builtin().UnloadUnusedAssetsAsync();
    co_await unload;
}

}  // namespace OrvaneLib
