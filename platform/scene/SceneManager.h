#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/AsyncOperation.h"

namespace platform {

class Scene;

// Scene loading as game code uses it. A load asked for during a frame takes effect at the end of that
// frame; one asked for by a hook outside a frame (a start-up scene's Awake going on to the next scene,
// a pause handler) takes effect at the end of the next frame. An unknown scene is logged and nothing
// happens.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is unknown.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the end of the frame (see Engine::UnloadSceneAsync); null when it cannot.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneHandle scene);
    static Scene& GetActiveScene();
    // The first loaded scene of that name, in load order; an invalid value when none is loaded.
    static SceneHandle GetSceneByName(std::string_view name);
    static int sceneCountInBuildSettings();
};

}  // namespace platform
