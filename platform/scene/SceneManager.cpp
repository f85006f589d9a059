/*
 * Forwards scene requests to the current engine. A load by name is first turned into a build index
 * through the engine's registry, while a load by index goes straight to the engine. GetSceneByName
 * searches the loaded scenes instead, so a registered scene that is not loaded is not found there.
 */
#include "platform/scene/SceneManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Gives both loads by name one place to log an unknown scene. Registered indices start at 0, so -1
// cannot be mistaken for one.
int IndexOrMinusOne(std::string_view name) {
    if (auto index = Engine::Current().sceneRegistry().IndexOf(name)) {
        return *index;
    }
    Log::Error("[SceneManager] Scene \"" + std::string(name) + "\" is not registered");
    return -1;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (const int index = IndexOrMinusOne(name); index >= 0) {
        Engine::Current().LoadScene(index, mode);
    }
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Engine::Current().LoadScene(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOrMinusOne(name);
    return index >= 0 ? Engine::Current().LoadSceneAsync(index, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(SceneHandle scene) {
    return Engine::Current().UnloadSceneAsync(scene);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

SceneHandle SceneManager::GetSceneByName(std::string_view name) {
    for (const Scene* scene : Engine::Current().loadedScenes()) {
        if (scene->name() == name) {
            // Hands out the handle rather than the pointer, so the result turns invalid when the
            // scene is unloaded.
            return SceneHandle(scene->handle());
        }
    }
    return {};
}

int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().sceneRegistry().count();
}

}  // namespace platform
