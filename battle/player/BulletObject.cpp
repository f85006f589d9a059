/*
 * Fire arms the bullet and notes the time, Update moves it, and Stop disarms it before handing it
 * back to the pool.
 */
#include "battle/player/BulletObject.h"

#include "battle/pool/PoolingSystem.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/time/Time.h"

void BulletObject::Awake() {
    myTransform = &transform();
    myObj = gameObject();
}

void BulletObject::Fire() {
    startTime = platform::Time::time();
    bFire = true;
}

void BulletObject::Update() {
    if (!bFire) {
        return;
    }
    // At the default speed a frame of 0.02 seconds covers about 200 units.
    const float step = (bRight ? 1.f : -1.f) * speed * platform::Time::deltaTime();
    myTransform->Translate({step, 0.f, 0.f});
    if (platform::Time::time() - startTime > endTime) {
        Stop();
    }
}

void BulletObject::OnTriggerEnter2D(platform::Collider2D& other) {
    // If the layer name is unknown, no contact stops the bullet and its life time ends it.
    const std::optional<int> hitZone = platform::LayerMask::NameToLayer(kHitZoneLayer);
    if (bFire && hitZone && other.layer() == *hitZone) {
        Stop();
    }
}

void BulletObject::Stop() {
    bFire = false;
    PoolingSystem::DestroyAPS(gameObject());
}
