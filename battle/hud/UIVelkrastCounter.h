#pragma once

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"

namespace UI::UISystem {

// The head-hit counter of stage battles: the stage's count, punched once for one more hit, flashed
// yellow and punched harder for several at once; a lower count shows without animation.
class UIVelkrastCounter : public platform::Behaviour {
public:
    void PlaySingleVelkrastAnimation();
    void PlayMultiVelkrastAnimation(int32_t count);
    void KillAnimation();

    platform::Ref<platform::GameObject> objCounter;
    platform::Ref<platform::Text> textCount;
    float punchScale = 0.3f;
    float animDuration = 0.2f;
    float multiPunchScale = 0.5f;
    float multiAnimDuration = 0.3f;
    int32_t shakeVibrato = 10;
    platform::Color multiVelkrastColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    platform::Subscription _subscription;
    platform::Sequence _animSequence;
    int32_t _prevCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCount(int32_t value);

    // The label's own colour, taken when enabled.
    platform::Color originColor_ = platform::Color::white();
};

}  // namespace UI::UISystem
