#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A one-line text entry. A tap focuses it while it is interactable; typing then changes the text, and
// ending the edit raises onEndEdit with the final text. Every change of the text, by typing or by code,
// raises onValueChanged. Losing its object or being disabled drops the focus without an end-edit.
class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    void text(std::string value);
    void SetTextWithoutNotify(std::string value) { text_ = std::move(value); }

    bool isFocused() const { return focused_; }
    // The player types these characters at the end of the text; false (nothing typed) without focus.
    bool Type(std::string_view characters);
    // The player finishes editing; false when the field had no focus.
    bool EndEdit();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

protected:
    PointerEventMask handledEvents() const override {
        return Selectable::handledEvents() | MaskOf(PointerEventKind::Click);
    }
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
