/*
 * Scales a help popup in and takes it down again. Awake sets the body's scale and the dim's alpha
 * to zero, which gives Start's tweens their starting point, and ClickClose stops those tweens
 * before it destroys the object.
 */
#include "title_lobby/lobby/menu/PanelHelp.h"

#include "game_state/sound/SoundManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/MgrPopupObject.h"

void PanelHelp::Awake() {
    if (platform::GameObject* body = popup.get()) {
        body->transform().localScale({0.f, 0.f, 0.f});
    }
    if (platform::Image* dim = backDim.get()) {
        dim->alpha(0.f);
    }
}

void PanelHelp::Start() {
    if (platform::GameObject* body = popup.get()) {
        platform::TransformTween::Scale(body->transform(), 1.f, kInSeconds).SetEase(platform::Ease::OutCubic);
    }
    if (platform::Image* dim = backDim.get()) {
        platform::WidgetTween::Fade(*dim, kDimAlpha, kInSeconds).SetEase(platform::Ease::OutCubic);
    }
    // The popup registers itself, so whoever creates it need not do so.
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopupClone = gameObject();
    }
}

void PanelHelp::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    if (platform::Image* dim = backDim.get()) {
        // A quick press can come while the opening fade still runs; both tweens would then write
        // the same alpha.
        platform::Tween::Kill(*dim);
        platform::WidgetTween::Fade(*dim, 0.f, 0.15f).SetEase(platform::Ease::OutFlash);
    }
    if (platform::GameObject* body = popup.get()) {
        // Likewise, a running scale tween would enlarge the body again after it is set to zero.
        platform::Tween::Kill(body->transform());
        body->transform().localScale({0.f, 0.f, 0.f});
    }
    platform::Object::Destroy(gameObject());
}
