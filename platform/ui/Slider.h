#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A horizontal slider from minValue (left) to maxValue (right). The value always lies between the two
// (whole numbers only when asked); every change raises onValueChanged. A press or a drag on the slider
// sets the value from where the pointer is, while the slider is interactable.
class Slider : public Selectable {
public:
    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return minValue_; }
    void minValue(float v);
    float maxValue() const { return maxValue_; }
    void maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool v);
    // The value's place between the ends, 0..1 (0 when both ends are equal).
    float normalizedValue() const;
    void normalizedValue(float fraction);

    UiEvent<float> onValueChanged;

protected:
    PointerEventMask handledEvents() const override {
        return Selectable::handledEvents() | MaskOf(PointerEventKind::Drag);
    }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& data);

    float value_ = 0.f;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
};

}  // namespace platform
