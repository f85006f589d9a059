#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interfaces/SceneInstance.h"
#include "framework_services/remote_assets/examples/ExampleCommand.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib::Examples {

// Loading, unloading and switching scenes through the remote-asset manager: the main scene alone, the
// additive scene beside it (kept in _additiveScenes), and two transitions, one with pauses where a fade
// would play and one behind the framework's loading overlay. Every command ends quietly on any error,
// cancellations included.
class RemoteAssetSceneExample final : public platform::Behaviour {
public:
    // The pause of a held-back load before its scene is listed, and the pauses of the transitions, in game
    // time.
    static constexpr std::int64_t kManualActivationWaitMilliseconds = 3000;
    static constexpr std::int64_t kTransitionPauseMilliseconds = 500;
    static constexpr std::array<ExampleCommand, 7> kCommands{{
        {"LoadMainSceneExample", "메인 씬 로드"},
        {"LoadAdditiveSceneExample", "Additive 씬 로드"},
        {"LoadSceneWithManualActivationExample", "씬 프리로드 후 수동 활성화"},
        {"UnloadLastAdditiveSceneExample", "마지막 Additive 씬 언로드"},
        {"UnloadAllAdditiveScenesExample", "모든 Additive 씬 언로드"},
        {"TransitionSceneWithFadeExample", "페이드 씬 전환"},
        {"TransitionSceneWithLoadingExample", "로딩 화면 씬 전환"},
    }};

    std::string _mainSceneKey = "Scenes/MainScene";
    std::string _additiveSceneKey = "Scenes/UIScene";
    SceneInstance _currentMainScene;
    std::vector<SceneInstance> _additiveScenes;

    platform::Task<void> LoadMainSceneExample();
    // Lists the scene when one came.
    platform::Task<void> LoadAdditiveSceneExample();
    // Loads the additive scene with its activation held back and lists it after a pause; it does not
    // activate it.
    platform::Task<void> LoadSceneWithManualActivationExample();
    // Unloads the last listed scene, which stays listed when its unload fails.
    platform::Task<void> UnloadLastAdditiveSceneExample();
    // Unloads each listed scene in turn (a failure does not stop the next), then empties the list.
    platform::Task<void> UnloadAllAdditiveScenesExample();
    platform::Task<void> TransitionSceneWithFadeExample();
    // The overlay closes however the load ends.
    platform::Task<void> TransitionSceneWithLoadingExample();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Task<void> LoadAdditiveAsync(bool activateOnLoad);
    // Loads the main scene alone into _currentMainScene; fails when the example went meanwhile.
    platform::Task<void> LoadMainAsync();
    platform::Task<void> PauseAsync(std::int64_t milliseconds);
    // The commands' token: the example's source once it started, its destruction before.
    platform::CancellationToken token() const { return _cts ? _cts->Token() : destroyCancellationToken(); }

    std::optional<platform::CancellationSource> _cts;
};

}  // namespace OrvaneLib::Examples
