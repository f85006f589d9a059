#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// An on/off switch: a click flips it while it is interactable; every change of the state raises
// onValueChanged with the new state.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    UiEvent<bool> onValueChanged;

protected:
    PointerEventMask handledEvents() const override {
        return Selectable::handledEvents() | MaskOf(PointerEventKind::Click);
    }
    void OnPointerClick(const PointerEventData& data) override;

private:
    bool isOn_ = false;
};

}  // namespace platform
