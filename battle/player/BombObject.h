#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The survivor's thrown bomb, a pooled copy of "objBomb": it flies an arc five units to the facing side for
// half a second, spinning its picture, and explodes where it lands or at once when it touches an enemy zone
// (layers 8 to 11). The explosion is its own pooled effect; the bomb goes back to the pool.
class BombObject : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    static constexpr const char* kExplosion = "CFXM_GroundExplosion_Bomb";
    static constexpr const char* kSound = "play_common_sfx_bomb";
    static constexpr float kThrowX = 5.f;
    static constexpr float kDropY = -0.65f;
    static constexpr float kArcDepth = 4.f;
    static constexpr float kSpinSeconds = 0.3f;
    static constexpr int kSpins = 2;

    void StartBomb(platform::Vector3 _pos, bool bRight);
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    // --- Fields, in their declared order ---
    // Not read by the flight: the facing comes with the throw.
    bool bRight = true;
    bool bFire = false;
    float endTime = 0.5f;
    double startTime = 0.0;
    platform::Transform* myTransform = nullptr;
    platform::Ref<platform::GameObject> myObj;
    // The picture, spun during the flight.
    platform::Ref<platform::GameObject> transformImage;
    platform::Vector3 posStart;
    platform::Vector3 posEnd;

protected:
    void Awake() override;
    void Update() override;

private:
    void Explode();
};
