/*
 * Connects a view's fields to the shared canvas steps: Awake fills them, and SetView switches them
 * afterwards.
 */
#include "framework_services/ui_runtime/ui/UICanvasView.h"

#include "framework_services/ui_runtime/ui/CanvasViewSteps.h"

namespace OrvaneAsset {

void UICanvasView::Awake() {
    FillCanvasView(gameObject(), Canvas, Rect, GraphicRaycaster);
}

void UICanvasView::SetView(bool isOn) {
    SwitchCanvasView(Canvas, GraphicRaycaster, isOn);
}

}  // namespace OrvaneAsset
