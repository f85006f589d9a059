#pragma once

#include "platform/scene/Behaviour.h"

// One fog sprite drifting across the lobby map. Past its far edge it comes back in at the near edge, at a
// random height within its band and with a new random speed.
class FogMove : public platform::Behaviour {
public:
    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kMaxSpeed = 1.f;

    float speed = 0.f;
    float leftX = -10.f;
    float rightX = 10.f;
    bool isLeft = false;
    // The vertical band of a new entry (despite the names).
    float topX = 4.74f;
    float botX = -4.74f;
    float posZ = 0.f;

    static float RandomSpeed();

protected:
    void Awake() override;
    void Update() override;
};
