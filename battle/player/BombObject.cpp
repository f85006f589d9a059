/*
 * Carries a thrown bomb along an arc and ends the flight by time or by contact. StartBomb stores
 * the start time and both end points and sets bFire, Update turns the elapsed time into a
 * position, and Explode clears bFire before the effect and the return to the pool. Contacts and
 * frames do nothing while bFire is false.
 */
#include "battle/player/BombObject.h"

#include "battle/effects/CtrEffect.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/sound/SoundManager.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kFirstZoneLayer = 8;
constexpr int kLastZoneLayer = 11;

}  // namespace

void BombObject::Awake() {
    myTransform = &transform();
    myObj = gameObject();
}

void BombObject::StartBomb(platform::Vector3 _pos, bool right) {
    startTime = platform::Time::time();
    posStart = _pos;
    // Thrown right from (0, 0) the bomb ends at (5, -0.65), thrown left at (-5, -0.65).
    posEnd = _pos + platform::Vector3{right ? kThrowX : -kThrowX, kDropY, 0.f};
    bFire = true;
    if (platform::GameObject* image = transformImage.get()) {
        // Two turns of 0.3 seconds outlast the default flight of 0.5, so a reused copy may still
        // carry its old spin.
        platform::Tween::Kill(image->transform());
        platform::TransformTween::LocalRotate(image->transform(), -360.f, kSpinSeconds)
            .SetRelative()
            .SetEase(platform::Ease::Linear)
            .SetLoops(kSpins);
    }
}

// The flight runs on game time each frame; contacts come from the physics step before it.
void BombObject::Update() {
    if (!bFire) {
        return;
    }
    const float elapsed = static_cast<float>(platform::Time::time() - startTime);
    // The centre lies below the midpoint, so the path bulges upwards. On the midpoint itself the
    // two arms would be opposite and the turn between them undefined.
    const platform::Vector3 centre = (posStart + posEnd) * 0.5f - platform::Vector3{0.f, kArcDepth, 0.f};
    myTransform->position(centre +
                          platform::Vector3::Slerp(posStart - centre, posEnd - centre, elapsed / endTime));
    if (elapsed > endTime) {
        Explode();
    }
}

void BombObject::OnTriggerEnter2D(platform::Collider2D& other) {
    const int layer = other.layer();
    if (bFire && layer >= kFirstZoneLayer && layer <= kLastZoneLayer) {
        Explode();
    }
}

void BombObject::Explode() {
    bFire = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(kSound);
    }
    if (PoolingSystem* pool = PoolingSystem::Instance()) {
        if (platform::GameObject* blast = pool->InstantiateAPS(kExplosion, myTransform->position())) {
            if (CtrEffect* effect = blast->GetComponent<CtrEffect>()) {
                effect->StartEffect(true);
            }
        }
    }
    PoolingSystem::DestroyAPS(gameObject());
}
