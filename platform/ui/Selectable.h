#pragma once

#include "platform/ui/PointerReceiver.h"

namespace platform {

// The base of the controls a player operates (buttons, switches, sliders, input fields): an interactable
// flag, and the pressed and pointer-inside state that drives the control's look. Events still reach a
// control that is not interactable; each control decides what it ignores then.
class Selectable : public PointerReceiver {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    // The own flag, and no enabled canvas group at or above the object that is not interactable.
    bool IsInteractable() const;

    bool isPointerDown() const { return isPointerDown_; }
    bool isPointerInside() const { return isPointerInside_; }

protected:
    PointerEventMask handledEvents() const override {
        return MaskOf(
            {PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Enter, PointerEventKind::Exit});
    }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool isPointerDown_ = false;
    bool isPointerInside_ = false;
};

}  // namespace platform
