#pragma once

#include "platform/scene/Behaviour.h"

// A cloud drifting left over the map; past the left edge it comes back on the right, at a drawn depth.
class MapCloud : public platform::Behaviour {
public:
    static constexpr float kLeftEdge = -9.f;
    static constexpr float kRestartX = 86.f;
    static constexpr float kRestartY = -3.6f;

    // World units per second, drawn when the cloud is created and each time it shows.
    float speed = 0.f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void DrawSpeed();
};
