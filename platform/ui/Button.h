#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A push button: a click raises onClick while the button is interactable.
class Button : public Selectable {
public:
    UiEvent<> onClick;

protected:
    PointerEventMask handledEvents() const override {
        return Selectable::handledEvents() | MaskOf(PointerEventKind::Click);
    }
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
