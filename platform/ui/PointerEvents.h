#pragma once

#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Pointer events of one object as lists that code listens to. It takes every kind, so it also keeps
// drags and clicks from reaching receivers above it.
class PointerEvents : public PointerReceiver {
public:
    UiEvent<const PointerEventData&> onPointerDown;
    UiEvent<const PointerEventData&> onPointerUp;
    UiEvent<const PointerEventData&> onPointerClick;
    UiEvent<const PointerEventData&> onPointerEnter;
    UiEvent<const PointerEventData&> onPointerExit;
    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onDrag;
    UiEvent<const PointerEventData&> onEndDrag;

protected:
    PointerEventMask handledEvents() const override { return kAllPointerEvents; }
    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override {
        ClickTookEffect();
        onPointerClick.Invoke(data);
    }
    void OnPointerEnter(const PointerEventData& data) override { onPointerEnter.Invoke(data); }
    void OnPointerExit(const PointerEventData& data) override { onPointerExit.Invoke(data); }
    void OnBeginDrag(const PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { onEndDrag.Invoke(data); }
};

}  // namespace platform
