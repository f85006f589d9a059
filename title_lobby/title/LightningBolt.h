#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}

// A lightning bolt picture: each time the title's flash shows it, it strikes somewhere else along the
// sky, mirrored half the time, and fades out quickly.
class LightningBolt : public platform::Behaviour {
public:
    static constexpr float kSpreadX = 5.f;
    static constexpr float kFadeMin = 0.2f;
    static constexpr float kFadeMax = 0.5f;

    platform::Ref<platform::SpriteRenderer> mySprite;

protected:
    void Awake() override;
    void OnEnable() override;
};
