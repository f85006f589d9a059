/*
 * Keeps a text and a focus flag, and raises events as they change; typing goes through the text
 * setter, so both share its equality check.
 */
#include "platform/ui/InputField.h"

#include <utility>

namespace platform {

void InputField::text(std::string value) {
    if (value == text_) {
        return;
    }
    text_ = std::move(value);
    onValueChanged.Invoke(text_);
}

bool InputField::Type(std::string_view characters) {
    if (!focused_) {
        return false;
    }
    // Typing an empty string still returns true, but raises no onValueChanged.
    text(text_ + std::string(characters));
    return true;
}

bool InputField::EndEdit() {
    if (!focused_) {
        return false;
    }
    // Cleared before the event, so a handler that calls EndEdit again gets false instead of a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
    return true;
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    ClickTookEffect();
    focused_ = true;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

}  // namespace platform
