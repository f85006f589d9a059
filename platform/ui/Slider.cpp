/*
 * Funnels every change of the value, whether from code, a moved bound or the pointer, through Set,
 * which limits it and notifies only on a real change. Pointer input becomes a fraction of the
 * rectangle's width first, then a value between the ends.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PointerInput.h"

namespace platform {

void Slider::Set(float v, bool notify) {
    // The ends may be given in reverse, while std::clamp needs low <= high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    // NaN would pass through the clamp and never compare equal to the stored value.
    float next = std::isnan(v) ? low : std::clamp(v, low, high);
    if (wholeNumbers_) {
        next = std::round(next);
    }
    if (next == value_) {
        return;
    }
    // Stored before the event, so a listener that reads the value sees the new one.
    value_ = next;
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::minValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    // Reversed ends work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return span == 0.f ? 0.f : (value_ - minValue_) / span;
}

void Slider::normalizedValue(float fraction) {
    value(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.f, 1.f));
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    const ScreenRect rect = PointerInput::Current().RectOf(gameObject());
    const float width = rect.size().x;
    if (width > 0.f) {
        normalizedValue((data.position.x - rect.min.x) / width);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    FollowPointer(data);
}

}  // namespace platform
