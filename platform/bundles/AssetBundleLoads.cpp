// The loads of the asset-bundle system: assets, copies of templates and scenes read from cached bundles.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/assets/AssetRecords.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TemplateTree.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/Sha256.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/RunOnPool.h"
#include "platform/tasks/Wait.h"

namespace platform {

namespace {

// Put in front of the warnings made by Warn below.
constexpr const char* kTag = "[AssetBundles] ";

using AssetState = detail::BundleResult<std::shared_ptr<const Asset>>;
using CopyState = detail::BundleResult<Ref<GameObject>>;

// The entry of the key and kind in the bundle's file, read and checked against the catalog. Runs on a
// worker.
std::pair<std::optional<std::string>, std::string> ReadCachedEntry(
    const detail::BundleCache::Expected& bundle, const std::string& key, const std::string& kind) {
    // The size, the hash and the parse below all use this one read, so what is checked is exactly
    // what is parsed.
    const std::optional<std::string> bytes = FileSystem::ReadText(bundle.path);
    if (!bytes) {
        return {std::nullopt, "it is not in the cache"};
    }
    // The size is compared first, so a file of the wrong length is turned away without being
    // hashed.
    if (static_cast<std::int64_t>(bytes->size()) != bundle.size || Sha256::Hex(*bytes) != bundle.sha256) {
        return {std::nullopt, "the cached file does not match the catalog"};
    }
    std::optional<BundleArchive> archive = BundleArchive::Read(*bytes);
    if (!archive) {
        return {std::nullopt, "it does not read as a bundle"};
    }
    const BundleArchiveEntry* entry = archive->Find(key);
    // A key found under another kind counts as absent: asking for a scene by a template's key
    // gives the "holds no" error, not the template's data.
    if (entry == nullptr || entry->kind != kind) {
        return {std::nullopt, "it holds no " + kind + " \"" + key + "\""};
    }
    return {entry->data, ""};
}

// Warn("the load of", "ui/icon", "it is not in the cache") logs: [AssetBundles] the load of
// "ui/icon" failed: it is not in the cache.
void Warn(const std::string& what, const std::string& key, const std::string& reason) {
    Log::Warning(std::string(kTag) + what + " \"" + key + "\" failed: " + reason);
}

}  // namespace

// Common start of asset loads, copies and scene loads. The scripted throw comes before the
// settings check, and both come before the state exists, so a call that throws leaves no open
// operation behind.
template <class State, class Run>
std::shared_ptr<State> AssetBundleSystem::Begin(const BundleEntry* entry, Run run) {
    if (loadFault_ == BundleLoadFault::Throw) {
        throw std::runtime_error("the asset-bundle system was told to throw");
    }
    Settings();
    auto state = std::make_shared<State>();
    // The state joins the open list before its outcome is known, so an operation that fails at
    // once or hangs is counted as open too.
    state->open = open_;
    open_->push_back(state);
    if (loadFault_ == BundleLoadFault::Hang) {
        return state;
    }
    // Only Fail and None get this far. Fail skips the lookup and so shares the path of a key the
    // catalog does not have: the handle comes back already failed, with no file read.
    std::optional<Expected> bundle = loadFault_ == BundleLoadFault::None ? CachedBundle(entry) : std::nullopt;
    if (bundle) {
        // Nobody awaits the routine; its outcome reaches the caller only through the state.
        run(state, std::move(*bundle)).Forget();
    } else {
        state->End(BundleOperationStatus::Failed);
    }
    return state;
}

// Turns the catalog's entry into what the routines need. They work from this value and not from
// the entry pointer, which is read only here, before any routine starts.
std::optional<AssetBundleSystem::Expected> AssetBundleSystem::CachedBundle(const BundleEntry* entry) const {
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> path = cache_.BundlePath(entry->id);
    if (!path) {
        return std::nullopt;
    }
    return Expected{entry->id, entry->address, std::move(*path), entry->size, entry->sha256};
}

// Does the file work on the pool and names the bundle in the error, so a missing file reads as:
// bundle "music": it is not in the cache.
Task<AssetBundleSystem::EntryRead> AssetBundleSystem::ReadEntryAsync(Expected bundle, std::string key,
                                                                     std::string kind) {
    // The worker's lambda captures its own copies, so it shares no strings with this coroutine
    // while it runs.
    Task<std::pair<std::optional<std::string>, std::string>> read =
        RunOnPool(engine_.pool(), engine_.sharedMainQueue(),
                  [bundle, key, kind] { return ReadCachedEntry(bundle, key, kind); });
    auto [data, error] = co_await read;
    if (!data) {
        error = "bundle \"" + bundle.id + "\": " + error;
    }
    co_return EntryRead{std::move(data), std::move(error)};
}

Task<AssetBundleSystem::AssetRead> AssetBundleSystem::ReadAssetAsync(Expected bundle, std::string key,
                                                                     AssetKind kind) {
    // The key is copied into the read, not moved, because the asset is named from it afterwards.
    Task<EntryRead> read = ReadEntryAsync(std::move(bundle), key, std::string(AssetKindName(kind)));
    EntryRead entry = co_await read;
    // The read's error is carried over first. When there is no data the decoding is skipped, and
    // the caller gets a null asset with that error.
    AssetRead asset{nullptr, std::move(entry.error)};
    if (entry.data) {
        asset.asset =
            ReadAssetRecord(kind, Asset::NameOf(key), *entry.data, asset.error, &engine_.componentTypes());
    }
    co_return asset;
}

// With no catalog in force the entry is null, which gives a failed handle and not an exception,
// provided the system has started.
AssetLoadHandle AssetBundleSystem::LoadAssetAsync(std::string key, AssetKind kind) {
    const BundleEntry* entry = catalog_ ? catalog_->FindAsset(key, AssetKindName(kind)) : nullptr;
    // The lambda may capture by reference because Begin calls it before returning; the routine
    // then takes its values as parameters, which live on in the coroutine.
    return AssetLoadHandle(Begin<AssetState>(entry, [&](std::shared_ptr<AssetState> state, Expected bundle) {
        return RunAssetLoadAsync(std::move(state), std::move(bundle), std::move(key), kind);
    }));
}

Task<void> AssetBundleSystem::RunAssetLoadAsync(std::shared_ptr<AssetState> state, Expected bundle,
                                                std::string key, AssetKind kind) {
    Task<AssetRead> read = ReadAssetAsync(std::move(bundle), key, kind);
    AssetRead got = co_await read;
    // The handle was released during the read. The asset is dropped and the state is neither ended
    // nor given a result.
    if (state->released) {
        co_return;
    }
    if (!got.asset) {
        Warn("the load of", key, got.error);
        state->End(BundleOperationStatus::Failed);
        co_return;
    }
    // The result goes in before End, so whoever sees the load succeeded also finds its asset.
    state->result = std::move(got.asset);
    state->End(BundleOperationStatus::Succeeded);
}

Task<std::vector<BundleLocation>> AssetBundleSystem::LoadResourceLocationsAsync(std::string label,
                                                                                AssetKind kind) {
    // A listing has no handle that could end failed, so Fail and Throw both show as an exception
    // from the task.
    if (loadFault_ == BundleLoadFault::Throw || loadFault_ == BundleLoadFault::Fail) {
        throw std::runtime_error("the asset-bundle system was told to fail the listing");
    }
    Settings();
    if (loadFault_ == BundleLoadFault::Hang) {
        // The condition is never true, so a hanging listing does not get past this wait.
        WaitAwaiter never = WaitUntil([] { return false; });
        co_await never;
    }
    std::vector<BundleLocation> locations;
    // No catalog yet, or a label that no bundle carries, gives an empty list and not an error.
    const std::shared_ptr<const BundleCatalog> catalog = catalog_;
    if (!catalog) {
        co_return locations;
    }
    const std::string_view kindName = AssetKindName(kind);
    for (const BundleEntry& bundle : catalog->bundles) {
        // Only the labels a bundle itself carries count here; the bundles it depends on are not
        // followed, unlike in a download.
        if (std::find(bundle.labels.begin(), bundle.labels.end(), label) == bundle.labels.end()) {
            continue;
        }
        for (const BundleAsset& asset : bundle.assets) {
            if (asset.kind == kindName) {
                // Repeated keys are not merged: a key listed by two matching bundles gives two
                // locations, told apart by the bundle id.
                locations.push_back({asset.key, kind, bundle.id});
            }
        }
    }
    co_return locations;
}

InstantiationHandle AssetBundleSystem::InstantiateAsync(std::string key, Ref<GameObject> parent) {
    // No placement means the copy keeps the template's own.
    return Instantiate(std::move(key), std::nullopt, std::move(parent));
}

InstantiationHandle AssetBundleSystem::InstantiateAsync(std::string key, Vector3 position, float rotation,
                                                        Ref<GameObject> parent) {
    return Instantiate(std::move(key), Placement{position, rotation}, std::move(parent));
}

// Both public overloads end here. Only assets of the template kind are looked up, so the key of
// another kind of asset gives a failed handle.
InstantiationHandle AssetBundleSystem::Instantiate(std::string key, std::optional<Placement> placement,
                                                   Ref<GameObject> parent) {
    const BundleEntry* entry =
        catalog_ ? catalog_->FindAsset(key, AssetKindName(AssetKind::Template)) : nullptr;
    return InstantiationHandle(
        Begin<CopyState>(entry, [&](std::shared_ptr<CopyState> state, Expected bundle) {
            return RunInstantiateAsync(std::move(state), std::move(bundle), std::move(key), placement,
                                       std::move(parent));
        }));
}

Task<void> AssetBundleSystem::RunInstantiateAsync(std::shared_ptr<CopyState> state, Expected bundle,
                                                  std::string key, std::optional<Placement> placement,
                                                  Ref<GameObject> parent) {
    // Noted before the read, because afterwards a dead reference alone would not tell a copy asked
    // for without a live parent from one whose parent was destroyed in the meantime.
    const bool underParent = parent.alive();
    Task<AssetRead> read = ReadAssetAsync(std::move(bundle), key, AssetKind::Template);
    AssetRead got = co_await read;
    if (state->released) {
        co_return;
    }
    std::string error = std::move(got.error);
    std::shared_ptr<const Asset> asset = std::move(got.asset);
    // A parent that is still alive but already asked to be destroyed counts as gone, so no copy is
    // made under it.
    if (asset && underParent && (!parent.alive() || parent->destroyRequested())) {
        asset = nullptr;
        error = "the parent is gone";
    }
    GameObject* copy = nullptr;
    if (asset) {
        // The cast rests on the kind passed to ReadAssetAsync above; changing one means changing
        // the other.
        const auto& original = static_cast<const ObjectTemplate&>(*asset);
        copy = placement
                   ? Object::Instantiate(original, placement->position, placement->rotation, parent.get())
                   : Object::Instantiate(original, parent.get());
        if (copy == nullptr) {
            error = "the template failed";
        }
    }
    // A failed read, a lost parent and a failed template all meet here, each with its own reason
    // in error.
    if (copy == nullptr) {
        Warn("the copy of", key, error);
        state->End(BundleOperationStatus::Failed);
        co_return;
    }
    state->result = Ref<GameObject>(copy);
    // The hook keeps a Ref and asks it for the object only at release, since the copy may have
    // been destroyed by other means by then. It is set before End, so a copy reported as made
    // already has its cleanup.
    state->onRelease = [made = Ref<GameObject>(copy)] { Object::Destroy(made.get()); };
    state->End(BundleOperationStatus::Succeeded);
}

SceneLoadHandle AssetBundleSystem::LoadSceneAsync(std::string key, LoadSceneMode mode, bool activateOnLoad,
                                                  int /*priority*/) {
    const BundleEntry* entry = catalog_ ? catalog_->FindScene(key) : nullptr;
    using SceneState = detail::BundleSceneLoad;
    return SceneLoadHandle(Begin<SceneState>(entry, [&](std::shared_ptr<SceneState> state, Expected bundle) {
        // Registered so that OnSceneUnloaded can find the load, and before the state is moved into
        // the routine. Begin skips this for a load with no bundle or one scripted to hang, so
        // those are not watched. The list holds weak pointers and keeps no load alive.
        sceneLoads_.push_back(state);
        return RunSceneLoadAsync(std::move(state), std::move(bundle), std::move(key), mode, activateOnLoad);
    }));
}

// Reads and checks the scene's data first, then hands it to the engine and follows the engine's
// operation frame by frame until the handle can be ended.
Task<void> AssetBundleSystem::RunSceneLoadAsync(std::shared_ptr<detail::BundleSceneLoad> state,
                                                Expected bundle, std::string key, LoadSceneMode mode,
                                                bool activateOnLoad) {
    Task<EntryRead> read = ReadEntryAsync(std::move(bundle), key, std::string(BundleArchive::kSceneKind));
    EntryRead entry = co_await read;
    if (state->released) {
        co_return;
    }
    std::string error = std::move(entry.error);
    std::optional<SceneTree> tree;
    if (entry.data) {
        const std::optional<Json> json = JsonParse(*entry.data);
        // Text that does not parse gets its message below; for JSON that is no valid scene, the
        // message comes from SceneTree::Read.
        tree = json ? SceneTree::Read(*json, error) : std::nullopt;
        if (!json) {
            error = "not a JSON object";
        }
    }
    if (tree) {
        // Checked before the engine is asked for anything, so a scene with an unregistered
        // component fails while the loaded scenes are still untouched.
        if (std::optional<std::string> unknown = tree->UnknownComponentType(engine_.componentTypes())) {
            tree.reset();
            error = "no component type \"" + *unknown + "\" is registered";
        }
    }
    if (!tree) {
        Warn("the scene load of", key, error);
        state->End(BundleOperationStatus::Failed);
        co_return;
    }
    // Shared because the build callback needs the tree when the engine builds the scene, which may
    // be long after this point if activation is held back.
    auto scene = std::make_shared<const SceneTree>(std::move(*tree));
    const std::shared_ptr<AsyncOperation> operation = engine_.LoadSceneAsync(
        Asset::NameOf(key), [scene](Scene&) { scene->Build(Engine::Current().componentTypes()); }, mode);
    // Set right after the call, before this routine waits for a frame.
    operation->allowSceneActivation = activateOnLoad;
    state->operation = operation;
    state->result = operation->scene;
    // Releasing before the operation is done unloads the coming scene. Releasing afterwards leaves
    // the scene loaded, so a caller who wants it gone uses UnloadSceneAsync.
    state->onRelease = [operation] {
        if (!operation->isDone) {
            Engine::Current().UnloadSceneAsync(operation->scene);
        }
    };
    while (!state->released) {
        state->percent = operation->progress;
        // With activation held back, a progress of 0.9 counts as ready: at 0.5 the loop waits
        // another frame, at 0.9 it ends the handle although the scene is not there yet.
        if (operation->isDone || (!activateOnLoad && operation->progress >= 0.9f)) {
            // An operation that is not done can only be here because it is held back, and that is
            // a success. A finished one succeeds only if its scene is valid.
            state->End(operation->scene.IsValid() || !operation->isDone ? BundleOperationStatus::Succeeded
                                                                        : BundleOperationStatus::Failed);
            co_return;
        }
        WaitAwaiter frame = NextFrame();
        co_await frame;
    }
}

// Runs for every scene the engine reports unloaded, and also clears out entries whose load has
// expired or was released.
void AssetBundleSystem::OnSceneUnloaded(const Scene& scene) {
    std::vector<std::shared_ptr<detail::BundleSceneLoad>> going;
    std::erase_if(sceneLoads_, [&](const std::weak_ptr<detail::BundleSceneLoad>& weak) {
        const std::shared_ptr<detail::BundleSceneLoad> load = weak.lock();
        if (!load || load->released) {
            return true;
        }
        // Loads still under way are kept whatever their scene.
        if (load->done && load->result.handle() == scene.handle()) {
            going.push_back(load);
            return true;
        }
        return false;
    });
    // Released only after the erase is finished, so whatever a release sets off does not run while
    // the list is being changed. The shared pointers in going keep the loads alive until then.
    for (const std::shared_ptr<detail::BundleSceneLoad>& load : going) {
        load->Release();
    }
}

Task<void> AssetBundleSystem::UnloadSceneAsync(SceneLoadHandle handle) {
    if (!handle.IsValid()) {
        throw std::logic_error("the scene-load handle is not valid");
    }
    const auto state = std::static_pointer_cast<detail::BundleSceneLoad>(handle.state_);
    // There is no operation while the bundle is still being read, nor after a load that failed
    // before reaching the engine; a held-back scene has one that is not done. In all these cases
    // releasing the handle is enough.
    if (!state->operation || !state->operation->isDone) {
        // Not there yet: the release drops the load.
        handle.Release();
        co_return;
    }
    const std::shared_ptr<AsyncOperation> unload = engine_.UnloadSceneAsync(state->result);
    // Thrown before the handle is released, so the caller still holds a usable handle to the scene
    // that stays.
    if (!unload) {
        throw std::runtime_error("the engine keeps the scene of the handle");
    }
    while (!unload->isDone) {
        WaitAwaiter frame = NextFrame();
        co_await frame;
    }
    // OnSceneUnloaded may already have released this same load when the engine reported the
    // unload.
    handle.Release();
}

}  // namespace platform
