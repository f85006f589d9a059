/*
 * Moves the content by each drag step, between a BeginDrag that opens the drag and an EndDrag or
 * disabling that closes it.
 */
#include "platform/ui/ScrollView.h"

namespace platform {

Vector2 ScrollView::contentPosition() const {
    const GameObject* content = content_.get();
    return content != nullptr ? content->transform().anchoredPosition() : Vector2{};
}

void ScrollView::contentPosition(Vector2 value) {
    GameObject* content = content_.get();
    // An equal position returns early, so listeners hear only real changes.
    if (content == nullptr || content->transform().anchoredPosition() == value) {
        return;
    }
    content->transform().anchoredPosition(value);
    onValueChanged.Invoke(value);
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
    dragging_ = true;
    onBeginDrag.Invoke(data);
}

void ScrollView::OnDrag(const PointerEventData& data) {
    // Disabling clears the flag, so the rest of an interrupted drag is ignored even after enabling
    // again.
    if (!dragging_) {
        return;
    }
    // With only vertical enabled, a delta of (5, -3) moves the content by (0, -3).
    const Vector2 step{horizontal_ ? data.delta.x : 0.f, vertical_ ? data.delta.y : 0.f};
    contentPosition(contentPosition() + step);
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    onEndDrag.Invoke(data);
}

}  // namespace platform
