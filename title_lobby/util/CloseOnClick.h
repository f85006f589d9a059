#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerReceiver.h"

// A popup's close area: a click hides `targetPopup`, or else the clicked object's parent, with the close
// sound, and takes it off the back key's list. A target that is missing or already hidden is left alone.
class CloseOnClick : public platform::PointerReceiver {
public:
    platform::Ref<platform::GameObject> targetPopup;

protected:
    platform::PointerEventMask handledEvents() const override {
        return platform::MaskOf(platform::PointerEventKind::Click);
    }
    void OnPointerClick(const platform::PointerEventData& data) override;
};
