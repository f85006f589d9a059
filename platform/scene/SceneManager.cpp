#include "platform/scene/SceneManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

namespace {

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

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().sceneRegistry().count();
}

}  // namespace platform
