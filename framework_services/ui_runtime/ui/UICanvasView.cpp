#include "framework_services/ui_runtime/ui/UICanvasView.h"

namespace OrvaneAsset {

void UICanvasView::Awake() {
    if (!Rect) {
        Rect = gameObject();
    }
    if (Canvas.empty()) {
        for (platform::Canvas* canvas : gameObject().GetComponentsInChildren<platform::Canvas>(true)) {
            Canvas.emplace_back(canvas);
        }
    }
    if (!GraphicRaycaster) {
        GraphicRaycaster = gameObject().GetComponent<platform::CanvasRaycaster>();
    }
}

void UICanvasView::SetView(bool isOn) {
    for (const platform::Ref<platform::Canvas>& canvas : Canvas) {
        if (canvas) {
            canvas->enabled(isOn);
        }
    }
    if (GraphicRaycaster) {
        GraphicRaycaster->enabled(isOn);
    }
}

}  // namespace OrvaneAsset
