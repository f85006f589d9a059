#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The title's endless road: six parallax layers of two tiles each scroll left at their layer's speed, a
// tile that has left the screen jumps to the far side of its partner, and roadside objects and passing
// cars come in from the right at random moments.
class IntroMapControl : public platform::Behaviour {
public:
    static constexpr int kLayers = 6;
    static constexpr float kTileWidth = 25.96f;
    static constexpr float kSpawnX = 8.85f;
    static constexpr float kObjectWaitMin = 0.1f;
    static constexpr float kObjectWaitMax = 0.8f;
    static constexpr float kCarWaitMin = 2.f;
    static constexpr float kCarWaitMax = 5.f;
    // Side 0 is the near kerb, side 1 the far one.
    static constexpr float kNearKerbYMin = -3.37f;
    static constexpr float kNearKerbYMax = -2.9f;
    static constexpr float kFarKerbYMin = -1.9f;
    static constexpr float kFarKerbYMax = -1.46f;
    static constexpr float kFrontZ = -0.14f;
    static constexpr float kBackZ = 0.2f;

    // One speed per layer, layer 1 first.
    std::array<float, kLayers> mapSpeed{};
    platform::Ref<platform::GameObject> Map_01_A, Map_01_B, Map_02_A, Map_02_B, Map_03_A, Map_03_B;
    platform::Ref<platform::GameObject> Map_04_A, Map_04_B, Map_05_A, Map_05_B, Map_06_A, Map_06_B;
    // Template paths.
    std::vector<std::string> objects;
    std::vector<std::string> objectCar;
    bool _isRunning = false;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    // The two tiles of layer k (0-based).
    std::pair<platform::GameObject*, platform::GameObject*> Layer(int k) const;
    static void Wrap(platform::GameObject& tile, const platform::GameObject& partner);
    platform::Routine SpawnObjects();
    platform::Routine SpawnCars();
    static void Spawn(const std::string& path, float y, float z);
};
