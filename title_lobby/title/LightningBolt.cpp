/*
 * Each enable restarts the strike: Awake looks the renderer up once, then OnEnable moves, mirrors
 * and relights the bolt before starting a new fade.
 */
#include "title_lobby/title/LightningBolt.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

void LightningBolt::Awake() {
    mySprite = gameObject().GetComponent<platform::SpriteRenderer>();
}

void LightningBolt::OnEnable() {
    platform::SpriteRenderer* sprite = mySprite.get();
    if (sprite == nullptr) {
        return;
    }
    // A fade still running from the last strike would go on lowering the alpha that is set back to
    // 1 below.
    platform::Tween::Kill(*sprite);
    platform::RandomSource& random = platform::Engine::Current().random();
    platform::Transform& place = transform();
    const platform::Vector3 at = place.localPosition();
    place.localPosition({random.RangeFloat(-kSpreadX, kSpreadX), at.y, at.z});
    const platform::Vector3 scale = place.localScale();
    // The x scale becomes exactly -1 or 1 whatever it was before; y and z carry over.
    place.localScale({random.RangeInt(0, 10) >= 5 ? -1.f : 1.f, scale.y, scale.z});
    sprite->alpha(1.f);
    platform::WidgetTween::Fade(*sprite, 0.f, random.RangeFloat(kFadeMin, kFadeMax))
        .SetEase(platform::Ease::Linear);
}
