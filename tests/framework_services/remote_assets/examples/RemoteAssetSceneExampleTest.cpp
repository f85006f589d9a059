/*
 * Checks the scene example's commands for loading, unloading and transitions against the scenes
 * really loaded, the example's own record of them and the overlay's calls. The table test returns
 * to the Start scene for each row, prepares as many additive scenes as the row asks for, runs one
 * command and compares everything at once. The second test stops game time to show what a
 * held-back load waits for, then removes the manager to see what each failing command leaves
 * behind.
 */
#include "framework_services/remote_assets/examples/RemoteAssetSceneExample.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/time/Time.h"
#include "tests/framework_services/remote_assets/examples/ExamplesTest.h"

namespace {

using OrvaneLib::Examples::RemoteAssetSceneExample;

class SceneExample : public campz::test::BuiltInExamplesTest {
protected:
    RemoteAssetSceneExample& StartExample() {
        RemoteAssetSceneExample& made = host->AddComponent<RemoteAssetSceneExample>();
        // One step lets the new component start before a command is given.
        engine().Step();
        return made;
    }
    // Keeps the list's order, which matters because one command unloads the last entry.
    static std::vector<std::string> Names(const std::vector<OrvaneLib::SceneInstance>& scenes) {
        std::vector<std::string> names;
        for (const OrvaneLib::SceneInstance& scene : scenes) {
            names.push_back(scene.Scene.name());
        }
        return names;
    }
    // Scaled time in seconds, so it stands still while the time scale is 0.
    double GameTime() { return (engine().time().scaledNs / 1e9); }
};

TEST_F(SceneExample, EachCommandDoesWhatItSays) {
    using Run = std::function<void(RemoteAssetSceneExample&)>;
    struct Case {
        const char* command;
        // Additive scenes listed before the command.
        int listedBefore;
        Run run;
        // A main load or a transition replaces Start, so MainScene stands alone, while an additive
        // load keeps Start ahead of the new scene.
        std::vector<std::string> loaded;
        std::string currentMain;
        std::vector<std::string> listed;
        // At least this much game time passes, in seconds.
        double takes = 0;
        // The overlay's calls in order; rows that leave this out require that it was not touched.
        std::vector<std::string> overlay = {};
    };
    // With two scenes listed, UIScene and then MainScene, unloading the last one leaves Start and
    // UIScene. With none listed the same command must end without an error and change nothing.
    const std::vector<Case> cases = {
        {"LoadMainSceneExample",
         0,
         [this](auto& e) { Finish(e.LoadMainSceneExample()); },
         {"MainScene"},
         "MainScene",
         {}},
        {"LoadAdditiveSceneExample",
         0,
         [this](auto& e) { Finish(e.LoadAdditiveSceneExample()); },
         {"Start", "UIScene"},
         "",
         {"UIScene"}},
        {"LoadSceneWithManualActivationExample",
         0,
         [this](auto& e) { Finish(e.LoadSceneWithManualActivationExample()); },
         {"Start", "UIScene"},
         "",
         {"UIScene"},
         3.0},
        {"UnloadLastAdditiveSceneExample",
         2,
         [this](auto& e) { Finish(e.UnloadLastAdditiveSceneExample()); },
         {"Start", "UIScene"},
         "",
         {"UIScene"}},
        {"UnloadLastAdditiveSceneExample on none",
         0,
         [this](auto& e) { Finish(e.UnloadLastAdditiveSceneExample()); },
         {"Start"},
         "",
         {}},
        {"UnloadAllAdditiveScenesExample",
         2,
         [this](auto& e) { Finish(e.UnloadAllAdditiveScenesExample()); },
         {"Start"},
         "",
         {}},
        {"TransitionSceneWithFadeExample",
         0,
         [this](auto& e) { Finish(e.TransitionSceneWithFadeExample()); },
         {"MainScene"},
         "MainScene",
         {},
         1.0},
        {"TransitionSceneWithLoadingExample",
         0,
         [this](auto& e) { Finish(e.TransitionSceneWithLoadingExample()); },
         {"MainScene"},
         "MainScene",
         {},
         0.5,
         {"open", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Replaces whatever scenes the row before left loaded.
        platform::SceneManager::LoadScene("Start");
        overlay.clear();
        RemoteAssetSceneExample& example = StartExample();
        // Two scenes of their own names: built-in scenes are found by name, so a second load of one name
        // would list the first scene again.
        for (const char* key : {"Scenes/UIScene", "Scenes/MainScene"}) {
            // The list grows with each load, so 2 loads both keys and 0 loads neither.
            if (static_cast<int>(example._additiveScenes.size()) < c.listedBefore) {
                example._additiveSceneKey = key;
                Finish(example.LoadAdditiveSceneExample());
            }
        }
        // Puts back the key that the preparation may have left at MainScene, since the additive
        // rows expect UIScene.
        example._additiveSceneKey = "Scenes/UIScene";
        // Read after the preparation, so that the time its loads take is not credited to the
        // command.
        const double start = GameTime();
        c.run(example);
        // Only a lower bound, as frames may overshoot a wait; the small margin absorbs rounding in
        // the conversion to seconds.
        EXPECT_GE(GameTime() - start, c.takes - 1e-6);
        EXPECT_EQ(LoadedSceneNames(), c.loaded);
        // The name is read only from a valid instance; otherwise the row must expect no main
        // scene.
        EXPECT_EQ(example._currentMainScene.IsValid() ? example._currentMainScene.Scene.name() : "",
                  c.currentMain);
        EXPECT_EQ(Names(example._additiveScenes), c.listed);
        EXPECT_EQ(overlay, c.overlay);
        platform::Object::Destroy(example);
        engine().Step();
    }
}

TEST_F(SceneExample, TheHeldBackLoadWaitsGameTimeAndFailuresKeepWhatIsListedAndCloseTheOverlay) {
    RemoteAssetSceneExample& example = StartExample();
    platform::Task<void> held = example.LoadSceneWithManualActivationExample();
    // A few frames get the load under way before time stops.
    engine().RunFrames(5);
    platform::Time::timeScale(0.f);
    // Many frames pass but no game time does, so a wait counted in frames or real time would have
    // ended and listed the scene.
    engine().RunFrames(600);
    EXPECT_TRUE(example._additiveScenes.empty());
    platform::Time::timeScale(1.f);
    Finish(held);
    ASSERT_EQ(example._additiveScenes.size(), 1u);

    LoseManager();
    Finish(example.UnloadLastAdditiveSceneExample());
    // An unload that fails keeps its entry, so the scene is still on record.
    EXPECT_EQ(example._additiveScenes.size(), 1u);
    Finish(example.UnloadAllAdditiveScenesExample());
    // Unloading all forgets the entries even though it fails: the next check still finds UIScene
    // loaded.
    EXPECT_TRUE(example._additiveScenes.empty());
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"Start", "UIScene"}));
    Finish(example.TransitionSceneWithLoadingExample());
    // The overlay is closed although the transition between the two calls failed; otherwise it
    // would stay over the screen.
    EXPECT_EQ(overlay, (std::vector<std::string>{"open", "close"}));
}

}  // namespace
