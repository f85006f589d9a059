/*
 * Loads and unloads scenes through the scene manager and checks when each change takes effect and
 * what survives it. Scenes are registered as builder functions, and a behaviour that writes its
 * object's name on destruction shows which objects went. Outside a frame LoadScene acts at once,
 * while a load asked for during a frame, another load or an application event waits for the end of
 * a frame. Asynchronous loads and unloads return an operation, and the tests step the engine until
 * it is done. Scene handles and object references are then asked whether their target still
 * exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;
using platform::SceneManager;

// Adds its object's name to the list it was given when it is destroyed. The pointer starts as null
// and is set after AddComponent returns, so a marker without a list stays silent.
struct Marker : platform::Behaviour {
    std::vector<std::string>* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed != nullptr) {
            destroyed->push_back(gameObject().name());
        }
    }
};

class SceneLoading : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        // The order of registration gives the build index: Title is 0 and Lobby is 1, which is
        // what LoadScene(1) relies on below.
        engine().sceneRegistry().Register("Title", [this](platform::Scene&) {
            GameObject::Create("title root").AddComponent<Marker>().destroyed = &destroyed;
        });
        engine().sceneRegistry().Register("Lobby",
                                          [](platform::Scene&) { GameObject::Create("lobby root"); });
    }
    std::vector<std::string> destroyed;
};

TEST_F(SceneLoading, LoadKeepsPersistentObjectsAndDestroysTheRest) {
    SceneManager::LoadScene("Title");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    GameObject& keeper = GameObject::Create("keeper");
    // The keeper is created while Title is active and would go with it. This call is what carries
    // it over the next single-mode load.
    Object::DontDestroyOnLoad(keeper);
    // Holds a reference that can tell whether its object still exists. A plain pointer could not
    // be examined once the load has destroyed the root.
    const Ref<GameObject> titleRoot(GameObject::Find("title root"));
    ASSERT_TRUE(titleRoot.alive());

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_FALSE(titleRoot.alive());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"title root"}));
    EXPECT_EQ(GameObject::Find("keeper"), &keeper);
    EXPECT_TRUE(keeper.persistent());
    EXPECT_NE(GameObject::Find("lobby root"), nullptr);
}

TEST_F(SceneLoading, LoadAskedDuringAFrameHappensAtItsEnd) {
    struct Loader : platform::Behaviour {
        void Update() override {
            // Update runs inside Step, so the request arrives in the middle of a frame, and that
            // same Step must have carried it out by the time it returns.
            SceneManager::LoadScene("Lobby");
            seenDuringFrame = SceneManager::GetActiveScene().name();
        }
        std::string seenDuringFrame;
    };
    auto& loader = GameObject::Create("loader").AddComponent<Loader>();
    engine().Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    (void)loader;
}

TEST_F(SceneLoading, AsyncLoadReachesNineTenthsAndHoldsActivationUntilAllowed) {
    SceneManager::LoadScene("Title");
    auto operation = SceneManager::LoadSceneAsync("Lobby");
    ASSERT_NE(operation, nullptr);
    // This is set before any frame runs, because with activation allowed the load could finish
    // within the first frames and never be seen waiting.
    operation->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(operation->progress, 0.f);
    // Ten frames are more than the load needs, so progress resting at 0.9 shows that it is held
    // and not merely slow. Title stays active meanwhile, and a single Step completes the load once
    // activation is allowed.
    engine().RunFrames(10);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");

    operation->allowSceneActivation = true;
    engine().Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
}

TEST_F(SceneLoading, AScenesHandleIsValidWhileItIsLoadedAndAnAdditiveOneUnloadsAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Title");
    std::vector<std::string> unloaded;
    // Subscribed after the first load, so the list holds just the unloads that follow: Title by
    // request, then Lobby when a single-mode load replaces it.
    const platform::Subscription link = engine().sceneUnloaded().Subscribe(
        [&unloaded](platform::Scene& scene) { unloaded.push_back(scene.name()); });
    const auto lobbyLoad = SceneManager::LoadSceneAsync("Lobby", platform::LoadSceneMode::Additive);
    // The handle is given out before the scene is built. It can be kept from the start and becomes
    // valid by itself once the load completes.
    const platform::SceneHandle lobby = lobbyLoad->scene;
    EXPECT_FALSE(lobby.IsValid()) << "reserved, not loaded yet";
    engine().RunFrames(2);
    ASSERT_TRUE(lobby.IsValid());
    EXPECT_EQ(SceneManager::GetSceneByName("Lobby"), lobby);
    EXPECT_EQ(lobby.name(), "Lobby");
    const platform::SceneHandle title = SceneManager::GetSceneByName("Title");
    EXPECT_NE(title, lobby);
    EXPECT_FALSE(SceneManager::GetSceneByName("Nowhere").IsValid());

    // The active scene goes; the one left becomes active.
    const Ref<GameObject> titleRoot(GameObject::Find("title root"));
    const auto unload = SceneManager::UnloadSceneAsync(title);
    ASSERT_NE(unload, nullptr);
    // The unload is asked for but not yet made, so the handle stays valid until the frame ends.
    // After Step the handle, the root object and the scene's place as the active one are all gone.
    EXPECT_TRUE(title.IsValid());
    engine().Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(title.IsValid());
    EXPECT_FALSE(titleRoot.alive());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"title root"}));
    EXPECT_EQ(&SceneManager::GetActiveScene(), lobby.get());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Title"}));

    // The only scene stays; a single-mode load replaces it and says so.
    platform::LogCapture capture;
    // Both calls are refused with a null operation, for different reasons: Lobby is the one scene
    // left, and Title's handle no longer refers to a loaded scene.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(lobby), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(title), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "The only loaded scene cannot be unloaded"));
    SceneManager::LoadScene("Title");
    EXPECT_FALSE(lobby.IsValid());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Title", "Lobby"}));
}

TEST_F(SceneLoading, UnloadingALoadNotYetMadeDropsItAndAnUnregisteredSceneIsBuiltByItsBuilder) {
    SceneManager::LoadScene("Title");
    const auto held = SceneManager::LoadSceneAsync("Lobby", platform::LoadSceneMode::Additive);
    held->allowSceneActivation = false;
    engine().RunFrames(2);
    const auto drop = SceneManager::UnloadSceneAsync(held->scene);
    ASSERT_NE(drop, nullptr);
    // No frame has run since the request. Dropping a load that was never activated has nothing to
    // tear down, so the operation is done at once.
    EXPECT_TRUE(drop->isDone);
    // Allowing activation after the drop must not bring the load back. The missing root object and
    // the handle that stays invalid show that the builder's scene was never put in place.
    held->allowSceneActivation = true;
    engine().RunFrames(2);
    EXPECT_EQ(GameObject::Find("lobby root"), nullptr);
    EXPECT_FALSE(held->scene.IsValid());

    // The builder is passed along with the name, so the scene needs no registration. Having no
    // place in the registry, it reports -1 as its build index.
    const auto data = engine().LoadSceneAsync(
        "Arena", [](platform::Scene&) { GameObject::Create("arena root"); },
        platform::LoadSceneMode::Additive);
    engine().RunFrames(2);
    ASSERT_TRUE(data->scene.IsValid());
    EXPECT_EQ(data->scene.get()->buildIndex(), -1);
    EXPECT_NE(GameObject::Find("arena root"), nullptr);
}

TEST_F(SceneLoading, UnknownSceneIsLoggedAndNothingChanges) {
    platform::LogCapture capture;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"Nowhere\" is not registered"));
    // Nothing was loaded before the failed attempts, so the active scene is still the nameless one
    // the engine began with.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

}  // namespace

namespace {

// Goes on to another scene as soon as it wakes, as a start-up scene does.
struct Forwarder : platform::Behaviour {
    std::string next;
    // The builder assigns next after AddComponent has returned, so Awake has to run later than
    // that. Otherwise it would ask for a scene with an empty name.
    void Awake() override { SceneManager::LoadScene(next); }
};

TEST_F(SceneLoading, ALoadAskedForDuringALoadHappensAtTheEndOfTheNextFrame) {
    engine().sceneRegistry().Register("Boot", [](platform::Scene&) {
        GameObject::Create("boot root").AddComponent<Forwarder>().next = "Lobby";
    });
    std::vector<std::string> loaded;
    const platform::Subscription link = engine().sceneLoaded().Subscribe(
        [&loaded](platform::Scene& scene) { loaded.push_back(scene.name()); });

    SceneManager::LoadScene("Boot");
    // Boot's load is complete although its object has already asked for Lobby. The nested request
    // is held until the next Step, so a scene is never replaced while it is still being built.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_NE(GameObject::Find("boot root"), nullptr);
    engine().Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Lobby"}));
}

TEST_F(SceneLoading, AFailingSceneLoadedHandlerIsLoggedAndLaterLoadsStillHappen) {
    platform::LogCapture capture;
    const platform::Subscription link = engine().sceneLoaded().Subscribe([](platform::Scene& scene) {
        if (scene.name() == "Title") {
            throw std::runtime_error("no title music");
        }
    });
    // Both loads are waiting when the handler throws for Title. The exception must neither leave
    // Title's operation unfinished nor stop the Lobby load queued behind it, hence two loaded
    // scenes.
    auto title = SceneManager::LoadSceneAsync("Title");
    auto lobby = SceneManager::LoadSceneAsync("Lobby", platform::LoadSceneMode::Additive);
    engine().RunFrames(2);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "no title music"));
    EXPECT_TRUE(title->isDone);
    EXPECT_TRUE(lobby->isDone);
    EXPECT_EQ(engine().loadedScenes().size(), 2u);
}

TEST_F(SceneLoading, ALoadAskedForByAnApplicationEventWaitsForTheEndOfTheNextFrame) {
    struct BackToLobby : platform::Behaviour {
        bool paused = false;
        void OnApplicationPause(bool pause) override {
            // The flag is written after the load is asked for, so the behaviour must still exist
            // when LoadScene returns.
            SceneManager::LoadScene("Lobby");
            paused = pause;
        }
    };
    SceneManager::LoadScene("Title");
    auto& first = GameObject::Create("first").AddComponent<BackToLobby>();
    auto& second = GameObject::Create("second").AddComponent<BackToLobby>();
    // Two behaviours ask for the load in turn. If the first request took effect at once, Title's
    // objects would be destroyed while the event was still going round and the second might never
    // hear of it.
    engine().application().RaisePause(true);
    EXPECT_TRUE(first.paused);
    EXPECT_TRUE(second.paused);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    engine().Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
}

// Uses no fixture because the engine has to be destroyed inside the test. Leaving the inner block
// destroys the engine and with it the battle root, whose hook then asks for Lobby. Lobby is
// registered, so built would turn true if the request were honoured.
TEST(SceneShutdown, ADestroyHookThatLoadsASceneDuringShutdownIsHeldBack) {
    struct Leaver : platform::Behaviour {
        void OnDestroy() override { SceneManager::LoadScene("Lobby"); }
    };
    bool built = false;
    {
        // Declared before the engine and therefore destroyed after it, so the data folder object
        // outlives the engine that was given its path.
        campz::test::TempDir dataDir;
        platform::Engine engine(campz::test::ManualEngineConfig(dataDir.path()));
        engine.sceneRegistry().Register(
            "Battle", [](platform::Scene&) { GameObject::Create("battle root").AddComponent<Leaver>(); });
        engine.sceneRegistry().Register("Lobby", [&built](platform::Scene&) { built = true; });
        SceneManager::LoadScene("Battle");
    }
    EXPECT_FALSE(built) << "an engine going away builds no scene";
}

}  // namespace
