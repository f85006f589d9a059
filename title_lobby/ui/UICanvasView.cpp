/*
 * Hands the view's component references to OrvaneAsset's shared steps, once to fill them on waking
 * and again on every switch.
 */
#include "title_lobby/ui/UICanvasView.h"

#include "framework_services/ui_runtime/ui/CanvasViewSteps.h"

namespace UI::UISystem {

void UICanvasView::Awake() {
    OrvaneAsset::FillCanvasView(gameObject(), Canvas, Rect, GraphicRaycaster);
}

void UICanvasView::SetView(bool isOn) {
    OrvaneAsset::SwitchCanvasView(Canvas, GraphicRaycaster, isOn);
}

}  // namespace UI::UISystem
