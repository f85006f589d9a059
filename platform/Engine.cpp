/*
 * Runs the game's frames on one thread and carries every object from registration through its
 * hooks to its freeing. Step drives it: it moves the clocks on, resumes waits, steps the systems,
 * calls Start, Update and LateUpdate, and ends with the queued destroys and scene loads.
 * Behaviours sit in an index-addressed list that is compacted only between walks, so hooks may
 * create or free objects while it is walked. Whatever would free objects under a running hook is
 * queued: destroys as handles, loads whenever inFrame_ or loadHolds_ is set. Shutdown then undoes
 * it all in a fixed order, while the engine can still be reached.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/GuardedCall.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PersistentFolder.h"

namespace platform {

namespace {

// Null while no engine runs. The constructor claims it by compare-and-exchange, so of two engines
// only one can hold it.
std::atomic<Engine*> gCurrent{nullptr};

// A hook's failure is logged and the frame goes on, as it would for any other object.
template <class F>
void Guarded(const char* hook, Behaviour& behaviour, F&& call) {
    GuardedCall(
        [&] { return std::string("[Engine] ") + hook + " of \"" + behaviour.gameObject().name() + "\""; },
        std::forward<F>(call));
}

// Holds scene loads back for as long as it lives: a load asked for meanwhile waits for the end of a frame.
class LoadHold {
public:
    // A counter rather than a flag, because holds nest: a scene build whose Awake pauses the
    // application goes from 1 to 2 and back to 1, and loads still wait.
    explicit LoadHold(int& holds) : holds_(holds) { ++holds_; }
    ~LoadHold() { --holds_; }
    // A copy would take the count down twice for one increment.
    LoadHold(const LoadHold&) = delete;
    LoadHold& operator=(const LoadHold&) = delete;

private:
    int& holds_;
};

}  // namespace

namespace detail {

void TrackTaskFrame(std::coroutine_handle<> frame) {
    if (Engine* engine = Engine::TryCurrent()) {
        assert(engine->IsMainThread() && "tasks start and run on the main thread only");
        // Kept as a bare address, from which Shutdown can make the handle again to destroy a frame
        // that is still suspended.
        engine->taskFrames_.insert(frame.address());
    }
}

void UntrackTaskFrame(std::coroutine_handle<> frame) {
    if (Engine* engine = Engine::TryCurrent()) {
        assert(engine->IsMainThread() && "tasks start and run on the main thread only");
        // Erasing an address that was not recorded does nothing, so a frame begun while no engine
        // was current may end here.
        engine->taskFrames_.erase(frame.address());
    }
}

}  // namespace detail

namespace {

std::filesystem::path ChooseDataDir(const std::filesystem::path& configured) {
    if (!configured.empty()) {
        return configured;
    }
    if (auto folder = PersistentFolder::FromProcessEnvironment()) {
        return *folder;
    }
    Log::Warning("[Engine] No persistent folder could be found; using ./campz-data");
    return std::filesystem::current_path() / "campz-data";
}

std::filesystem::path ChooseResourcesDir(const std::filesystem::path& configured) {
    if (!configured.empty()) {
        return configured;
    }
    if (auto fromEnvironment = PersistentFolder::ProcessEnvironment("CAMPZ_RESOURCES_DIR")) {
        return *fromEnvironment;
    }
    return CAMPZ_SOURCE_RESOURCES_DIR;
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // The clock is moved out of the configuration, so config_.clock is empty from here on; use
    // clock_.
    clock_ = config_.clock ? std::move(config_.clock) : std::make_unique<SystemClock>();
    // Set before the application and the preferences, which are both built on this folder.
    dataDir_ = ChooseDataDir(config_.dataDir);
    application_ = std::make_unique<Application>(dataDir_);
    preferences_ = std::make_unique<Preferences>(dataDir_);
    resources_ = std::make_unique<Resources>(ChooseResourcesDir(config_.resourcesDir));
    random_ = config_.randomSeed ? std::make_unique<RandomSource>(*config_.randomSeed)
                                 : std::make_unique<RandomSource>();
    applicationLinks_.push_back(
        application_->focusChanged.Subscribe([this](bool focus) { BroadcastFocus(focus); }));
    applicationLinks_.push_back(
        application_->pauseChanged.Subscribe([this](bool paused) { BroadcastPause(paused); }));
    // The hooks run before the save, so that preferences set in an OnApplicationQuit are still
    // written.
    application_->quitHooks([this] {
        BroadcastQuit();
        preferences_->Save();
    });
    mainThread_ = std::this_thread::get_id();
    pool_ = std::make_unique<ThreadPool>(config_.workerThreads);
    // Handles count up from 1: the persistent scene takes 1 and the first scene 2. No scene gets
    // 0, which lets a PendingLoad use 0 for "none reserved".
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, NewSceneHandle());
    // An unnamed empty scene stands in until the first load, so that activeScene() and new root
    // objects have a scene to go to.
    scenes_.push_back(std::make_unique<Scene>("", -1, NewSceneHandle()));
    activeScene_ = scenes_.back().get();
    time_.realNs = clock_->RealNanoseconds();
    Engine* expected = nullptr;
    // Claimed last, when the members are ready for use through Current(). If another engine holds
    // the slot, the throw leaves it untouched: the destructor does not run for an object whose
    // constructor threw.
    if (!gCurrent.compare_exchange_strong(expected, this)) {
        throw std::logic_error("another engine is already running");
    }
}

Engine::~Engine() {
    // The slot is cleared after this, since destroyed components and task frames find the engine
    // through TryCurrent() to take themselves off its lists.
    Shutdown();
    gCurrent.store(nullptr);
}

Engine& Engine::Current() {
    Engine* engine = gCurrent.load();
    if (engine == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *engine;
}

Engine* Engine::TryCurrent() {
    return gCurrent.load();
}

void Engine::Shutdown() {
    // No scene is built any more, whatever a destroy hook asks for.
    ++loadHolds_;
    // Objects first: their destroy hooks may still post work or start jobs.
    UnloadScene(*persistentScene_);
    for (auto& scene : scenes_) {
        UnloadScene(*scene);
    }
    scenes_.clear();
    activeScene_ = nullptr;
    // Goes after the objects, whose hooks may use it, and before the queue is cleared, so that
    // work posted up to here is dropped with the rest.
    pool_.reset();
    mainQueue_->Clear();
    // Tasks still waiting will never resume; free their frames. Each frame takes itself off the set.
    while (!taskFrames_.empty()) {
        // The first entry is looked up afresh each time, because destroying one frame may destroy
        // others it owns and erase them too. The loop ends only because UntrackTaskFrame still
        // finds this engine.
        std::coroutine_handle<>::from_address(*taskFrames_.begin()).destroy();
    }
    // These are bare pointers to systems that systemsByType_ owns, so they go first.
    phaseSystems_.clear();
    systemsByType_.clear();
    applicationLinks_.clear();
    // The hook captured this engine, so it is taken off before the engine goes.
    application_->quitHooks(nullptr);
}

// ---- frames --------------------------------------------------------------------------------------------

void Engine::Step() {
    assert(IsMainThread());
    // From here to the end of the step, LoadScene queues its load instead of freeing scenes under
    // the running hooks.
    inFrame_ = true;
    ++time_.frameCount;
    // Posts run before the clocks move, so they see the new frame count with the times of the
    // frame before.
    mainQueue_->RunPending();

    const std::int64_t frameNs = clock_->BeginFrame();
    // Time is summed in whole nanoseconds, so rounding to float does not build up in the totals. A
    // frame of 16,666,667 ns at scale 0.5 adds 8,333,334 ns scaled; at scale 0 scaled time stands
    // still while unscaled time goes on.
    const auto scaledNs =
        static_cast<std::int64_t>(std::llround(static_cast<double>(frameNs) * time_.timeScale));
    time_.unscaledNs += frameNs;
    time_.scaledNs += scaledNs;
    time_.unscaledDeltaTime = static_cast<float>(static_cast<double>(frameNs) / 1e9);
    time_.deltaTime = static_cast<float>(static_cast<double>(scaledNs) / 1e9);
    time_.realNs = clock_->RealNanoseconds();

    AdvanceLoads();
    waits_.ResumeDue(WaitScheduler::List::Tasks, time_);
    RunSystems(FramePhase::WebRequests);
    RunSystems(FramePhase::Navigation);
    RunSystems(FramePhase::Physics);
    RunUpdates();
    waits_.ResumeDue(WaitScheduler::List::Routines, time_);
    invokes_.RunDue(time_);
    RunSystems(FramePhase::Tweens);
    RunLateUpdates();
    // Destroys come before loads, so what was asked to go this frame gets its hooks and is freed
    // before a scene switch, and the registries are compacted once LateUpdate's walk is over.
    ProcessDestroys();
    ProcessLoads();
    inFrame_ = false;
}

void Engine::Run() {
    const auto quitAsked = [this] { return application_->quitRequested() || application_->quitRaised(); };
    while (!quitAsked()) {
        Step();
        // Asked again after the step, so that a quit made during the frame does not first wait out
        // the frame's interval.
        if (quitAsked()) {
            break;
        }
        clock_->PaceFrame(FrameIntervalNs());
    }
    ProcessQuit();
}

void Engine::ProcessQuit() {
    assert(IsMainThread());
    application_->Quit();
    application_->RaiseQuit();
}

std::int64_t Engine::FrameIntervalNs() const {
    constexpr std::int32_t kDefaultFrameRate = 60;
    const std::int32_t rate = application_->targetFrameRate();
    // Whole nanoseconds, rounded down: a rate of 30 gives 33,333,333 and 60 gives 16,666,666. Zero
    // and negative rates take the default, which also keeps the division from meeting zero.
    return 1'000'000'000LL / (rate > 0 ? rate : kDefaultFrameRate);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // A last test after the final frame: with maxFrames 0 the condition is tested once and no
    // frame runs.
    return condition();
}

void Engine::RunUpdates() {
    // The count is fixed up front, so behaviours created by these hooks wait for the next frame.
    // Freed ones leave a null instead of moving the others, so the indices hold throughout both
    // passes.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->enableCalled_ && !b->started_) {
            // Set before the call, so a Start that fails is not tried again next frame.
            b->started_ = true;
            Guarded("Start", *b, [b] { b->Start(); });
        }
    }
    // A second pass, so that the Start hooks of this frame have run before the first Update. A
    // behaviour enabled during this pass has not started yet and is skipped until the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->enableCalled_ && b->started_) {
            Guarded("Update", *b, [b] { b->Update(); });
        }
    }
}

void Engine::RunLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->enableCalled_ && b->started_) {
            Guarded("LateUpdate", *b, [b] { b->LateUpdate(); });
        }
    }
}

void Engine::RunSystems(FramePhase phase) {
    auto it = phaseSystems_.find(phase);
    if (it == phaseSystems_.end()) {
        return;
    }
    // A step may bring a new system of this phase into being (a trigger callback playing the first
    // sound); it takes its first step next frame, and the list may grow meanwhile.
    const std::vector<EngineSystem*>& systems = it->second;
    // Systems are fetched by index because growth may move the vector's storage; the reference to
    // the vector itself holds, since std::map does not move its values.
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        systems[i]->Step(phase);
    }
}

// ---- application events --------------------------------------------------------------------------------

void Engine::Broadcast(const char* hook, const std::function<void(Behaviour&)>& call) {
    // A load made by a hook would free behaviours and compact the list being walked, so it waits.
    const LoadHold hold(loadHolds_);
    // Unlike the update passes, this reads the size anew each time, so an active behaviour created
    // by a hook gets the event too.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]; b != nullptr && b->enableCalled_) {
            Guarded(hook, *b, [&call, b] { call(*b); });
        }
    }
}

void Engine::BroadcastFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Engine::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::BroadcastQuit() {
    const LoadHold hold(loadHolds_);
    // A hook may bring new objects into being, or move one into the persistent scene: passes go on until
    // every active behaviour has had its hook once.
    for (bool ran = true; ran;) {
        // Scene objects go first in each round. With three behaviours and no new ones, the first
        // round runs three hooks, the second finds none and the loop ends.
        ran = BroadcastQuitTo(false);
        // The call stands left of the ||, or a scene pass that ran something would skip the
        // persistent pass.
        ran = BroadcastQuitTo(true) || ran;
    }
}

bool Engine::BroadcastQuitTo(bool persistent) {
    bool ran = false;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b == nullptr || !b->enableCalled_ || b->quitHookRun_ ||
            b->gameObject().persistent() != persistent) {
            continue;
        }
        // Marked before the call: a hook that fails is not repeated, and the rounds in
        // BroadcastQuit come to an end.
        b->quitHookRun_ = true;
        ran = true;
        Guarded("OnApplicationQuit", *b, [b] { b->OnApplicationQuit(); });
    }
    return ran;
}

// ---- object bookkeeping ---------------------------------------------------------------------------------

void Engine::Register(Component& component) {
    // The index the component is about to take: with five entries it gets 5. Unregister can then
    // empty the slot without a search.
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    if (Behaviour* b = component.AsBehaviour()) {
        b->behaviourIndex_ = behaviours_.size();
        behaviours_.push_back(b);
        if (building()) {
            // While something is being built, Awake waits for EndBuild, so that it finds the whole
            // build in place. Otherwise an active object's Awake and OnEnable run right here,
            // inside the registration.
            b->awakeQueued_ = true;
            awaitingAwake_.emplace_back(*b);
        } else if (component.gameObject().activeInHierarchy()) {
            Activate(*b);
        }
    }
}

void Engine::Unregister(Component& component) {
    if (component.registryIndex_ < components_.size()) {
        // Emptied, not erased: a walk by index may be under way, and erasing would shift the
        // entries after this one. CompactRegistries closes the gap later.
        components_[component.registryIndex_] = nullptr;
    }
    // This value tells the component's destructor that there is nothing left to unregister.
    component.registryIndex_ = Component::kUnregistered;
    if (component.behaviourIndex_ < behaviours_.size()) {
        behaviours_[component.behaviourIndex_] = nullptr;
    }
    component.behaviourIndex_ = Component::kUnregistered;
    registryHasGaps_ = true;
}

void Engine::CompactRegistries() {
    if (!registryHasGaps_) {
        return;
    }
    // Erasing keeps creation order, on which the hook order rests. Entries A, null, C become A, C,
    // and C's index goes from 2 to 1, so the indices are written again below. Must not run during
    // a walk by index.
    std::erase(components_, nullptr);
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->registryIndex_ = i;
    }
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->behaviourIndex_ = i;
    }
    registryHasGaps_ = false;
}

void Engine::EndBuild() {
    // Builds nest, and only the end of the outermost one lets the queued Awakes run.
    if (--buildDepth_ > 0) {
        return;
    }
    std::vector<Ref<Behaviour>> queued;
    // Swapped out first, so that a build begun inside an Awake fills a list of its own and does
    // not grow the one walked here. The handles give null for behaviours an earlier Awake freed.
    queued.swap(awaitingAwake_);
    for (const Ref<Behaviour>& ref : queued) {
        if (Behaviour* b = ref.get()) {
            // Cleared one by one, just before each turn: Activate refuses a queued behaviour, so a
            // hook that switches a later one on cannot wake it ahead of its order.
            b->awakeQueued_ = false;
            // A behaviour on an inactive object stays unawoken; OnActiveInHierarchyChanged
            // activates it when the object is switched on.
            if (b->gameObject().activeInHierarchy()) {
                Activate(*b);
            }
        }
    }
}

void Engine::Activate(Behaviour& b) {
    if (b.destroyHooksRun_ || b.awakeQueued_) {
        return;
    }
    // Awake runs once, and even for a behaviour that is not enabled; only OnEnable depends on
    // enabled_.
    if (!b.awoken_) {
        b.awoken_ = true;
        Guarded("Awake", b, [&b] { b.Awake(); });
    }
    // Tested after Awake, which may have disabled the behaviour, deactivated its object or run its
    // destroy hooks.
    if (b.enabled_ && !b.enableCalled_ && !b.destroyHooksRun_ && b.gameObject().activeInHierarchy()) {
        b.enableCalled_ = true;
        Guarded("OnEnable", b, [&b] { b.OnEnable(); });
    }
}

void Engine::Deactivate(Behaviour& b) {
    // OnDisable answers an earlier OnEnable, so a behaviour that was not enabled gets none.
    // Clearing the flag first keeps a nested call from running the hook twice.
    if (b.enableCalled_) {
        b.enableCalled_ = false;
        Guarded("OnDisable", b, [&b] { b.OnDisable(); });
    }
}

void Engine::OnActiveInHierarchyChanged(GameObject& root, bool nowActive) {
    // Flags first, over the whole subtree, so that hooks see a consistent hierarchy.
    std::vector<Ref<GameObject>> changed;
    auto mark = [&](auto&& self, GameObject& o, bool parentActive) -> void {
        const bool active = o.activeSelf_ && parentActive;
        // An object whose state stays the same ends the descent. When a root is switched on, a
        // child with activeSelf_ false stays inactive and nothing below it is visited.
        if (active == o.activeInHierarchy_) {
            return;
        }
        o.activeInHierarchy_ = active;
        changed.emplace_back(o);
        for (auto& child : o.children_) {
            self(self, *child, active);
        }
    };
    mark(mark, root, root.parent_ == nullptr || root.parent_->activeInHierarchy_);

    for (const Ref<GameObject>& ref : changed) {
        GameObject* o = ref.get();
        if (o == nullptr) {
            continue;
        }
        // Handles are copied because a hook may add or free components of this object while they
        // are walked.
        std::vector<Ref<Behaviour>> behaviours;
        for (auto& c : o->components_) {
            if (Behaviour* b = c->AsBehaviour()) {
                behaviours.emplace_back(*b);
            }
        }
        for (const Ref<Behaviour>& br : behaviours) {
            Behaviour* b = br.get();
            if (b == nullptr) {
                continue;
            }
            if (nowActive) {
                // The flag is read again for each behaviour, since an earlier hook may have
                // switched the object off in the meantime.
                if (o->activeInHierarchy_) {
                    Activate(*b);
                }
            } else if (!o->activeInHierarchy_) {
                // An earlier hook may have moved this object out from under the deactivated root.
                b->StopAllCoroutines();
                Deactivate(*b);
            }
        }
    }
}

Scene& Engine::SceneForNewRoots() {
    // Roots made by a scene's builder belong to that scene, even when an additive load leaves
    // another one active.
    return buildingScene_ != nullptr ? *buildingScene_ : *activeScene_;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

std::size_t Engine::objectCount() const {
    std::size_t count = 0;
    auto countTree = [&count](auto&& self, const GameObject& o) -> void {
        ++count;
        for (const auto& child : o.children_) {
            self(self, *child);
        }
    };
    for (Scene* scene : loadedScenes()) {
        for (const GameObject* root : scene->GetRootGameObjects()) {
            countTree(countTree, *root);
        }
    }
    for (const GameObject* root : persistentScene_->GetRootGameObjects()) {
        countTree(countTree, *root);
    }
    return count;
}

// ---- destruction ----------------------------------------------------------------------------------------

void Engine::RequestDestroy(GameObject& object) {
    if (!object.destroyRequested_) {
        // A second request for the same object finds the flag set, so the object is queued once.
        object.destroyRequested_ = true;
        destroyObjects_.emplace_back(object);
    }
}

void Engine::RequestDestroy(Component& component) {
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        destroyComponents_.emplace_back(component);
    }
}

void Engine::RequestDestroyAfter(GameObject& object, std::int64_t delayNs) {
    // Due in scaled time: asked at 2,000,000,000 with a delay of 500,000,000, it goes in the first
    // frame that reaches 2,500,000,000. At time scale 0 it waits.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.scaledNs + delayNs});
}

void Engine::RequestDueDestroys() {
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& delayed) {
        GameObject* object = delayed.object.get();
        if (object == nullptr) {
            return true;
        }
        if (time_.scaledNs < delayed.dueScaledNs) {
            return false;
        }
        // This only queues the object; ProcessDestroys drains the queue right after, so it goes in
        // the same frame.
        RequestDestroy(*object);
        return true;
    });
}

void Engine::RunDestroyHooks(GameObject& object) {
    if (object.destroyHooksRun_) {
        return;
    }
    // Marked before any hook runs, so a hook that leads back here does not start the subtree over.
    object.destroyHooksRun_ = true;
    // Children first. A hook may add children to a dying object: they get their hooks too.
    auto hookChildren = [&] {
        // Passes repeat until one finds no child without its hooks, which catches children added
        // by the hooks of the pass before.
        for (bool again = true; again;) {
            again = false;
            std::vector<Ref<GameObject>> children;
            for (auto& child : object.children_) {
                if (!child->destroyHooksRun_) {
                    children.emplace_back(*child);
                }
            }
            for (const Ref<GameObject>& child : children) {
                if (GameObject* c = child.get()) {
                    RunDestroyHooks(*c);
                    again = true;
                }
            }
        }
    };
    hookChildren();
    std::vector<Ref<Component>> components;
    for (auto& c : object.components_) {
        components.emplace_back(*c);
    }
    for (const Ref<Component>& ref : components) {
        if (Component* c = ref.get()) {
            RunDestroyHooks(*c);
        }
    }
    // Once more, for children that the components' own hooks have added.
    hookChildren();
}

void Engine::RunDestroyHooks(Component& component) {
    Behaviour* b = component.AsBehaviour();
    if (b == nullptr || b->destroyHooksRun_) {
        return;
    }
    b->destroyHooksRun_ = true;
    // OnDisable comes before OnDestroy, and a behaviour that was never awoken gets no OnDestroy.
    Deactivate(*b);
    if (b->awoken_) {
        Guarded("OnDestroy", *b, [b] { b->OnDestroy(); });
    }
    // After OnDestroy, so that coroutines and invokes started in that hook are stopped as well.
    b->StopAllCoroutines();
    invokes_.Cancel(*b);
    b->destroySource_.Cancel();
}

void Engine::FreeObject(GameObject& object) {
    // Dropping the owning pointer frees the subtree; its handles go dead.
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
}

void Engine::ProcessDestroys() {
    RequestDueDestroys();
    // Requests made by destroy hooks land in the emptied lists and are handled by another round,
    // still in this frame.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.get()) {
                RunDestroyHooks(*c);
                // The component is freed at the end of this block, and its destructor takes it off
                // the registries.
                std::unique_ptr<Component> owned = c->owner_->DetachComponent(*c);
            }
        }
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.get()) {
                RunDestroyHooks(*o);
                FreeObject(*o);
            }
        }
    }
    CompactRegistries();
}

// ---- scenes ---------------------------------------------------------------------------------------------

void Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (sceneRegistry_.BuilderAt(buildIndex) == nullptr) {
        Log::Error("[SceneManager] Scene " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    PendingLoad load{buildIndex, mode, nullptr, time_.frameCount, {}, {}, 0};
    // A hook called while the engine walks its objects (a start-up scene's Awake going on to the next
    // scene, a pause handler going back to the lobby) must not free them under the walk.
    if (inFrame_ || loadHolds_ > 0) {
        // Without an operation the load counts as ready, so it is made at the end of this frame,
        // or of the next one when a hook asks for it during ProcessLoads.
        pendingLoads_.push_back(std::move(load));
    } else {
        PerformLoad(load);
    }
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (sceneRegistry_.BuilderAt(buildIndex) == nullptr) {
        Log::Error("[SceneManager] Scene " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    return QueueLoad({buildIndex, mode, nullptr, time_.frameCount, {}, {}, 0});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string name, SceneRegistry::Builder builder,
                                                       LoadSceneMode mode) {
    if (!builder) {
        Log::Error("[SceneManager] Scene \"" + name + "\" has no builder");
        return nullptr;
    }
    return QueueLoad({-1, mode, nullptr, time_.frameCount, std::move(name), std::move(builder), 0});
}

std::shared_ptr<AsyncOperation> Engine::QueueLoad(PendingLoad load) {
    auto operation = std::make_shared<AsyncOperation>();
    // Reserved at the request, so that the caller can name the scene, or call it off through
    // UnloadSceneAsync, before it exists.
    load.handle = NewSceneHandle();
    operation->scene = SceneHandle(load.handle);
    load.operation = operation;
    pendingLoads_.push_back(std::move(load));
    return operation;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(SceneHandle scene) {
    const auto pending = std::find_if(
        pendingLoads_.begin(), pendingLoads_.end(),
        [&](const PendingLoad& load) { return load.handle != 0 && load.handle == scene.handle(); });
    if (pending != pendingLoads_.end()) {
        // The dropped load's operation is marked done, so that code waiting on it goes on although
        // no scene comes.
        pending->operation->isDone = true;
        pendingLoads_.erase(pending);
        auto operation = std::make_shared<AsyncOperation>();
        operation->progress = 1.f;
        operation->isDone = true;
        return operation;
    }
    if (FindScene(scene.handle()) == nullptr) {
        Log::Error("[SceneManager] No loaded scene has the handle " + std::to_string(scene.handle()));
        return nullptr;
    }
    // Counts the scenes loaded now. Two requests in one frame for the only two scenes both pass
    // here, so ProcessUnloads counts again.
    if (scenes_.size() == 1) {
        Log::Error("[SceneManager] The only loaded scene cannot be unloaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->scene = scene;
    pendingUnloads_.push_back({scene.handle(), operation});
    return operation;
}

// Looks through the loaded scenes only; the persistent scene's handle gives null.
Scene* Engine::FindScene(std::int32_t handle) const {
    for (const auto& scene : scenes_) {
        if (scene->handle() == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

void Engine::AdvanceLoads() {
    for (PendingLoad& load : pendingLoads_) {
        // Strictly earlier, so an asynchronous load takes at least one further frame: asked in
        // frame 10, it reaches 0.9 in frame 11 and can be made at that frame's end.
        if (load.operation && load.requestFrame < time_.frameCount) {
            load.operation->progress = 0.9f;
        }
    }
}

void Engine::ProcessLoads() {
    // What the hooks of the scenes going ask for waits for the end of the next frame.
    std::vector<PendingLoad> pending;
    pending.swap(pendingLoads_);
    ProcessUnloads();
    for (PendingLoad& load : pending) {
        const bool ready =
            !load.operation || (load.operation->progress >= 0.9f && load.operation->allowSceneActivation);
        if (!ready) {
            // Tried again at the end of the next frame, for as long as allowSceneActivation stays
            // false.
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        PerformLoad(load);
        if (load.operation) {
            load.operation->progress = 1.f;
            load.operation->isDone = true;
        }
    }
}

void Engine::ProcessUnloads() {
    std::vector<PendingUnload> pending;
    pending.swap(pendingUnloads_);
    for (const PendingUnload& unload : pending) {
        const auto it = std::find_if(
            scenes_.begin(), scenes_.end(),
            [&](const std::unique_ptr<Scene>& scene) { return scene->handle() == unload.handle; });
        // A scene that went meanwhile (replaced by a single-mode load) is unloaded already.
        if (it != scenes_.end() && scenes_.size() == 1) {
            Log::Error("[SceneManager] The only loaded scene cannot be unloaded");
        } else if (it != scenes_.end()) {
            const LoadHold hold(loadHolds_);
            Scene* scene = it->get();
            // The scene is still among the loaded ones, and may still be the active one, while its
            // hooks and handlers run.
            UnloadAndAnnounce(*scene);
            std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
            if (activeScene_ == scene) {
                // At least one other scene is left, as the count was tested above.
                activeScene_ = scenes_.front().get();
            }
        }
        // Set in each case, also when the scene was already gone or the unload was refused, so
        // that no waiter hangs.
        unload.operation->progress = 1.f;
        unload.operation->isDone = true;
    }
}

void Engine::UnloadScene(Scene& scene) {
    // Destroy hooks may create objects in the scene that is going: they get their hooks too.
    for (bool again = true; again;) {
        again = false;
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (!root->destroyHooksRun_) {
                RunDestroyHooks(*root);
                again = true;
            }
        }
    }
    // Freed only after the hooks of the whole scene have run, so that a hook can still reach the
    // scene's other objects.
    scene.roots_.clear();
    CompactRegistries();
}

void Engine::UnloadAndAnnounce(Scene& scene) {
    // Handlers get the Scene itself still alive but its objects already gone.
    UnloadScene(scene);
    GuardedCall(
        [&scene] { return "[SceneManager] A handler of the unloaded scene \"" + scene.name() + "\""; },
        [&] { sceneUnloaded_.Invoke(scene); });
}

void Engine::PerformLoad(const PendingLoad& load) {
    const LoadHold hold(loadHolds_);
    if (load.mode == LoadSceneMode::Single) {
        for (auto& scene : scenes_) {
            UnloadAndAnnounce(*scene);
        }
        // The scenes are dropped together, after each has been unloaded and announced.
        // activeScene_ is set again below, before the builder runs.
        scenes_.clear();
    }
    const bool registered = load.buildIndex >= 0;
    const std::string& name = registered ? *sceneRegistry_.NameAt(load.buildIndex) : load.name;
    const SceneRegistry::Builder& builder =
        registered ? *sceneRegistry_.BuilderAt(load.buildIndex) : load.builder;
    scenes_.push_back(
        std::make_unique<Scene>(name, load.buildIndex, load.handle != 0 ? load.handle : NewSceneHandle()));
    Scene& scene = *scenes_.back();
    if (load.mode == LoadSceneMode::Single || activeScene_ == nullptr) {
        activeScene_ = &scene;
    }
    BeginBuild();
    // Sends the builder's roots to this scene. A builder that fails is caught by the guard, so the
    // build is still closed and what it made so far stays.
    buildingScene_ = &scene;
    GuardedCall([&scene] { return "[SceneManager] Building scene \"" + scene.name() + "\""; },
                [&] { builder(scene); });
    // Cleared before EndBuild, so roots created by the Awake hooks go to the active scene, which
    // after an additive load may be another one.
    buildingScene_ = nullptr;
    // The Awake and OnEnable hooks run here, ahead of the sceneLoaded handlers; Start waits for
    // the next RunUpdates.
    EndBuild();
    // A failing handler must not take the rest of the frame's scene switches with it.
    GuardedCall([&scene] { return "[SceneManager] A handler of the loaded scene \"" + scene.name() + "\""; },
                [&] { sceneLoaded_.Invoke(scene); });
}

}  // namespace platform

namespace platform::detail {

std::shared_ptr<MainThreadQueue> CurrentMainQueue() {
    Engine* engine = Engine::TryCurrent();
    // The caller shares ownership, so a queue it holds on to outlives the engine.
    return engine != nullptr ? engine->sharedMainQueue() : nullptr;
}

std::thread::id CurrentMainThread() {
    Engine* engine = Engine::TryCurrent();
    // With no engine, the calling thread itself counts as the main one.
    return engine != nullptr ? engine->mainThreadId() : std::this_thread::get_id();
}

}  // namespace platform::detail
