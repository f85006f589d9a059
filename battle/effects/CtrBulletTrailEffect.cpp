/*
 * Places the object at the start, moves it at constant speed and returns it to the pool from the
 * move's completion callback.
 */
#include "battle/effects/CtrBulletTrailEffect.h"

#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"

void CtrBulletTrailEffect::StartEffect(platform::Vector3 start, platform::Vector3 end) {
    myTransform->position(start);
    // The callback holds a Ref, so it can tell if the object has gone meanwhile.
    platform::Ref<platform::GameObject> self(gameObject());
    platform::TransformTween::Move(*myTransform, end, fDuration)
        .SetEase(platform::Ease::Linear)
        .OnComplete([self] {
            if (platform::GameObject* object = self.get()) {
                PoolingSystem::DestroyAPS(*object);
            }
        });
}
