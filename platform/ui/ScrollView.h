#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A viewport (this object's rectangle) over a content object that a drag moves along the enabled axes.
// The content position is the content's anchored position. There are no elastic edges and no inertia:
// the content stays exactly where the drag leaves it.
class ScrollView : public PointerReceiver {
public:
    GameObject* content() const { return content_.get(); }
    void content(GameObject* value) { content_ = value; }
    bool horizontal() const { return horizontal_; }
    void horizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void vertical(bool value) { vertical_ = value; }

    // Zero without content.
    Vector2 contentPosition() const;
    // Raises onValueChanged when the position changes; ignored without content.
    void contentPosition(Vector2 value);
    bool isDragging() const { return dragging_; }

    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onEndDrag;
    UiEvent<Vector2> onValueChanged;

protected:
    PointerEventMask handledEvents() const override {
        return MaskOf({PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag});
    }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override { dragging_ = false; }

private:
    Ref<GameObject> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace platform
