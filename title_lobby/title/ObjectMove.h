#pragma once

#include <string_view>

#include "platform/physics2d/CollisionReceiver2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// A loose object on the title's road: kPushDelaySeconds after it starts it is pushed left at every step,
// and the car's body knocks it up and spinning when they meet.
class ObjectMove : public platform::Behaviour, public platform::CollisionReceiver2D {
public:
    static constexpr std::string_view kCarBody = "Car_Body";
    static constexpr float kPushDelaySeconds = 3.f;
    static constexpr float kPush = 0.07f;
    static constexpr float kKnockGravityScale = 0.5f;
    static constexpr float kKnockMin = 0.3f;
    static constexpr float kKnockMax = 0.5f;
    static constexpr float kKnockSpin = -0.1f;

    platform::Ref<platform::Rigidbody2D> rg;
    bool _isOn = false;

    void OnCollisionEnter2D(platform::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;
};
