#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/device/Application.h"
#include "platform/events/Event.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/ComponentTypeRegistry.h"
#include "platform/scene/InvokeScheduler.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/tasks/WaitScheduler.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameTime.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Scene;

struct EngineConfig {
    std::unique_ptr<Clock> clock;  // default: the system clock
    std::size_t workerThreads = 4;
    std::filesystem::path dataDir;       // default: the persistent folder rule
    std::filesystem::path resourcesDir;  // default: $CAMPZ_RESOURCES_DIR, else the source tree's resources/
    std::optional<std::uint32_t> randomSeed;  // default: seeded from the system's entropy
};

// The headless engine: it owns the scenes and their objects, the clocks, the waits and the worker pool,
// and runs frames. One engine is current at a time (the app's, or a test's); the static facades of the
// object model (Object, GameObject, Time, SceneManager) reach it through Current().
//
// Each frame: main-thread posts → clocks → due task waits → web replies → navigation step → physics step →
// Start/Update → timed routines and invokes → tweens → LateUpdate → deferred destroys → pending scene
// switch.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::thread::id mainThreadId() const { return mainThread_; }

    // Frames.
    // The app's loop: frames paced by the clock at the application's target frame rate (60 a second while
    // that is the device's default) until a quit is asked or raised, then the quit (ProcessQuit).
    void Run();
    // The quit that ends Run, also for tests that step frames by hand: marks the quit asked and raises it
    // (Application::RaiseQuit), once per engine. After the quit event's handlers, the OnApplicationQuit
    // of every active behaviour runs, those of scene objects before those of persistent ones, each in
    // creation order, so that what the scene hands over at quit reaches the persistent services; then the
    // preferences are written.
    void ProcessQuit();
    void Step();
    void RunFrames(int count);
    // Runs frames until the condition holds (tested before each frame); false if it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100'000);
    bool inFrame() const { return inFrame_; }

    // Clocks.
    const FrameTime& time() const { return time_; }
    // Negative scales count as 0; a scale that is not a number is ignored.
    void timeScale(float scale) {
        if (!std::isnan(scale)) {
            time_.timeScale = std::clamp(scale, 0.f, 100.f);
        }
    }
    std::int64_t RealNanoseconds() { return clock_->RealNanoseconds(); }
    Clock& clock() { return *clock_; }

    // Scenes.
    SceneRegistry& sceneRegistry() { return sceneRegistry_; }
    TemplateRegistry& templates() { return templates_; }
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene that is not among the registered ones (one read from data), built by the builder,
    // as LoadSceneAsync loads a registered one. Its build index is -1.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, SceneRegistry::Builder builder,
                                                   LoadSceneMode mode);
    // Unloads a loaded scene at the end of the frame; when it was the active one, the first scene left
    // becomes active. A load not yet made whose operation reserved the handle is dropped at once, so its
    // scene never comes. Null (and logged) when the handle names neither, or names the only loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneHandle scene);
    // The loaded scene with the handle; null when there is none.
    Scene* FindScene(std::int32_t handle) const;
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    std::vector<Scene*> loadedScenes() const;
    // Every object in the loaded scenes and the persistent one, children included.
    std::size_t objectCount() const;
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
    // Raised when a loaded scene goes: replaced by a single-mode load, or unloaded. Not at shutdown.
    Event<Scene&>& sceneUnloaded() { return sceneUnloaded_; }
    ComponentTypeRegistry& componentTypes() { return componentTypes_; }

    // Device services.
    Application& application() { return *application_; }
    Preferences& preferences() { return *preferences_; }
    Resources& resources() { return *resources_; }
    RandomSource& random() { return *random_; }
    // Tests install a scripted source here.
    void random(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Threads.
    ThreadPool& pool() { return *pool_; }
    MainThreadQueue& mainQueue() { return *mainQueue_; }
    std::shared_ptr<MainThreadQueue> sharedMainQueue() { return mainQueue_; }

    WaitScheduler& waits() { return waits_; }
    InvokeScheduler& invokes() { return invokes_; }
    std::size_t liveTaskFrames() const { return taskFrames_.size(); }

    // Main thread only, like everything that touches the engine's objects.
    template <class T>
    T& System() {
        assert(IsMainThread() && "engine systems are reached from the main thread only");
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        if (it == systemsByType_.end()) {
            auto system = std::make_unique<T>(*this);
            T& ref = *system;
            systemsByType_.emplace(std::type_index(typeid(T)), std::move(system));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    // Called by a system to take its step at a phase of every frame.
    void StepAt(FramePhase phase, EngineSystem& system) { phaseSystems_[phase].push_back(&system); }

private:
    friend class Behaviour;
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend void detail::TrackTaskFrame(std::coroutine_handle<>);
    friend void detail::UntrackTaskFrame(std::coroutine_handle<>);

    // Object bookkeeping.
    void Register(Component& component);
    void Unregister(Component& component);
    void OnObjectCreated(GameObject& object);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void OnActiveInHierarchyChanged(GameObject& root, bool nowActive);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void RequestDestroyAfter(GameObject& object, std::int64_t delayNs);
    void RequestDueDestroys();
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    void FreeObject(GameObject& object);
    void ProcessDestroys();
    void CompactRegistries();
    Scene& SceneForNewRoots();

    // Scene switching.
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        std::int64_t requestFrame;
        // A scene that is not registered: its name and builder (buildIndex -1).
        std::string name;
        SceneRegistry::Builder builder;
        // Reserved for the scene this load makes; 0 to take a new one when it is made.
        std::int32_t handle = 0;
    };
    struct PendingUnload {
        std::int32_t handle;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::int32_t NewSceneHandle() { return ++lastSceneHandle_; }
    std::shared_ptr<AsyncOperation> QueueLoad(PendingLoad load);
    void AdvanceLoads();
    void ProcessLoads();
    void ProcessUnloads();
    void PerformLoad(const PendingLoad& load);
    void UnloadScene(Scene& scene);
    // UnloadScene for a scene that leaves the loaded ones while the engine runs.
    void UnloadAndAnnounce(Scene& scene);

    std::uint64_t NewRoutineId() { return ++lastRoutineId_; }
    // Application events, forwarded to every active behaviour.
    void Broadcast(const char* hook, const std::function<void(Behaviour&)>& call);
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Runs the quit hook of each active behaviour of the scenes (persistent: false) or of the persistent
    // one that has not had it; false when there was none.
    bool BroadcastQuitTo(bool persistent);
    std::int64_t FrameIntervalNs() const;
    void RunUpdates();
    void RunLateUpdates();
    void RunSystems(FramePhase phase);
    void Shutdown();

    EngineConfig config_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<RandomSource> random_;
    std::vector<Subscription> applicationLinks_;
    std::unique_ptr<Clock> clock_;
    std::thread::id mainThread_;
    FrameTime time_;
    bool inFrame_ = false;

    std::shared_ptr<MainThreadQueue> mainQueue_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<ThreadPool> pool_;
    WaitScheduler waits_;
    InvokeScheduler invokes_;
    std::unordered_set<void*> taskFrames_;

    SceneRegistry sceneRegistry_;
    TemplateRegistry templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingUnload> pendingUnloads_;
    std::int32_t lastSceneHandle_ = 0;
    int loadHolds_ = 0;  // loads, event broadcasts or the shutdown under way: LoadScene waits meanwhile
    Event<Scene&> sceneLoaded_;
    Event<Scene&> sceneUnloaded_;
    ComponentTypeRegistry componentTypes_;

    std::vector<Component*> components_;  // creation order; null where one was freed
    std::vector<Behaviour*> behaviours_;  // creation order; null where one was freed
    bool registryHasGaps_ = false;
    std::uint64_t lastRoutineId_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<Behaviour>> awaitingAwake_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        std::int64_t dueScaledNs;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    std::map<std::type_index, std::unique_ptr<EngineSystem>> systemsByType_;
    std::map<FramePhase, std::vector<EngineSystem*>> phaseSystems_;
};

}  // namespace platform
