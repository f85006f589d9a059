/*
 * Raises onClick for a click, after ClickTookEffect, while IsInteractable holds.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    ClickTookEffect();
    onClick.Invoke();
}

}  // namespace platform
