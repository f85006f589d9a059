#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// A component that takes pointer events: controls, scroll views and the per-object event lists derive
// from it and override the hooks of the kinds they name in handledEvents(). Its own rectangle takes
// touches (it needs no picture for that). The pointer input delivers each event to the nearest enabled
// receiver of that kind at or above the frontmost element under the pointer.
class PointerReceiver : public Behaviour {
public:
    bool Handles(PointerEventKind kind) const { return (handledEvents() & MaskOf(kind)) != 0; }
    // Called by the pointer input.
    void Receive(const PointerEventData& data);

    // For tests: a tap at the centre of this receiver's rectangle, as a finger would give it. Nothing
    // happens when this object is not active and enabled, or when something in front of it would take
    // the tap. True when the tap's click did something here (a control that is not interactable still
    // gets the press and the release, but its click does nothing).
    bool Press();

protected:
    virtual PointerEventMask handledEvents() const = 0;
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*data*/) {}
    virtual void OnPointerExit(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}

    // A click hook calls this when the click took effect; Press() reports it.
    void ClickTookEffect() { ++effectiveClicks_; }

private:
    std::uint64_t effectiveClicks_ = 0;
};

}  // namespace platform
