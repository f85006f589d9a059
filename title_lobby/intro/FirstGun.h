#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class FirstGunControl;

// One weapon card of the first-weapon screen: centred it lights up and offers its select button, off
// centre it dims and shrinks.
class FirstGun : public platform::Behaviour {
public:
    static constexpr float kButtonDelay = 0.25f;
    static constexpr float kButtonSeconds = 0.15f;
    static constexpr float kOnSeconds = 0.3f;
    static constexpr float kOffSeconds = 0.4f;
    static constexpr float kLightOnSeconds = 0.4f;
    static constexpr float kLightOffSeconds = 0.1f;
    static constexpr float kOffScale = 0.7f;
    static constexpr float kOffTextAlpha = 0.1f;

    platform::Ref<platform::Image> defaultImage;
    platform::Ref<platform::Image> actvieImage;
    platform::Ref<platform::Text> gunText;
    platform::Ref<platform::CanvasGroup> myCanvasGroup;
    platform::Ref<platform::Image> backLight;
    platform::Ref<FirstGunControl> _FirstGunControl;
    platform::Ref<platform::Button> mySelectButton;
    int32_t myValue = 0;

    // The select button's click.
    void SelectGun(int32_t value);
    void CenterOn();
    void CenterOff();
};
