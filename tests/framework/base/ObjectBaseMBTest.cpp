/*
 * Steps a test engine frame by frame and checks when objects built on ObjectBaseMB receive their
 * hooks. A watcher component writes each hook with its frame number into a log, while scene roots
 * finish, refuse or fail their set-up on command. The link between them is the static flag
 * SceneBase::IsSet: a root raises it after a successful set-up, and active objects wait for it
 * before they subscribe and refresh. The last tests cover singleton objects and creation by type.
 */
#include "framework/base/ObjectBaseMB.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/SceneBase.h"
#include "framework/base/SingletonObjectBaseMB.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::ObjectBaseMB;
using OrvaneLib::SceneBase;
using platform::GameObject;
using platform::Object;
using platform::Ref;

using HookLog = std::vector<std::string>;

// The "@" is part of the match, so a hook is not counted for another whose name merely begins the
// same way. "Subscribe" matches "Subscribe@4".
int Count(const HookLog& log, std::string_view hook) {
    int count = 0;
    for (const std::string& entry : log) {
        count += entry.starts_with(std::string(hook) + "@") ? 1 : 0;
    }
    return count;
}

// Records its hooks as "<hook>@<frame>" into the test's log, which outlives it.
class Watcher : public ObjectBaseMB {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.Tests.Watcher";
    // Static because AddComponent builds the component without arguments, leaving no place to hand
    // in a log. It is null outside a test, and hooks then write nothing.
    static inline HookLog* log = nullptr;

protected:
    bool AwakeEx() override { return Write("Awake"); }
    void OnEnableEx() override { Write("OnEnable"); }
    void OnDisableEx() override { Write("OnDisable"); }
    void OnDestroyEx() override { Write("OnDestroy"); }
    void SubscribeEx() override { Write("Subscribe"); }
    void RefreshEx() override { Write("Refresh"); }
    void StartEx() override { Write("Start"); }
    void UpdateEx() override { Write("Update"); }

private:
    // Returns true in each case so that AwakeEx can pass the result straight on.
    static bool Write(const char* hook) {
        if (log != nullptr) {
            log->push_back(std::string(hook) + "@" + std::to_string(platform::Time::frameCount()));
        }
        return true;
    }
};

// A scene root whose set-up ends when the test says so, with the answer the test gives.
class SlowRoot : public SceneBase {
public:
    bool finish = false;
    bool answer = true;
    int quittings = 0;

    platform::Task<bool> SetAsync(const OrvaneLib::IDataBase* /*data*/) override {
        // The condition reads a member of this component, so the wait is tied to the component's
        // destruction. Without the token it could go on polling a destroyed object.
        platform::WaitAwaiter finished =
            platform::WaitUntil([this] { return finish; }, destroyCancellationToken());
        co_await finished;
        // Read only after the wait, so a test may change the answer until it sets finish.
        co_return answer;
    }
    void OnApplicationQuitting() override {
        ++quittings;
        SceneBase::OnApplicationQuitting();
    }
};

// SetAsync has no co_await or co_return here, so it is an ordinary function. The exception leaves
// the call itself and is not stored in a returned task.
class FailingRoot : public SceneBase {
public:
    platform::Task<bool> SetAsync(const OrvaneLib::IDataBase* /*data*/) override {
        throw std::runtime_error("scene data missing");
    }
};

class LifeCycle : public campz::test::EngineFixture {
protected:
    LifeCycle() {
        // The flag is static and would carry over from one test to the next, so it is lowered both
        // before and after each one.
        SceneBase::IsSet = false;
        Watcher::log = &log;
    }
    ~LifeCycle() override {
        // This body runs before the log member and the base fixture are destroyed. Hooks that fire
        // during the engine's teardown then find no log, instead of writing into a destroyed
        // vector.
        Watcher::log = nullptr;
        SceneBase::IsSet = false;
    }

    static Watcher& MakeWatcher(const char* name = "watcher") {
        return GameObject::Create(name).AddComponent<Watcher>();
    }

    HookLog log;
};

// Awake and OnEnable run inside AddComponent, still in frame 0. The first step gives Start and
// Update in frame 1, and SetActive(false) calls OnDisable at once in that frame. Destroy only
// marks the object, so OnDestroy waits for the step to frame 2. Subscribe is missing because no
// root is set.
TEST_F(LifeCycle, EngineEventsBecomeTheExHooks) {
    Watcher& watcher = MakeWatcher();
    engine().Step();
    watcher.gameObject().SetActive(false);
    Object::Destroy(watcher.gameObject());
    engine().Step();

    EXPECT_EQ(log, (HookLog{"Awake@0", "OnEnable@0", "Start@1", "Update@1", "OnDisable@1", "OnDestroy@2"}));
}

TEST_F(LifeCycle, SubscribesAndRefreshesOnceInTheFrameAfterTheRootIsSet) {
    MakeWatcher();
    engine().RunFrames(3);
    EXPECT_EQ(Count(log, "Subscribe"), 0);

    // Three frames have passed, so the next step is frame 4, where both hooks are expected.
    // Refresh must be the entry right after Subscribe, since it may rely on what was subscribed.
    SceneBase::IsSet = true;
    engine().Step();
    engine().RunFrames(3);

    EXPECT_EQ(Count(log, "Subscribe"), 1);
    EXPECT_EQ(Count(log, "Refresh"), 1);
    const auto subscribe = std::find(log.begin(), log.end(), "Subscribe@4");
    ASSERT_NE(subscribe, log.end());
    EXPECT_EQ(*(subscribe + 1), "Refresh@4");
}

TEST_F(LifeCycle, DisableCancelsThePendingWaitAndEnableStartsANewOne) {
    Watcher& watcher = MakeWatcher();
    // Ends the wait that began with the activation in frame 0. Raising the flag afterwards must
    // not wake it.
    watcher.gameObject().SetActive(false);
    SceneBase::IsSet = true;
    engine().RunFrames(3);
    EXPECT_EQ(Count(log, "Subscribe"), 0);

    watcher.gameObject().SetActive(true);
    engine().RunFrames(3);
    EXPECT_EQ(Count(log, "Subscribe"), 1);

    // Each activation subscribes once more; a disabled component waits for nothing.
    watcher.enabled(false);
    engine().RunFrames(2);
    watcher.enabled(true);
    engine().RunFrames(2);
    EXPECT_EQ(Count(log, "Subscribe"), 2);
    EXPECT_EQ(Count(log, "Refresh"), 2);
}

TEST_F(LifeCycle, ObjectUnderAnInactiveParentWaitsForItsOwnActivation) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active by its own setting but not in the hierarchy, so its wait starts only
    // when the parent is activated.
    GameObject& child = GameObject::Create("child", &parent);
    child.AddComponent<Watcher>();
    SceneBase::IsSet = true;
    engine().RunFrames(2);
    EXPECT_EQ(Count(log, "Subscribe"), 0);

    parent.SetActive(true);
    engine().RunFrames(2);
    EXPECT_EQ(Count(log, "Subscribe"), 1);
}

TEST_F(LifeCycle, DestroyHookRunsOnceWhenDestroyExComesFirst) {
    Watcher& watcher = MakeWatcher();
    // DestroyEx runs the hook but leaves the component alive. The real destruction later must not
    // run the hook again, and neither may a second DestroyEx.
    watcher.DestroyEx();
    watcher.DestroyEx();
    EXPECT_TRUE(Ref<Watcher>(watcher).alive());
    Object::Destroy(watcher.gameObject());
    engine().Step();

    EXPECT_EQ(Count(log, "OnDestroy"), 1);
}

// The flag follows the root's life: down while the set-up is pending, up once it gives true, and
// down again when the root is destroyed.
TEST_F(LifeCycle, RootRaisesIsSetWhenItsSetUpSucceedsAndLowersItWhenDestroyed) {
    SlowRoot& root = GameObject::Create("root").AddComponent<SlowRoot>();
    MakeWatcher();
    engine().RunFrames(3);
    EXPECT_FALSE(SceneBase::IsSet);
    EXPECT_EQ(Count(log, "Subscribe"), 0);

    root.finish = true;
    engine().RunFrames(2);
    EXPECT_TRUE(SceneBase::IsSet);
    EXPECT_EQ(Count(log, "Subscribe"), 1);

    Object::Destroy(root.gameObject());
    engine().Step();
    EXPECT_FALSE(SceneBase::IsSet);
}

// A set-up that ends with false counts as finished but not as successful, so the flag stays down
// and the watcher never subscribes.
TEST_F(LifeCycle, RootWhoseSetUpGivesFalseLeavesEveryObjectWaiting) {
    SlowRoot& root = GameObject::Create("root").AddComponent<SlowRoot>();
    MakeWatcher();
    root.answer = false;
    root.finish = true;
    engine().RunFrames(5);

    EXPECT_FALSE(SceneBase::IsSet);
    EXPECT_EQ(Count(log, "Subscribe"), 0);
}

TEST_F(LifeCycle, FailingSetUpIsLoggedAndLeavesIsSetDown) {
    // The capture must exist before the root is created, so that an error logged at any point of
    // the set-up is caught.
    platform::LogCapture capture;
    GameObject::Create("root").AddComponent<FailingRoot>();
    engine().RunFrames(2);

    EXPECT_FALSE(SceneBase::IsSet);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "scene data missing"));
}

TEST_F(LifeCycle, RootHearsTheApplicationQuitOnce) {
    SlowRoot& root = GameObject::Create("root").AddComponent<SlowRoot>();
    engine().application().RaiseQuit();
    engine().application().RaiseQuit();

    EXPECT_EQ(root.quittings, 1);
}

TEST_F(LifeCycle, LoadSceneAsyncLowersIsSetAfterAFrameAndTheNextSceneWaitsForItsOwnRoot) {
    // The root exists only once the scene is loaded, so the scene's callback fills in this
    // pointer. It must outlive the load, as the callback holds a reference to it.
    SlowRoot* firstRoot = nullptr;
    const int first = engine().sceneRegistry().Register("First", [&firstRoot](platform::Scene&) {
        firstRoot = &GameObject::Create("first root").AddComponent<SlowRoot>();
        // The first scene may finish its set-up without help, so the flag is up before the switch
        // begins.
        firstRoot->finish = true;
    });
    SlowRoot* secondRoot = nullptr;
    const int second = engine().sceneRegistry().Register("Second", [&secondRoot](platform::Scene&) {
        secondRoot = &GameObject::Create("second root").AddComponent<SlowRoot>();
        GameObject::Create("second watcher").AddComponent<Watcher>();
    });
    engine().LoadScene(first);
    engine().RunFrames(2);
    ASSERT_TRUE(SceneBase::IsSet);

    const platform::Task<void> loading = firstRoot->LoadSceneAsync(second, platform::LoadSceneMode::Single);
    // The call returns with the flag still up. It is lowered one frame later, before the wait for
    // the load to complete.
    EXPECT_TRUE(SceneBase::IsSet);
    engine().Step();
    EXPECT_FALSE(SceneBase::IsSet);
    RunUntil([&loading] { return loading.IsCompleted(); });
    EXPECT_FALSE(loading.IsFaulted());
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Second");

    // If the flag of the first scene were still up, the new watcher would subscribe during these
    // frames. It must wait until the second root has finished.
    engine().RunFrames(3);
    EXPECT_EQ(Count(log, "Subscribe"), 0);
    secondRoot->finish = true;
    engine().RunFrames(2);
    EXPECT_EQ(Count(log, "Subscribe"), 1);
}

TEST_F(LifeCycle, LoadSceneAsyncOfAnUnknownSceneEndsWithoutALoad) {
    platform::LogCapture capture;
    SlowRoot& root = GameObject::Create("root").AddComponent<SlowRoot>();
    // No scene is registered in this test, so the index 42 matches none. The task must end
    // normally within one step, without an exception for the caller.
    const platform::Task<void> loading = root.LoadSceneAsync(42, platform::LoadSceneMode::Single);
    engine().Step();

    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_FALSE(loading.IsFaulted());
}

// A persistent object with the life cycle, and a class further down that is made through Create.
class Hud : public OrvaneLib::SingletonObjectBaseMB<Hud> {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.Tests.Hud";
};
class BattleHud : public Hud {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.Tests.BattleHud";
};

TEST_F(LifeCycle, SingletonObjectInstanceIsMadeOnceUntilDestroyedAndLowersIsInit) {
    Hud* hud = Hud::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->gameObject().name(), "@Hud");
    EXPECT_TRUE(hud->gameObject().persistent());
    EXPECT_EQ(Hud::Instance(), hud);

    // Raised by hand, so that the check after the destruction shows a real change.
    Hud::IsInit = true;
    Object::Destroy(hud->gameObject());
    engine().Step();
    EXPECT_FALSE(Hud::IsInit);
    Hud* next = Hud::Instance();
    ASSERT_NE(next, nullptr);
    // The new object could be given the address of the old one, so comparing pointers would prove
    // little. The count shows that exactly one is left.
    EXPECT_EQ(Object::FindObjectsByType<Hud>().size(), 1u);
}

// Create names the object "@" plus the class name, for plain and singleton types alike, but only
// the singleton becomes persistent.
TEST_F(LifeCycle, CreateNamesTheObjectAndAdoptsSingletonsFromAnyDepth) {
    Watcher& plain = ObjectBaseMB::Create<Watcher>();
    EXPECT_EQ(plain.gameObject().name(), "@Watcher");
    EXPECT_FALSE(plain.gameObject().persistent());

    BattleHud& battleHud = ObjectBaseMB::Create<BattleHud>();
    EXPECT_EQ(battleHud.gameObject().name(), "@BattleHud");
    EXPECT_TRUE(battleHud.gameObject().persistent());
    // BattleHud reaches the singleton base through Hud, so it is registered as the instance of
    // Hud. Hud::Instance() returns it and does not make a second object.
    EXPECT_EQ(Hud::Instance(), &battleHud);
}

}  // namespace
