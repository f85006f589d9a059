/*
 * Flips the state on an accepted click, storing it before the event so that listeners read the new
 * state.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::isOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    ClickTookEffect();
    isOn(!isOn_);
}

}  // namespace platform
