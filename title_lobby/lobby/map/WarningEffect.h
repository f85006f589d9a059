#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// A pulsing red warning ring: two rings that grow to twice their size while fading out, over and over, the
// second half a second behind the first.
class WarningEffect : public platform::Behaviour {
public:
    static constexpr float kPulseSeconds = 1.f;
    static constexpr float kSecondDelay = 0.5f;

    platform::Ref<platform::Image> redCircle_01;
    platform::Ref<platform::Image> redCircle_02;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
