/*
 * Steps a test engine frame by frame and checks which behaviour hooks run, in what order, and when
 * destruction takes effect. Around that it covers templates, reparenting, delayed destruction,
 * scene loads, application events and systems. Recorder components append to the fixture's log,
 * and most tests compare the whole vector, so an extra hook fails as surely as a missing one.
 * Awake and OnEnable run inside AddComponent on an active object, so tests that want them logged
 * deactivate the object, wire the recorder and activate it again. Destroy queues its object, and a
 * later Step carries the destruction out.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Behaviour;
using platform::GameObject;
using platform::Object;
using platform::Ref;

// Records every hook as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    // Null until Make sets it, and hooks that run before then write nothing.
    std::vector<std::string>* log = nullptr;
    std::string id;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        if (log != nullptr) {
            log->push_back(id + "." + hook);
        }
    }
};

class BehaviourLifecycle : public campz::test::EngineFixture {
protected:
    // Wires the recorder after AddComponent has returned. On an active object Awake and OnEnable
    // are over by then and leave no trace in the log; on an inactive one they are still to come
    // and get recorded.
    Recorder& Make(GameObject& object, const std::string& id) {
        auto& r = object.AddComponent<Recorder>();
        r.log = &log;
        r.id = id;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(BehaviourLifecycle, TwoBehavioursOverEnableDisableDestroyKeepCreationOrder) {
    GameObject& object = GameObject::Create("object");
    // Awake/OnEnable run as each component is added; the recorder is wired after, so add both first.
    object.SetActive(false);
    Make(object, "a");
    Make(object, "b");
    object.SetActive(true);
    engine().Step();
    object.SetActive(false);
    object.SetActive(true);
    engine().Step();
    // Queued for the end of the next frame, so both behaviours still get one more Update and
    // LateUpdate.
    Object::Destroy(object);
    engine().Step();

    // Activation finishes Awake and OnEnable for a before it turns to b, while within a frame each
    // hook runs for both before the next hook begins. The toggle repeats neither Awake nor Start.
    // Hiding runs OnDisable on both in a row, but destruction pairs OnDisable with OnDestroy for
    // one behaviour at a time.
    const std::vector<std::string> expected = {
        "a.Awake",      "a.OnEnable",   "b.Awake",      "b.OnEnable",  // activation
        "a.Start",      "b.Start",      "a.Update",     "b.Update",
        "a.LateUpdate", "b.LateUpdate",                                  // frame 1
        "a.OnDisable",  "b.OnDisable",  "a.OnEnable",   "b.OnEnable",    // toggle
        "a.Update",     "b.Update",     "a.LateUpdate", "b.LateUpdate",  // frame 2
        "a.Update",     "b.Update",     "a.LateUpdate", "b.LateUpdate",
        "a.OnDisable",  "a.OnDestroy",  // frame 3
        "b.OnDisable",  "b.OnDestroy",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(BehaviourLifecycle, DisabledBehaviourAwakesButNeitherStartsNorUpdates) {
    GameObject& object = GameObject::Create("object");
    object.SetActive(false);
    Recorder& r = Make(object, "r");
    // Switched off while its object is still inactive, so activation finds a behaviour that may
    // wake but not be enabled.
    r.enabled(false);
    object.SetActive(true);
    engine().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake"}));
    r.enabled(true);
    engine().Step();
    // Awake is not repeated: enabling picks up at OnEnable, and Start comes before the first
    // Update.
    EXPECT_EQ(log,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(BehaviourLifecycle, ChildrenAreDestroyedBeforeTheirParentAndRefsDieAtFrameEnd) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.SetActive(false);
    Make(parent, "parent");
    Make(child, "child");
    parent.SetActive(true);
    const Ref<GameObject> parentRef(parent);
    const Ref<GameObject> childRef(child);
    // Drops the activation entries, leaving the log to the last frame.
    log.clear();

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef.alive()) << "destruction waits for the end of the frame";
    engine().Step();

    EXPECT_FALSE(parentRef.alive());
    EXPECT_FALSE(childRef.alive());
    // Parent and child are still updated in this frame, so just the last four entries belong to
    // the destruction.
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                              "parent.OnDestroy"}));
}

// Writes, when destroyed, how many siblings its object has left and its own place among them.
class SiblingWatcher : public Behaviour {
public:
    // Has to be set before the object is destroyed, since OnDestroy writes through it without a
    // null check.
    std::vector<std::string>* log = nullptr;

protected:
    void OnDestroy() override {
        const GameObject* parent = gameObject().parent();
        // A root object has no parent to ask, so the scene supplies the count. Either count still
        // includes the dying object itself: the first child to go reports 8, not 7.
        const std::size_t siblings =
            parent != nullptr ? parent->childCount() : engine().activeScene().rootCount();
        log->push_back(gameObject().name() + " of " + std::to_string(siblings) + " at " +
                       std::to_string(gameObject().GetSiblingIndex()));
    }

private:
    static platform::Engine& engine() { return platform::Engine::Current(); }
};

TEST_F(BehaviourLifecycle, SiblingsDestroyedTogetherLeaveTheRestInOrder) {
    GameObject& parent = GameObject::Create("parent");
    std::vector<GameObject*> children;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 8; ++i) {
        children.push_back(&GameObject::Create("child " + std::to_string(i), &parent));
        children.back()->AddComponent<SiblingWatcher>().log = &log;
        roots.push_back(&GameObject::Create("root " + std::to_string(i)));
        roots.back()->AddComponent<SiblingWatcher>().log = &log;
    }
    // Takes the first, the last and two neighbours from the middle. Child 4, for example, goes
    // after 0 and 3: six children are left, itself included, and with 1 and 2 ahead of it its
    // index is 2. Among the roots the parent comes first, so root 4 finds three ahead and reports
    // 3.
    for (const int i : {0, 3, 4, 7}) {
        Object::Destroy(*children[static_cast<std::size_t>(i)]);
        Object::Destroy(*roots[static_cast<std::size_t>(i)]);
    }
    engine().Step();

    // Each goes in turn: a later one sees the earlier ones gone and its own place among those left.
    EXPECT_EQ(log, (std::vector<std::string>{"child 0 of 8 at 0", "root 0 of 9 at 1", "child 3 of 7 at 2",
                                             "root 3 of 8 at 3", "child 4 of 6 at 2", "root 4 of 7 at 3",
                                             "child 7 of 5 at 4", "root 7 of 6 at 5"}));
    const std::vector<std::string> left = {"child 1", "child 2", "child 5", "child 6"};
    ASSERT_EQ(parent.childCount(), left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(parent.GetChild(i).name(), left[i]);
        EXPECT_EQ(parent.GetChild(i).GetSiblingIndex(), i);
    }
    std::vector<std::string> rootNames;
    for (const GameObject* root : engine().activeScene().GetRootGameObjects()) {
        rootNames.push_back(root->name());
    }
    EXPECT_EQ(rootNames, (std::vector<std::string>{"parent", "root 1", "root 2", "root 5", "root 6"}));

    // Reordering and reparenting go on from the closed-up lists.
    children[6]->SetAsFirstSibling();
    // The vectors still hold pointers to the destroyed objects 0, 3, 4 and 7, so from here on use
    // just the entries of survivors. Child 1 leaves the order 6, 1, 2, 5, and those behind it
    // close up.
    children[1]->SetParent(roots[5]);
    std::vector<std::string> now;
    for (const GameObject* child : parent.children()) {
        now.push_back(child->name() + " at " + std::to_string(child->GetSiblingIndex()));
    }
    EXPECT_EQ(now, (std::vector<std::string>{"child 6 at 0", "child 2 at 1", "child 5 at 2"}));
    EXPECT_EQ(&roots[5]->GetChild(0), children[1]);
    EXPECT_EQ(GameObject::Find("root 6"), roots[6]);
    EXPECT_EQ(GameObject::Find("root 4"), nullptr);
}

TEST_F(BehaviourLifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Ref<GameObject> spawned;
        std::vector<std::string>* log = nullptr;
        void Update() override {
            // An empty Ref tests false, so the first Update creates the object and later ones find
            // it alive and do nothing.
            if (!spawned) {
                GameObject& o = GameObject::Create("spawned");
                auto& r = o.AddComponent<Recorder>();
                r.log = log;
                r.id = "late";
                spawned = o;
            }
        }
    };
    auto& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
    spawner.log = &log;
    // The recorder is wired by the time this frame goes on, so a Start or LateUpdate in the same
    // frame would show up in the log.
    engine().Step();
    EXPECT_TRUE(log.empty()) << "the new behaviour was wired after its own Awake/OnEnable";
    engine().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(BehaviourLifecycle, FailingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Behaviour {
        int updates = 0;
        void Update() override {
            // Counted before the throw, so the counter tells how often the hook was called, not
            // how often it succeeded.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    platform::LogCapture capture;
    auto& faulty = GameObject::Create("faulty").AddComponent<Faulty>();
    GameObject& other = GameObject::Create("other");
    other.SetActive(false);
    Make(other, "other");
    other.SetActive(true);
    engine().RunFrames(2);
    // Two calls in two frames: a behaviour that throws stays enabled and is called again.
    EXPECT_EQ(faulty.updates, 2);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Update of \"faulty\" failed: boom"));
    // The other object was created after the faulty one, so its Update comes after the exception
    // in each frame and must still run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "other.Update"), 2);
}

TEST_F(BehaviourLifecycle, FindsFirstComponentOfActiveObjectsInCreationOrder) {
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    Make(first, "1");
    Recorder& r2 = Make(second, "2");
    // An inactive object is passed over, which leaves the second recorder as the first match. Once
    // reactivated, the first object leads again although it was activated last, because creation
    // order decides.
    first.SetActive(false);
    EXPECT_EQ(Object::FindFirstObjectByType<Recorder>(), &r2);
    first.SetActive(true);
    EXPECT_EQ(Object::FindFirstObjectByType<Recorder>()->id, "1");
    EXPECT_EQ(Object::FindObjectsByType<Recorder>().size(), 2u);
    EXPECT_EQ(GameObject::Find("second"), &second);
    // The inner Create runs first, since its result is the parent argument of the outer one.
    GameObject& leaf = GameObject::Create("leaf", &GameObject::Create("branch", &second));
    EXPECT_EQ(GameObject::Find("second/branch/leaf"), &leaf);
    leaf.tag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), &leaf);
}

TEST_F(BehaviourLifecycle, TemplateFieldsAreSetBeforeAwake) {
    struct Configured : Behaviour {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    engine().templates().Register("Prefab/Thing", [](GameObject& root) {
        root.AddComponent<Configured>().value = 7;
        GameObject::Create("child", &root);
    });
    GameObject* made = Object::Instantiate("Prefab/Thing");
    ASSERT_NE(made, nullptr);
    // The copy is named after the last part of the path, with (Clone) added.
    EXPECT_EQ(made->name(), "Thing(Clone)");
    // Three outcomes can be told apart: 7 if Awake came after the template had set the field, 0 if
    // it ran inside AddComponent, and -1 if it did not run at all.
    EXPECT_EQ(made->GetComponent<Configured>()->seenInAwake, 7);
    EXPECT_NE(made->FindChild("child"), nullptr);

    platform::LogCapture capture;
    EXPECT_EQ(Object::Instantiate("Prefab/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Prefab/Missing"));
}

TEST_F(BehaviourLifecycle, InstantiateAtAPlaceSetsTheNewRootsWorldPositionAndRotation) {
    engine().templates().Register("Prefab/Marker", [](GameObject& root) {
        root.transform().localPosition({1.f, 1.f, 0.f});
        root.transform().localEulerZ(10.f);
    });
    // The given place replaces the template's own (1, 1, 0) and 10 degrees. Were the two combined,
    // the object would end up at (5, -1, 0) and 100 degrees.
    GameObject* made = Object::Instantiate("Prefab/Marker", platform::Vector3{4.f, -2.f, 0.f}, 90.f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(made->transform().position(), (platform::Vector3{4.f, -2.f, 0.f}));
    EXPECT_EQ(made->transform().eulerZ(), 90.f);
    EXPECT_EQ(Object::Instantiate("Prefab/Missing", platform::Vector3{}, 0.f), nullptr);
}

TEST_F(BehaviourLifecycle, ADelayedDestroyWaitsForItsGameTimeAndStandsStillAtTimeScaleZero) {
    struct Case {
        float delay;
        // Full frames the object survives; the Step after them must destroy it.
        int framesAlive;  // at 1/60 s a frame
    };
    // One second is 60 frames, so the object lives through 59 and goes in the 60th. A delay of
    // 0.01 s is shorter than a frame and ends with the first, as do zero and a negative delay.
    for (const Case c : {Case{1.f, 59}, Case{0.f, 0}, Case{-3.f, 0}, Case{0.01f, 0}}) {
        Ref<GameObject> object = GameObject::Create("effect");
        Object::Destroy(*object, c.delay);
        engine().RunFrames(c.framesAlive);
        EXPECT_TRUE(object.alive()) << c.delay;
        engine().Step();
        EXPECT_FALSE(object.alive()) << c.delay;
    }

    Ref<GameObject> frozen = GameObject::Create("frozen");
    Object::Destroy(*frozen, 0.5f);
    platform::Time::timeScale(0.f);
    // A hundred frames would be well past 0.5 s, but at scale 0 game time does not advance, so the
    // full wait of 30 frames is still ahead afterwards.
    engine().RunFrames(100);
    EXPECT_TRUE(frozen.alive());
    platform::Time::timeScale(1.f);
    engine().RunFrames(30);
    EXPECT_FALSE(frozen.alive());

    // An object destroyed meanwhile is simply dropped from the wait.
    Ref<GameObject> early = GameObject::Create("early");
    Object::Destroy(*early, 1.f);
    Object::Destroy(*early);
    engine().Step();
    EXPECT_FALSE(early.alive());
    // Carries time past the one second first asked for, when the earlier request would have come
    // due for an object already gone.
    engine().RunFrames(60);
}

TEST_F(BehaviourLifecycle, ACopyAtAWorldPlacementUnderAParentSeesItInAwake) {
    struct Placed : Behaviour {
        platform::Vector3 seenInAwake;
        // Reads the world position, which is right here only if both the parent and the placement
        // were applied before Awake.
        void Awake() override { seenInAwake = transform().position(); }
    };
    engine().templates().Register("Prefab/Marker", [](GameObject& root) {
        root.AddComponent<Placed>();
        root.transform().localPosition({5.f, 5.f, 0.f});
    });
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10.f, 0.f, 0.f});
    parent.transform().eulerZ(90.f);

    // Without a placement the template's local position is kept and counts relative to the parent.
    GameObject* kept = Object::Instantiate("Prefab/Marker", &parent);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().localPosition(), (platform::Vector3{5.f, 5.f, 0.f}));
    // With a placement the values are world values even under a parent. This one is moved and
    // turned by 90 degrees, so the local values have to be worked back through it, which is why
    // the checks allow a small rounding error.
    GameObject* placed = Object::Instantiate("Prefab/Marker", {1.f, 2.f, 3.f}, 45.f, &parent);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), &parent);
    EXPECT_EQ(placed->name(), "Marker(Clone)");
    EXPECT_NEAR(placed->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(placed->transform().position().y, 2.f, 1e-4f);
    EXPECT_NEAR(placed->transform().eulerZ(), 45.f, 1e-4f);
    // Awake must already see the requested world y of 2, not the 5 from the template.
    EXPECT_NEAR(placed->GetComponent<Placed>()->seenInAwake.y, 2.f, 1e-4f);

    // A loaded template copies the same way, under its own name.
    const platform::ObjectTemplate loaded("Loaded", *engine().templates().Find("Prefab/Marker"));
    GameObject* copy = Object::Instantiate(loaded, {0.f, 7.f, 0.f}, 0.f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Loaded(Clone)");
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), (platform::Vector3{0.f, 7.f, 0.f}));
}

TEST_F(BehaviourLifecycle, ReparentingKeepsWorldPosition) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10.f, 5.f, 0.f});
    parent.transform().localScale({2.f, 2.f, 1.f});
    GameObject& object = GameObject::Create("object");
    object.transform().position({12.f, 9.f, 0.f});
    object.SetParent(&parent);
    // The parent's place is subtracted and its scale divided out: (12 - 10) / 2 = 1 and (9 - 5) /
    // 2 = 2.
    EXPECT_EQ(object.transform().localPosition(), (platform::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(object.transform().position(), (platform::Vector3{12.f, 9.f, 0.f}));
    parent.SetActive(false);
    EXPECT_FALSE(object.activeInHierarchy());
    // The object's own active flag was not touched, so leaving the inactive parent makes it active
    // again.
    object.SetParent(nullptr);
    EXPECT_TRUE(object.activeInHierarchy());
    // An object as its own parent would close a loop in the hierarchy, so the call throws.
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
}

}  // namespace

namespace {

TEST_F(BehaviourLifecycle, ApplicationEventsReachActiveBehavioursAndQuitSavesPreferences) {
    struct Listener : platform::Behaviour {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& listener = platform::GameObject::Create("listener").AddComponent<Listener>();
    auto& idle = platform::GameObject::Create("idle").AddComponent<Listener>();
    // Application events pass over an inactive object, so this listener must stay empty.
    idle.gameObject().SetActive(false);
    platform::Application& app = engine().application();
    app.RaiseFocus(false);
    app.RaisePause(true);
    app.RaisePause(false);
    engine().preferences().SetInt("answer", 42);
    app.RaiseQuit();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(idle.seen.empty());
    // A second Preferences object reads the same directory. No save is called here, so finding 42
    // means that quitting wrote it out.
    EXPECT_EQ(platform::Preferences(dataDir()).GetInt("answer"), 42);
}

}  // namespace

namespace {

// A system that, on its first step, brings a further system of the same phase into being, as a trigger
// callback does when it plays the first sound of a run.
struct LateSystem : platform::EngineSystem {
    // Signs itself up from its constructor, so making the system through System() is enough to
    // have it stepped.
    explicit LateSystem(platform::Engine& engine) { engine.StepAt(platform::FramePhase::Physics, *this); }
    void Step(platform::FramePhase) override { ++steps; }
    int steps = 0;
};
struct SpawningSystem : platform::EngineSystem {
    explicit SpawningSystem(platform::Engine& engine) : engine(engine) {
        engine.StepAt(platform::FramePhase::Physics, *this);
    }
    // The first call constructs the system, which joins the phase while that phase is being run;
    // later calls get the same instance back.
    void Step(platform::FramePhase) override { engine.System<LateSystem>(); }
    platform::Engine& engine;
};
struct IdleSystem : platform::EngineSystem {
    explicit IdleSystem(platform::Engine& engine) { engine.StepAt(platform::FramePhase::Physics, *this); }
    void Step(platform::FramePhase) override { ++steps; }
    int steps = 0;
};

TEST_F(BehaviourLifecycle, ASystemMadeDuringAPhaseStepsFromTheNextFrame) {
    engine().System<SpawningSystem>();
    // Made after the spawning system and before any frame, so it shows that a system joining in
    // the middle of a phase makes no other system skip or repeat a step.
    IdleSystem& idle = engine().System<IdleSystem>();
    engine().Step();
    EXPECT_EQ(idle.steps, 1);
    EXPECT_EQ(engine().System<LateSystem>().steps, 0);
    engine().Step();
    EXPECT_EQ(idle.steps, 2);
    // One step behind the frame count of 2, since the frame in which it was made did not step it.
    EXPECT_EQ(engine().System<LateSystem>().steps, 1);
}

// Gives its object's children back to the scene root when it is disabled, as a pool does with effects.
struct ChildReleaser : Behaviour {
    void OnDisable() override {
        for (GameObject* child : gameObject().children()) {
            child->SetParent(nullptr);
        }
    }
};

TEST_F(BehaviourLifecycle, AChildMovedOutOfADeactivatingParentStaysEnabled) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<ChildReleaser>();
    GameObject& child = GameObject::Create("child", &parent);
    Recorder& recorder = Make(child, "child");
    // Gets Start out of the way before the log is cleared, so the next frame can be expected to
    // hold just Update and LateUpdate.
    engine().Step();
    log.clear();

    // The releaser's OnDisable runs inside this call and moves the child to the scene root while
    // the parent is going inactive. The child must then be left alone: an OnDisable or a second
    // OnEnable would appear in the log.
    parent.SetActive(false);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    engine().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"child.Update", "child.LateUpdate"}));
}

}  // namespace

namespace {

// Creates a new object from within its own OnDestroy, either under the dying object or as a root,
// and hands it the flag to raise when its own OnDestroy runs.
struct Spawns : platform::Behaviour {
    // Made by a destroy hook while its scene goes: it must still hear of its own end.
    struct Late : platform::Behaviour {
        bool* destroyed = nullptr;
        void OnDestroy() override { *destroyed = true; }
    };
    // Points at a variable of the test and must be set before destruction, because Late writes
    // through it unchecked.
    bool* lateDestroyed = nullptr;
    bool underParent = false;
    void OnDestroy() override {
        GameObject* parent = underParent ? &gameObject() : nullptr;
        GameObject::Create("late", parent).AddComponent<Late>().destroyed = lateDestroyed;
    }
};

TEST_F(BehaviourLifecycle, ObjectsMadeByDestroyHooksGetTheirOwnHooks) {
    for (const bool underParent : {false, true}) {
        bool lateDestroyed = false;
        engine().sceneRegistry().Register("A", [&](platform::Scene&) {
            auto& spawns = GameObject::Create("spawner").AddComponent<Spawns>();
            spawns.lateDestroyed = &lateDestroyed;
            spawns.underParent = underParent;
        });
        engine().sceneRegistry().Register("B", [](platform::Scene&) {});
        engine().LoadScene(0);
        // Loading B ends scene A and destroys the spawner. The late object appears during that
        // teardown and has to be destroyed along with the rest, or the flag stays false.
        engine().LoadScene(1);
        EXPECT_TRUE(lateDestroyed) << (underParent ? "child of the dying object" : "root of the dying scene");
    }
}

TEST_F(BehaviourLifecycle, AFailingTemplateGivesNoObjectAndWakesNothing) {
    int awakes = 0;
    struct Counted : platform::Behaviour {
        int* awakes = nullptr;
        void Awake() override { ++*awakes; }
    };
    engine().templates().Register("Prefab/Broken", [&awakes](GameObject& root) {
        root.AddComponent<Counted>().awakes = &awakes;
        // Thrown after the component was added, so a half-built object exists and has to be
        // discarded without waking it.
        throw std::runtime_error("missing sprite");
    });
    platform::LogCapture capture;
    EXPECT_EQ(Object::Instantiate("Prefab/Broken"), nullptr);
    // Gives an Awake that was merely put off the chance to run before the counter is checked.
    engine().Step();
    EXPECT_EQ(awakes, 0);
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"Prefab/Broken\" failed: missing sprite"));
}

TEST_F(BehaviourLifecycle, ATimeScaleThatIsNotANumberIsIgnored) {
    platform::Time::timeScale(0.5f);
    platform::Time::timeScale(std::numeric_limits<float>::quiet_NaN());
    platform::Time::timeScale(-3.f);
    // The negative scale set last is raised to 0, the lowest value time can run at.
    EXPECT_EQ(platform::Time::timeScale(), 0.f);
    platform::Time::timeScale(std::numeric_limits<float>::infinity());
    engine().Step();
    // Checked on deltaTime after a step, because an infinite scale would reach behaviours through
    // it.
    EXPECT_TRUE(std::isfinite(platform::Time::deltaTime()));
}

// Notes, at each OnDisable, whether the behaviour's end had begun.
class DisableWatch : public Behaviour {
public:
    std::vector<bool>* seen = nullptr;

protected:
    // The flag is read during the hook itself, the moment at which a behaviour has to tell the two
    // cases apart.
    void OnDisable() override { seen->push_back(destroying()); }
};

TEST_F(BehaviourLifecycle, AnOnDisableTellsBeingHiddenFromBeingDestroyed) {
    std::vector<bool> seen;
    // Lives outside the scene builder so that the test can reach the object made inside it.
    Ref<GameObject> parent;
    engine().sceneRegistry().Register("A", [&seen, &parent](platform::Scene&) {
        GameObject& root = GameObject::Create("parent");
        GameObject& child = GameObject::Create("child");
        child.SetParent(&root);
        child.AddComponent<DisableWatch>().seen = &seen;
        parent = root;
    });
    engine().sceneRegistry().Register("B", [](platform::Scene&) {});
    engine().LoadScene(0);
    engine().Step();
    parent->SetActive(false);
    parent->SetActive(true);
    engine().LoadScene(1);
    // Hiding the parent reaches the child's behaviour and notes false; showing it again notes
    // nothing; loading B destroys the child and notes true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
