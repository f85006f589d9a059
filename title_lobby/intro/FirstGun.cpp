/*
 * Switches one weapon card between its centred and its dimmed look with tweens, and passes a click
 * on its select button on to the screen. FirstGunControl calls CenterOff on the card that leaves
 * the middle and CenterOn on the one that arrives; SelectGun goes back to that same control, which
 * keeps the pick. Each widget reference is tested on its own, so a card lacking one still animates
 * the rest.
 */
#include "title_lobby/intro/FirstGun.h"

#include "game_state/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/intro/FirstGunControl.h"

using platform::Ease;
using platform::TransformTween;
using platform::WidgetTween;

void FirstGun::SelectGun(int32_t value) {
    SoundManager::Instance()->PlayEffect("btn_default");
    if (FirstGunControl* control = _FirstGunControl.get()) {
        control->SelectGun(value);
    }
}

void FirstGun::CenterOn() {
    // The button opens sideways last: it waits 0.25 s and grows for 0.15 s, so it is full at 0.4
    // s, just as the strip's own 0.4 s move ends.
    if (platform::Button* button = mySelectButton.get()) {
        TransformTween::ScaleX(button->transform(), 1.f, kButtonSeconds)
            .SetEase(Ease::OutCubic)
            .SetDelay(kButtonDelay);
    }
    if (platform::Image* image = defaultImage.get()) {
        // Ends a shrink still running from CenterOff, so that two tweens do not pull at the same
        // scale.
        platform::Tween::Kill(image->transform());
        TransformTween::Scale(image->transform(), 1.f, kOnSeconds).SetEase(Ease::InCubic);
    }
    if (platform::Image* light = backLight.get()) {
        TransformTween::ScaleX(light->transform(), 1.f, kLightOnSeconds).SetEase(Ease::InCubic);
        WidgetTween::Fade(*light, 1.f, kLightOnSeconds).SetEase(Ease::OutCubic);
    }
    if (platform::Text* text = gunText.get()) {
        platform::Tween::Kill(*text);
        WidgetTween::Fade(*text, 1.f, kOnSeconds).SetEase(Ease::InCubic);
    }
    if (platform::Image* image = actvieImage.get()) {
        WidgetTween::Fade(*image, 1.f, kOnSeconds).SetEase(Ease::InCubic);
    }
}

void FirstGun::CenterOff() {
    if (platform::Button* button = mySelectButton.get()) {
        // Shut at once and not by a tween, so a card leaving the middle has no button width left
        // to click.
        platform::Vector3 scale = button->transform().localScale();
        scale.x = 0.f;
        button->transform().localScale(scale);
    }
    if (platform::Image* image = defaultImage.get()) {
        platform::Tween::Kill(image->transform());
        TransformTween::Scale(image->transform(), kOffScale, kOffSeconds).SetEase(Ease::OutCubic);
    }
    if (platform::Image* light = backLight.get()) {
        TransformTween::ScaleX(light->transform(), 0.f, kLightOffSeconds).SetEase(Ease::OutCubic);
        WidgetTween::Fade(*light, 0.f, kLightOffSeconds).SetEase(Ease::OutCubic);
    }
    if (platform::Text* text = gunText.get()) {
        platform::Tween::Kill(*text);
        // Down to 0.1 and not 0, the alpha the card is built with, so the name stays faintly
        // visible.
        WidgetTween::Fade(*text, kOffTextAlpha, kOffSeconds).SetEase(Ease::OutCubic);
    }
    if (platform::Image* image = actvieImage.get()) {
        WidgetTween::Fade(*image, 0.f, kOffSeconds).SetEase(Ease::OutCubic);
    }
}
