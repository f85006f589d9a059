/*
 * Shows a switch state by swapping two pictures and moving the knob to x 24.8 or -24.8; both
 * public calls go through Set.
 */
#include "title_lobby/settings/PanelSettingSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

void PanelSettingSwitch::StwitchOn(float time) {
    Set(spriteStwitchOn, spriteBgOn, kKnobX, time);
}

void PanelSettingSwitch::StwitchOff(float time) {
    Set(spriteStwitchOff, spriteBgOff, -kKnobX, time);
}

void PanelSettingSwitch::Set(const std::string& knob, const std::string& ground, float x, float time) {
    if (platform::Image* back = background.get()) {
        back->sprite(ground);
    }
    platform::Image* image = buttonStwitch.get();
    if (image == nullptr) {
        return;
    }
    image->sprite(knob);
    platform::Transform& transform = image->gameObject().transform();
    // A slide still running from an earlier change would pull the knob back to the other end.
    platform::Tween::Kill(transform);
    // Zero or a negative time places the knob directly, without a tween.
    if (time <= 0.f) {
        platform::Vector3 position = transform.localPosition();
        position.x = x;
        transform.localPosition(position);
        return;
    }
    platform::TransformTween::LocalMoveX(transform, x, time).SetEase(platform::Ease::InOutQuad);
}
