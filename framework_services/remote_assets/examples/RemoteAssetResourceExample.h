#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework_services/remote_assets/examples/ExampleCommand.h"
#include "platform/assets/AssetKind.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib::Examples {

// Loading, copying and releasing assets through the remote-asset manager. It preloads its templates when
// it starts; each command then tries one operation. The copies it makes are kept in _spawnedInstances
// and released when it goes, unless ReleaseAllAssetsExample let go of them all first. The awaitable
// commands end quietly on any error but CleanupExample, which passes its error on.
class RemoteAssetResourceExample final : public platform::Behaviour {
public:
    static constexpr std::string_view kTextureKey = "Textures/TestTexture";
    static constexpr std::string_view kDataAssetKey = "Data/GameConfig";
    // The copies with a position stand at x and z drawn from -kSpawnRange to kSpawnRange, ends included.
    static constexpr float kSpawnRange = 5.f;
    static constexpr std::array<ExampleCommand, 10> kCommands{{
        {"InstantiateAsyncExample", "비동기 인스턴스화 테스트"},
        {"InstantiateAsyncWithPositionExample", "위치 지정 비동기 인스턴스화 테스트"},
        {"InstantiateSyncExample", "동기 인스턴스화 테스트"},
        {"InstantiateSyncWithPositionExample", "위치 지정 동기 인스턴스화 테스트"},
        {"LoadTextureExample", "텍스처 로드 테스트"},
        {"LoadScriptableObjectExample", "데이터 에셋 로드 테스트"},
        {"_ReleaseAllInstances", "모든 인스턴스 해제"},
        {"ReleaseAssetExample", "테스트 에셋 캐시 해제"},
        {"ReleaseAllAssetsExample", "모든 에셋 해제"},
        {"CleanupExample", "미사용 에셋 정리"},
    }};

    std::vector<std::string> preloadKeys{"Prefabs/Player", "Prefabs/Enemy", "Prefabs/Item"};
    std::string _preloadLabel = "preload";
    std::string testKey = "Prefabs/Player";
    // The parent of the copies; none puts them at the active scene's top level.
    platform::Ref<platform::GameObject> _spawnParent;
    std::vector<platform::Ref<platform::GameObject>> _spawnedInstances;

    platform::Task<void> InstantiateAsyncExample();
    platform::Task<void> InstantiateAsyncWithPositionExample();
    // Copies only a test template that is cached already.
    void InstantiateSyncExample();
    void InstantiateSyncWithPositionExample();
    platform::Task<void> LoadTextureExample();
    platform::Task<void> LoadScriptableObjectExample();
    // Releases every copy still there, then forgets them all.
    void _ReleaseAllInstances();
    void ReleaseAssetExample();
    // Releases every asset and remote copy through the manager and forgets the copies without releasing
    // them one by one.
    void ReleaseAllAssetsExample();
    platform::Task<void> CleanupExample();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Task<void> PreloadAsync();
    platform::Task<void> InstantiateAsync(std::optional<platform::Vector3> position);
    void InstantiateSync(std::optional<platform::Vector3> position);
    platform::Task<void> LoadAsync(std::string key, platform::AssetKind kind);
    // The commands' token: the example's source once it started, its destruction before.
    platform::CancellationToken token() const { return _cts ? _cts->Token() : destroyCancellationToken(); }
    // A random place for a copy: x first, then z.
    static platform::Vector3 RandomSpawnPosition();

    std::optional<platform::CancellationSource> _cts;
};

}  // namespace OrvaneLib::Examples
