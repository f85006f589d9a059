/*
 * Tracks the pressed and pointer-inside flags from pointer events, and works out on demand whether
 * the control may act.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // Nothing is cached, so a group switched on or off anywhere above counts at the next call.
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    // Only the press is gated. The release clears the flag unconditionally, so a control that
    // stops being interactable mid-press does not stay pressed.
    if (IsInteractable()) {
        isPointerDown_ = true;
    }
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    isPointerDown_ = false;
}

void Selectable::OnPointerEnter(const PointerEventData& /*data*/) {
    isPointerInside_ = true;
}

void Selectable::OnPointerExit(const PointerEventData& /*data*/) {
    isPointerInside_ = false;
}

void Selectable::OnDisable() {
    isPointerDown_ = false;
    isPointerInside_ = false;
}

}  // namespace platform
