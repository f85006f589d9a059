/*
 * Dispatches each delivered event to the hook of its kind, and lets a test press the receiver
 * through the same input path as a touch.
 */
#include "platform/ui/PointerReceiver.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerInput.h"

namespace platform {

void PointerReceiver::Receive(const PointerEventData& data) {
    switch (data.kind) {
        case PointerEventKind::Down:
            OnPointerDown(data);
            break;
        case PointerEventKind::Up:
            OnPointerUp(data);
            break;
        case PointerEventKind::Click:
            OnPointerClick(data);
            break;
        case PointerEventKind::Enter:
            OnPointerEnter(data);
            break;
        case PointerEventKind::Exit:
            OnPointerExit(data);
            break;
        case PointerEventKind::BeginDrag:
            OnBeginDrag(data);
            break;
        case PointerEventKind::Drag:
            OnDrag(data);
            break;
        case PointerEventKind::EndDrag:
            OnEndDrag(data);
            break;
    }
}

bool PointerReceiver::Press() {
    if (!isActiveAndEnabled()) {
        return false;
    }
    PointerInput& input = PointerInput::Current();
    const Vector2 center = input.RectOf(gameObject()).center();
    // A receiver without clicks is probed by its Down kind instead; the tap still reaches it, but
    // the result is true only if ClickTookEffect() was called.
    const PointerEventKind kind =
        Handles(PointerEventKind::Click) ? PointerEventKind::Click : PointerEventKind::Down;
    // Checked before tapping, so that a covered receiver does not pass the tap on to whatever lies
    // in front.
    if (input.ReceiverAt(center, kind) != this) {
        return false;
    }
    // A changed count, not the tap itself, is the proof that the click did something.
    const std::uint64_t before = effectiveClicks_;
    input.Tap(center);
    return effectiveClicks_ != before;
}

}  // namespace platform
