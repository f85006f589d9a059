/*
 * Keeps the Done button in step with the field's text and animates the popup's opening. Awake
 * connects the listeners and calls Closed, which leaves the dim clear and the box at scale 0;
 * OnEnable animates both to 1 from there.
 */
#include "title_lobby/settings/Panel_InputCoupon.h"

#include "game_state/sound/SoundManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/MgrPopupObject.h"

void Panel_InputCoupon::Awake() {
    if (platform::Button* done = buttonDone.get()) {
        done->onClick.AddListener([self = platform::Ref<Panel_InputCoupon>(*this)] {
            if (Panel_InputCoupon* live = self.get()) {
                live->ClickDone();
            }
        });
        // An empty field has raised no change yet, so the button must start out disabled here.
        done->interactable(false);
    }
    if (platform::InputField* field = inputField.get()) {
        field->onValueChanged.AddListener(
            [self = platform::Ref<Panel_InputCoupon>(*this)](const std::string&) {
                if (Panel_InputCoupon* live = self.get()) {
                    live->OnValueChanged();
                }
            });
    }
    Closed();
}

void Panel_InputCoupon::OnEnable() {
    if (platform::Image* dim = imageDim.get()) {
        platform::WidgetTween::Fade(*dim, 1.f, kOpenSeconds).SetEase(platform::Ease::OutFlash);
    }
    if (platform::GameObject* box = popup.get()) {
        platform::TransformTween::Scale(box->transform(), 1.f, kOpenSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    // Text left over from an earlier opening is dropped.
    if (platform::InputField* field = inputField.get()) {
        field->text({});
    }
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void Panel_InputCoupon::OnValueChanged() {
    const platform::InputField* field = inputField.get();
    if (platform::Button* done = buttonDone.get()) {
        // A missing field counts as an empty one.
        done->interactable(field != nullptr && !field->text().empty());
    }
}

void Panel_InputCoupon::ClickDone() {
    SoundManager::Instance()->PlayEffect("common_btn_action");
    // Tests the same condition as the button, so a call with an empty field only plays the sound.
    if (platform::InputField* field = inputField.get(); field != nullptr && !field->text().empty()) {
        field->text({});
    }
}

void Panel_InputCoupon::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    // Reset before hiding, so the next OnEnable fades and scales from zero again.
    Closed();
    gameObject().SetActive(false);
}

void Panel_InputCoupon::Closed() {
    if (platform::Image* dim = imageDim.get()) {
        // The opening tweens may still run when the player closes within 0.15 seconds; they are
        // killed first so they can't overwrite the zeros.
        platform::Tween::Kill(*dim);
        dim->alpha(0.f);
    }
    if (platform::GameObject* box = popup.get()) {
        platform::Tween::Kill(box->transform());
        box->transform().localScale({0.f, 0.f, 0.f});
    }
}
