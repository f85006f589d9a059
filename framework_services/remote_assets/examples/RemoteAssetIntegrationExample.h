#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interfaces/SceneInstance.h"
#include "framework_services/remote_assets/examples/ExampleCommand.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib::Examples {

// A whole start of a game over the remote-asset manager: fetch what the label still needs, preload the
// essential templates, load the game scene alone and the UI scene beside it, then make the player at the
// origin, three enemies at random places and the HUD. The clean-up unloads the UI scene and lets go of
// every asset, leaving the game scene loaded.
class RemoteAssetIntegrationExample final : public platform::Behaviour {
public:
    static constexpr std::string_view kPlayerKey = "Prefabs/Player";
    static constexpr std::string_view kEnemyKey = "Prefabs/Enemy/EnemyBasic";
    static constexpr std::string_view kHudKey = "Prefabs/UI/HUD";
    static constexpr int kEnemyCount = 3;
    // The enemies stand at x and z drawn from -kSpawnRange to kSpawnRange, both ends included.
    static constexpr float kSpawnRange = 10.f;
    static constexpr std::array<ExampleCommand, 2> kCommands{{
        {"TestStartGameFlow", "게임 시작 플로우 실행"},
        {"TestCleanup", "게임 정리 실행"},
    }};

    std::string _downloadLabel = "default";
    std::vector<std::string> essentialKeys{std::string(kPlayerKey), std::string(kEnemyKey),
                                           std::string(kHudKey)};
    std::string _gameSceneKey = "Scenes/GameScene";
    std::string _uiSceneKey = "Scenes/UIScene";
    SceneInstance _gameScene;
    SceneInstance _uiScene;

    // A cancellation (of the flow, or the example's destruction) ends it quietly; any other error fails
    // it. Each run that downloads adds one more progress handler that does nothing, kept until the
    // example goes.
    platform::Task<void> StartGameFlowAsync();
    // Cancels a running flow, unloads the UI scene when it is loaded, releases every asset and has the
    // unused ones unloaded. Its errors fail it.
    platform::Task<void> CleanupAsync();
    void TestStartGameFlow();
    void TestCleanup();

    std::size_t progressHandlerCount() const { return progressHandlers_.size(); }

protected:
    void OnDestroy() override;

private:
    platform::Task<void> RunFlowAsync(platform::CancellationToken token);

    std::optional<platform::CancellationSource> _cts;
    std::vector<platform::Subscription> progressHandlers_;
};

}  // namespace OrvaneLib::Examples
