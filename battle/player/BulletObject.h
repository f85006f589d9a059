#pragma once

#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A straight, very fast pooled projectile with a short life: it flies along x until its life ends or it
// meets a collider on the "HitZone" layer, then goes back to the pool. Ready for a template that fires it.
class BulletObject : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    static constexpr const char* kHitZoneLayer = "HitZone";

    void Fire();
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    // --- Fields, in their declared order ---
    float speed = 9999.f;
    // Flies along +x, else -x.
    bool bRight = true;
    bool bFire = false;
    float endTime = 0.2f;
    double startTime = 0.0;
    platform::Transform* myTransform = nullptr;
    platform::Ref<platform::GameObject> myObj;

protected:
    void Awake() override;
    void Update() override;

private:
    void Stop();
};
